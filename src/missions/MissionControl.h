#pragma once
// The mission-select map's controller. Here: the shared English and Vietnamese text tables that the title
// menu, the map and the dialogs read, and the current one of the two.

#include "engine/Component.h"
#include "shell/TextTable.h"

#include <memory>

class MissionControl : public qm::Component {
  public:
    static constexpr const char* kEnglishResource = "Mission/Language/EN";
    static constexpr const char* kVietnameseResource = "Mission/Language/VI";

    // Absent until built, then never rebuilt. `Language` is the same table as one of the other two.
    static inline std::shared_ptr<TextTable> LanguageEN;
    static inline std::shared_ptr<TextTable> LanguageVI;
    static inline std::shared_ptr<TextTable> Language;

    // Builds both tables and selects the current one, only when `Language` is absent. A table that fails to
    // read throws; both then stay unselected, and the next call builds them again.
    static void ReadLanguage();
    // `Language` = the table of `VariableSystem::language`: Vietnamese for "Vietnamese", English for any
    // other.
    static void SelectLanguage();
};
