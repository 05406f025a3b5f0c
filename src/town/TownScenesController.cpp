#include "town/TownScenesController.h"

#include "engine/Xml.h"
#include "shell/GameServices.h"

#include <fmt/format.h>

namespace {

void readTownTexts(TextTable& english, TextTable& vietnamese) {
    const qm::Xml xml = qm::Xml::load(GameServices::resources(), TownScenesController::kResource);
    for (const qm::Xml::Node& entry : xml.root().children()) {
        const auto attributes = entry.attributes();
        if (attributes.size() < 2) {
            throw qm::Xml::Error(
                fmt::format("{}: {} needs an English and a Vietnamese text", entry.file(), entry.path()));
        }
        english.add(std::string(entry.name()), std::string(attributes[0].second));
        vietnamese.add(std::string(entry.name()), std::string(attributes[1].second));
    }
}

}  // namespace

void TownScenesController::SetLaguage() {
    if (!languageTowns) {
        auto english = std::make_shared<TextTable>(std::string(kResource) + " (English)");
        auto vietnamese = std::make_shared<TextTable>(std::string(kResource) + " (Vietnamese)");
        readTownTexts(*english, *vietnamese);
        languageTownsEN = std::move(english);
        languageTownsVI = std::move(vietnamese);
    }
    languageTowns = TextTable::current(languageTownsEN, languageTownsVI);
}
