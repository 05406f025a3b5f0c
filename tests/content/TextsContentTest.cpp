/*
 * Holds the text tables to each other, to the program's sources and to the product list. Key sets
 * and empty texts are compared between the two languages, and the source tree is scanned with
 * regular expressions for literal keys, which must exist in the table that their call reads. The
 * tables behind the controllers are static, so a test loads them through the controller before
 * using them. The town tables are also reset before loading and again when a test is done with
 * them.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentTest.h"
#include "factory/FactoryScenesController.h"
#include "missions/MissionControl.h"
#include "shell/TextTable.h"
#include "town/TownScenesController.h"

namespace qm::test {
namespace {

using TextsContentTest = ContentTest;

struct Pair {
    const char* english;
    const char* vietnamese;
};
// Only tables with a separate resource for each language belong here. The town texts hold both
// languages in one resource and are checked on their own further down.
const Pair kPairs[] = {
    {MissionControl::kEnglishResource, MissionControl::kVietnameseResource},
    {FactoryScenesController::kEnglishResource, FactoryScenesController::kVietnameseResource},
};

std::set<std::string> keysOf(const TextTable& table) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table.texts()) keys.insert(key);
    return keys;
}

// The keys of one table that the other lacks, listed for the failure.
std::string missingFrom(const std::set<std::string>& have, const std::set<std::string>& other) {
    // Every missing key is added with a space in front, so an empty result means that nothing is
    // missing. With {a, b, c} against {b} the list is " a c".
    std::string list;
    for (const std::string& key : have)
        if (!other.count(key)) list += " " + key;
    return list;
}

TEST_F(TextsContentTest, TheTwoLanguagesHaveTheSameKeysAndNoEmptyText) {
    for (const Pair& pair : kPairs) {
        TextTable english(pair.english);
        TextTable vietnamese(pair.vietnamese);
        // A table that cannot be read ends the test here; otherwise the cause would be buried
        // under a long list of key differences.
        ASSERT_NO_THROW(english.read(pair.english));
        ASSERT_NO_THROW(vietnamese.read(pair.vietnamese));
        const auto en = keysOf(english);
        const auto vi = keysOf(vietnamese);
        // missingFrom looks one way only, so it takes both calls to prove that the two sets are
        // equal.
        EXPECT_EQ(missingFrom(en, vi), "") << pair.vietnamese << " lacks these keys of " << pair.english;
        EXPECT_EQ(missingFrom(vi, en), "") << pair.english << " lacks these keys of " << pair.vietnamese;
        for (const TextTable* table : {&english, &vietnamese})
            for (const auto& [key, text] : table->texts())
                EXPECT_FALSE(text.empty()) << table->source() << ": key " << key << " has no text";
    }
    TownScenesController::reset();
    TownScenesController::SetLaguage();
    for (const auto& [key, text] : TownScenesController::languageTownsEN->texts()) {
        EXPECT_FALSE(text.empty()) << TownScenesController::kResource << ": key " << key << " has no English";
        EXPECT_FALSE((*TownScenesController::languageTownsVI)[key].empty())
            << TownScenesController::kResource << ": key " << key << " has no Vietnamese";
    }
    TownScenesController::reset();
}

// Where the code asks a text table for a key written out in it: the call and the table it reads.
struct Lookup {
    std::regex call;  // the key is its first group
    const char* table;
    std::string folder;  // only in files under this folder of src, empty for all
};

// Builds two shapes of pattern. The first finds a call whose first argument is a literal, as in
// text("Open_1"), and captures Open_1; the second finds a subscript on a dereferenced table, as in
// (*languageTowns)["Open_1"]. A key held in a variable does not match, while a literal that is
// only the first part of a key, as in text("Item" + n), is taken as the whole key Item.
std::vector<Lookup> lookups() {
    const auto key = std::string(R"re(\(\s*"([A-Za-z_0-9]+)")re");
    const auto index = std::string(R"re(\)\s*\[\s*"([A-Za-z_0-9]+)")re");
    // Names as short as T and caption could mean something else in another folder, so those rules
    // carry a folder. Their leading \b keeps them from matching the tail of a longer identifier,
    // such as GetT("x").
    return {
        {std::regex("MissionControl::text" + key), MissionControl::kEnglishResource, ""},
        {std::regex("BriefingText::of" + key), MissionControl::kEnglishResource, ""},
        {std::regex("OnlineText::get" + key), MissionControl::kEnglishResource, ""},
        {std::regex("MissionControl::Language" + index), MissionControl::kEnglishResource, ""},
        {std::regex(R"(\bT)" + key), MissionControl::kEnglishResource, "missions"},
        {std::regex("FactoryScenesController::text" + key), FactoryScenesController::kEnglishResource, ""},
        {std::regex("languageVardek" + index), FactoryScenesController::kEnglishResource, ""},
        {std::regex("factoryText" + key), FactoryScenesController::kEnglishResource, ""},
        {std::regex(R"(\bcaption)" + key), FactoryScenesController::kEnglishResource, "scenes/frame"},
        {std::regex("TownScenesController::text" + key), TownScenesController::kResource, ""},
        {std::regex("languageTowns" + index), TownScenesController::kResource, ""},
    };
}

// Reads the bytes unchanged. A file that cannot be opened gives an empty string and so contributes
// no matches.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every key that the code writes out where it looks a text up is in the table it looks in; keys that come
// from the data (product and technology names) are the tables' own tests.
TEST_F(TextsContentTest, EveryKeyTheCodeAsksForExists) {
    MissionControl::ReadLanguage();
    FactoryScenesController::SetLaguage();
    TownScenesController::reset();
    TownScenesController::SetLaguage();
    // These are raw pointers into the controllers' static tables, so the map must be built after
    // the loads above, and the town reset has to wait until the scan is over.
    const std::map<std::string, const TextTable*> tables = {
        {MissionControl::kEnglishResource, MissionControl::LanguageEN.get()},
        {FactoryScenesController::kEnglishResource, FactoryScenesController::languageVardekEN.get()},
        {TownScenesController::kResource, TownScenesController::languageTownsEN.get()},
    };
    const auto rules = lookups();
    // Counted over all rules together. Without this total the test would pass after checking
    // nothing if the patterns stopped matching.
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources())) {
        const auto& file = entry.path();
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        // The generic form has forward slashes on every platform, which the folder test below
        // relies on.
        const std::string relative = std::filesystem::relative(file, sources()).generic_string();
        const std::string text = contents(file);
        for (const Lookup& rule : rules) {
            // rfind with position 0 is a "starts with" test. The added slash makes "missions"
            // match missions/A.cpp but not missionsOld/A.cpp.
            if (!rule.folder.empty() && relative.rfind(rule.folder + "/", 0) != 0) continue;
            // The iterator refers into text and rule.call without copying them, so both must stay
            // alive and unchanged during the loop.
            for (std::sregex_iterator it(text.begin(), text.end(), rule.call), end; it != end; ++it) {
                ++found;
                const std::string key = (*it)[1];
                // at() throws for a table that is not in the map, so a rule for a new table also
                // needs an entry there.
                EXPECT_TRUE(tables.at(rule.table)->contains(key))
                    << "src/" << relative << " asks " << rule.table << " for \"" << key
                    << "\", which it lacks";
            }
        }
    }
    EXPECT_GT(found, 50) << "the lookups are no longer found in the code: update the patterns";
    TownScenesController::reset();
}

// The product names that the factory's material frame shows are keys of the factory table.
TEST_F(TextsContentTest, ProductNamesAreFactoryKeys) {
    FactoryScenesController::SetLaguage();
    FactoryScenesController::ReadProductInfor();
    for (const auto& product : FactoryScenesController::listProductInformation) {
        // Both languages are checked, since a name missing from either one would leave that
        // language without a text for the product.
        for (const auto* table : {FactoryScenesController::languageVardekEN.get(),
                                  FactoryScenesController::languageVardekVI.get()})
            EXPECT_TRUE(table->contains(product->productionName))
                << table->source() << " lacks the name of product " << product->IDProduct << ": "
                << product->productionName;
    }
}

}  // namespace
}  // namespace qm::test
