/*
 * Fills key-to-text maps from XML and looks texts up in them; a repeated or missing key throws an
 * Error that names the table. read hands each element to add, readPair builds both languages, and
 * current picks one by the language setting.
 */
#include "shell/TextTable.h"

#include "engine/Runtime.h"
#include "engine/Xml.h"
#include "shell/VariableSystem.h"

#include <fmt/format.h>

void TextTable::read(std::string_view resource) {
    const qm::Xml xml = qm::Xml::load(qm::Runtime::resources(), resource);
    for (const qm::Xml::Node& entry : xml.root().children()) {
        add(std::string(entry.name()), std::string(entry.content()));
    }
}

void TextTable::add(std::string key, std::string text) {
    // emplace alone would silently keep the first text, so a repeated key is caught beforehand.
    if (contains(key)) throw Error(fmt::format("{}: the key \"{}\" is listed twice", source_, key));
    texts_.emplace(std::move(key), std::move(text));
}

const std::string& TextTable::operator[](std::string_view key) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) throw Error(fmt::format("{}: no text for the key \"{}\"", source_, key));
    return found->second;
}

void TextTable::readPair(std::shared_ptr<TextTable>& english, std::shared_ptr<TextTable>& vietnamese,
                         const char* englishResource, const char* vietnameseResource) {
    // Both pointers are replaced before either resource is read, so a failure in the English one
    // leaves the Vietnamese table empty.
    english = std::make_shared<TextTable>(englishResource);
    vietnamese = std::make_shared<TextTable>(vietnameseResource);
    english->read(englishResource);
    vietnamese->read(vietnameseResource);
}

std::shared_ptr<TextTable> TextTable::current(const std::shared_ptr<TextTable>& english,
                                              const std::shared_ptr<TextTable>& vietnamese) {
    return VariableSystem::isVietnamese() ? vietnamese : english;
}
