#include "factory/FactoryScenesController.h"

#include "shell/VariableSystem.h"

void FactoryScenesController::SetLaguage() {
    if (languageVardek) return;
    languageVardekEN = std::make_shared<TextTable>(kEnglishResource);
    languageVardekVI = std::make_shared<TextTable>(kVietnameseResource);
    languageVardekEN->read(kEnglishResource);
    languageVardekVI->read(kVietnameseResource);
    SelectLanguage();
}

void FactoryScenesController::SelectLanguage() {
    languageVardek = VariableSystem::isVietnamese() ? languageVardekVI : languageVardekEN;
}
