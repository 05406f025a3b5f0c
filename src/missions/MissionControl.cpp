#include "missions/MissionControl.h"

#include "shell/VariableSystem.h"

void MissionControl::ReadLanguage() {
    if (Language) return;
    LanguageEN = std::make_shared<TextTable>(kEnglishResource);
    LanguageVI = std::make_shared<TextTable>(kVietnameseResource);
    LanguageEN->read(kEnglishResource);
    LanguageVI->read(kVietnameseResource);
    SelectLanguage();
}

void MissionControl::SelectLanguage() {
    Language = VariableSystem::isVietnamese() ? LanguageVI : LanguageEN;
}
