/*
 * Loads settings from the shipped assets or from files written to a scratch folder, then compares
 * the values read and the errors logged. The fixture's log watcher collects error texts, so a test
 * can check both that a problem is reported and that it is reported once. Settings and the watcher
 * are global, so the fixture's destructor clears both.
 */
#include "engine/Settings.h"

#include "engine/Log.h"
#include "engine/ResourcePaths.h"
#include "engine/Xml.h"
#include "platform/Scratch.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
  protected:
    SettingsTest() {
        log::setWatcher([this](log::Level level, std::string_view text) {
            if (level == log::Level::Error) errors.emplace_back(text);
        });
    }
    // The watcher captures this, so it is removed before the errors list it writes to is
    // destroyed.
    ~SettingsTest() override {
        log::setWatcher({});
        Settings::clear();
    }
    // The stream is a temporary and closes at the end of its statement, so the text is on disk
    // before a test calls load.
    void writeSettings(const std::string& text) {
        fs::create_directories(scratch / "assets/data");
        std::ofstream(scratch / "assets/data/Settings.xml") << text;
    }
    test::ScratchFolder scratch;
    std::vector<std::string> errors;
};

TEST_F(SettingsTest, ShippedSettingsAreAllEmptyAndDeveloperKeysOff) {
    const ResourcePaths shipped(ResourcePaths::besideExecutable());
    Settings::load(shipped);
    const Xml xml = Xml::load(shipped, Settings::kResource);
    // Without a minimum count, a file with no Setting elements would let the loop below pass
    // without checking anything.
    ASSERT_GE(xml.root().children("Setting").size(), 10u);
    for (const Xml::Node& setting : xml.root().children("Setting")) {
        const std::string key(setting.text("key"));
        EXPECT_EQ(Settings::get(key), key == "developerKeys" ? "0" : "") << key;
    }
    for (const char* key : {"scoreServer", "storePage", "feedbackMail", "analyticsEndpoint", "adSdkKey"}) {
        EXPECT_EQ(Settings::get(key), "") << key;
    }
    EXPECT_FALSE(Settings::isOn("developerKeys"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsTest, AnOverlayCanFillThemIn) {
    writeSettings(R"(<Settings><Setting key="scoreServer" value="x"/></Settings>)");
    fs::create_directories(scratch / "overlay");
    std::ofstream(scratch / "overlay/Settings.xml")
        << R"(<Settings><Setting key="scoreServer" value="http://127.0.0.1:8080/"/>)"
        << R"(<Setting key="developerKeys" value="1"/></Settings>)";
    Settings::load(ResourcePaths(scratch / "assets", scratch / "overlay"));
    EXPECT_EQ(Settings::get("scoreServer"), "http://127.0.0.1:8080/");
    EXPECT_TRUE(Settings::isOn("developerKeys"));
}

TEST_F(SettingsTest, ABrokenFileLeavesAllEmptyAndIsLoggedOnce) {
    // The Setting element is never closed, so the file is not well formed; the value that stands
    // before the break must not be kept either.
    writeSettings(R"(<Settings><Setting key="scoreServer" value="http://a/"></Settings>)");
    Settings::load(ResourcePaths(scratch / "assets"));
    EXPECT_EQ(Settings::get("scoreServer"), "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Settings.xml"), std::string::npos) << errors[0];
}

TEST_F(SettingsTest, AMisspeltNameIsLoggedOnce) {
    writeSettings(R"(<Settings><Setting key="scoreServer" value="http://a/"/></Settings>)");
    Settings::load(ResourcePaths(scratch / "assets"));
    EXPECT_EQ(Settings::get("scoreServer"), "http://a/");
    EXPECT_EQ(Settings::get("scoreServr"), "");
    // The second read of the same unknown name must add no further error, while still giving an
    // empty value.
    EXPECT_EQ(Settings::get("scoreServr"), "");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("scoreServr"), std::string::npos);
}

}  // namespace
}  // namespace qm
