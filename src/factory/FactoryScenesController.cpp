#include "factory/FactoryScenesController.h"

void FactoryScenesController::SetLaguage() {
    if (languageVardek) return;
    TextTable::readPair(languageVardekEN, languageVardekVI, kEnglishResource, kVietnameseResource);
    SelectLanguage();
}

void FactoryScenesController::SelectLanguage() {
    languageVardek = TextTable::current(languageVardekEN, languageVardekVI);
}
