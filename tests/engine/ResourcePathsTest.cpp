/*
 * Checks how a resource path becomes a file, with an overlay folder searched before the data
 * folder, and how a folder is listed. The fixture writes a small tree into a scratch folder for
 * each of its tests, which then look at it with or without the overlay. Two tests do without that
 * tree: one pins down the natural order of names, the other looks for the real assets beside the
 * program.
 */
#include "engine/ResourcePaths.h"

#include "engine/Xml.h"
#include "platform/Scratch.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

namespace fs = std::filesystem;

void put(const fs::path& file, const std::string& text) {
    // An output stream does not create missing folders, and its failure would pass unnoticed here.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class ResourcePathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        put(data / "Mission/DataMission5.xml", "<Mission from=\"data\"/>");
        put(data / "Mission/DataMission10.xml", "<Mission/>");
        // The last hex escape ends at the t; a text starting with a letter from a to f would be
        // read as part of it.
        put(data / "Mission/DataMission2.txt", "\xEF\xBB\xBFtext two");
        put(data / "Mission/Both.xml", "xml");
        put(data / "Mission/Both.txt", "txt");
        put(data / "Mission/notes.md", "not a resource");
        put(overlay / "Mission/DataMission5.xml", "<Mission from=\"overlay\"/>");
        put(overlay / "Mission/DataMission7.xml", "<Mission/>");
    }
    test::ScratchFolder scratch;
    // Members are initialised in the order they are declared, so scratch must come first and
    // assets before data.
    fs::path assets = scratch / "assets", data = assets / "data", overlay = scratch / "overlay";
};

TEST_F(ResourcePathsTest, ReadsByResourcePathWithTheOverlayFirst) {
    const ResourcePaths plain(assets), overlaid(assets, overlay);
    EXPECT_EQ(Xml::load(plain, "Mission/DataMission5").root().text("from"), "data");
    EXPECT_EQ(Xml::load(overlaid, "Mission/DataMission5").root().text("from"), "overlay");
    EXPECT_EQ(plain.readText("Mission/DataMission2"), "text two");  // without the byte-order mark
    // Both files exist: without an extension the xml one wins, and a written extension picks the
    // other.
    EXPECT_EQ(plain.readText("Mission/Both"), "xml");
    EXPECT_EQ(plain.readText("Mission/Both.txt"), "txt");
    // The overlay has no such file, so the search falls through to data.
    EXPECT_EQ(overlaid.findText("Mission/DataMission10"), data / "Mission/DataMission10.xml");
}

TEST_F(ResourcePathsTest, ListsAFolderInNaturalOrder) {
    // Both.xml and Both.txt make one entry, as does DataMission5 from the two folders; notes.md is
    // left out, and 10 follows 7 because digits compare as a number.
    EXPECT_EQ(ResourcePaths(assets, overlay).list("Mission"),
              (std::vector<std::string>{"Mission/Both", "Mission/DataMission2", "Mission/DataMission5",
                                        "Mission/DataMission7", "Mission/DataMission10"}));
    EXPECT_THROW(ResourcePaths(assets).list("Nothing"), ResourcePaths::Error);
}

TEST_F(ResourcePathsTest, MissingOrEscapingPathsAreClearErrors) {
    const ResourcePaths paths(assets, overlay);
    try {
        paths.readText("Mission/DataMission99");
        FAIL();
    } catch (const ResourcePaths::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Mission/DataMission99"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find((data / "Mission/DataMission99").string()), std::string::npos);
    }
    for (const char* bad : {"", "/etc/passwd", "../assets/data/Mission/Both", "Mission/../../x", "Mission/",
                            "Mission//Both", "./Mission/Both"}) {
        // Some of these, such as "Mission//Both", would lead to an existing file, so it is the
        // form of the path that must be refused.
        EXPECT_THROW(paths.readText(bad), ResourcePaths::Error) << bad;
    }
}

TEST(ResourcePaths, NaturalOrder) {
    // "01" and "1" have the same value but must not tie, so the one with the leading zero goes
    // first.
    const std::vector<std::string> sorted = {"", "01", "1", "2", "10", "a", "a2", "a2b", "a10", "b", "b1"};
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (std::size_t j = 0; j < sorted.size(); ++j) {
            // Trying each pair both ways, and each name against itself, shows a strict order,
            // which sorting needs.
            EXPECT_EQ(ResourcePaths::naturalLess(sorted[i], sorted[j]), i < j)
                << sorted[i] << " / " << sorted[j];
        }
    }
}

TEST(ResourcePaths, FindsTheBakedAssetsBesideTheProgram) {
    const fs::path assets = ResourcePaths::besideExecutable();
    EXPECT_EQ(assets.filename(), "assets");
    EXPECT_TRUE(fs::is_regular_file(assets / "data/Settings.xml")) << assets;
}

}  // namespace
}  // namespace qm
