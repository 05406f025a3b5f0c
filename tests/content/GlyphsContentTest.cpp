#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "bitmaptext/BitmapFont.h"
#include "bitmaptext/FontLibrary.h"
#include "content/ContentTest.h"
#include "engine/Xml.h"
#include "factory/FactoryScenesController.h"
#include "missions/MissionControl.h"
#include "platform/GlyphRasterizer.h"
#include "shell/TextTable.h"
#include "town/TownScenesController.h"
#include "ui/GlyphAtlas.h"
#include "ui/UnicodeText.h"

namespace qm::test {
namespace {

using GlyphsContentTest = ContentTest;

const char* const kBitmapFonts[] = {"Help", "Money", "New1", "New2", "New3", "Social", "Social2"};

// Where a letter is first used: the file and the element, for the failure.
using Uses = std::map<char32_t, std::string>;
using Keys = std::set<std::string, std::less<>>;

// A value that is a key of a text table names a text and is not shown itself.
void collect(const Xml::Node& node, const Keys& keys, Uses& uses) {
    auto add = [&](std::string_view text) {
        if (keys.count(text)) return;
        for (char32_t letter : UnicodeText::letters(text))
            if (letter > U' ') uses.emplace(letter, node.file() + " at " + node.path());
    };
    for (const auto& [name, value] : node.attributes()) add(value);
    add(node.content());
    for (const Xml::Node& child : node.children()) collect(child, keys, uses);
}

Keys textKeys() {
    Keys keys;
    for (const char* table : {MissionControl::kEnglishResource, FactoryScenesController::kEnglishResource}) {
        TextTable texts(table);
        texts.read(table);
        for (const auto& [key, text] : texts.texts()) keys.insert(key);
    }
    for (const Xml::Node& row :
         Xml::load(Runtime::resources(), TownScenesController::kResource).root().children())
        keys.insert(std::string(row.name()));
    return keys;
}

// Every letter that the shipped data holds in an attribute or an element's text (comments are never shown).
Uses lettersOfTheData(const std::filesystem::path& data) {
    const Keys keys = textKeys();
    Uses uses;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string file = std::filesystem::relative(entry.path(), data).generic_string();
        collect(Xml::parse(text.str(), file).root(), keys, uses);
    }
    return uses;
}

std::string shown(char32_t letter) {
    return "'" + UnicodeText::encode(std::u32string(1, letter)) + "'";
}

// Every letter of every text, tip, name and tutorial line has its glyph in every bitmap font and in the UI
// font, so that no label shows a gap whichever font a screen uses.
TEST_F(GlyphsContentTest, EveryLetterOfTheDataHasItsGlyph) {
    const Uses uses = lettersOfTheData(assets() / "data");
    ASSERT_FALSE(uses.empty());

    Tolvan::FontLibrary::use(Runtime::resources());
    for (const char* name : kBitmapFonts) {
        const auto font = Tolvan::FontLibrary::font(name);
        ASSERT_TRUE(font && font->table()) << "the bitmap font " << name << " does not load";
        std::string missing;
        for (const auto& [letter, where] : uses)
            if (!font->table()->has(letter)) missing += "\n  " + shown(letter) + " first in " + where;
        EXPECT_EQ(missing, "") << "the bitmap font " << name << " lacks:";
    }
    Tolvan::FontLibrary::reset();

    std::string error;
    auto ui = GlyphRasterizer::open(GlyphAtlas::kDefaultFont, error);
    ASSERT_TRUE(ui) << GlyphAtlas::kDefaultFont << ": " << error;
    std::string missing;
    for (const auto& [letter, where] : uses)
        if (!ui->has(letter)) missing += "\n  " + shown(letter) + " first in " + where;
    EXPECT_EQ(missing, "") << "the UI font " << GlyphAtlas::kDefaultFont << " lacks:";
}

}  // namespace
}  // namespace qm::test
