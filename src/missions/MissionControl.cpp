#include "missions/MissionControl.h"

void MissionControl::ReadLanguage() {
    if (Language) return;
    TextTable::readPair(LanguageEN, LanguageVI, kEnglishResource, kVietnameseResource);
    SelectLanguage();
}

void MissionControl::SelectLanguage() {
    Language = TextTable::current(LanguageEN, LanguageVI);
}
