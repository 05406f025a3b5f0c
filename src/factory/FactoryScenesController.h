#pragma once
// The factory scene's controller. Here: the factory's English and Vietnamese text tables, which the mission
// scenes, the HUD's popups and the tutorials read, and the current one of the two.

#include "engine/Component.h"
#include "shell/TextTable.h"

#include <memory>

class FactoryScenesController : public qm::Component {
  public:
    static constexpr const char* kEnglishResource = "Factory/XMLFile/EN";
    static constexpr const char* kVietnameseResource = "Factory/XMLFile/VI";

    // Absent until built, then never rebuilt. `languageVardek` is the same table as one of the other two.
    static inline std::shared_ptr<TextTable> languageVardekEN;
    static inline std::shared_ptr<TextTable> languageVardekVI;
    static inline std::shared_ptr<TextTable> languageVardek;

    // Builds both tables and selects the current one, only when `languageVardek` is absent (the title menu at
    // its creation, the factory scene on its first frame). A table that fails to read throws and selects
    // none.
    static void SetLaguage();
    // `languageVardek` = the table of `VariableSystem::language`.
    static void SelectLanguage();
};
