#pragma once
// The town's data holder. Here: the town's English and Vietnamese text tables, read once per run, and the
// current one, chosen again at every town load.

#include "engine/Component.h"
#include "shell/TextTable.h"

#include <memory>

class TownScenesController : public qm::Component {
  public:
    static constexpr const char* kResource = "Town/XMLFile/LanguageTowns";

    static inline std::shared_ptr<TextTable> languageTownsEN;
    static inline std::shared_ptr<TextTable> languageTownsVI;
    // The same table as one of the other two.
    static inline std::shared_ptr<TextTable> languageTowns;

    // The first time in a run reads both tables: each child element of the resource's root is a key, its
    // first attribute the English text and its second the Vietnamese one. Every time, selects `languageTowns`
    // by `VariableSystem::language`, so a language change shows at the next town load.
    static void SetLaguage();
};
