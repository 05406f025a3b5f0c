#pragma once
// A fixture for the game's lasting state: the game's services opened on a scratch user folder with a fresh
// preference store, the shipped data (with an optional overlay folder for broken copies), a fixed wall clock,
// every static field as in a fresh process, and a watch on the log that fails the test on any error it did
// not expect.

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ResourcePaths.h"
#include "engine/Runtime.h"
#include "factory/FactoryScenesController.h"
#include "missions/AchievementInGameControl.h"
#include "missions/DialogAchievement.h"
#include "missions/MissionControl.h"
#include "platform/Scratch.h"
#include "platform/WallClock.h"
#include "shell/DataCache.h"
#include "shell/VariableSystem.h"
#include "town/TownScenesController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qm::test {

inline void resetGameState() {
    VariableSystem::reset();
    DataCache::reset();
    DialogAchievement::arrGroupAchievement.clear();
    DialogAchievement::countachievement = 0;
    AchievementInGameControl::achiFinish = {};
    MissionControl::LanguageEN = MissionControl::LanguageVI = MissionControl::Language = nullptr;
    FactoryScenesController::languageVardekEN = FactoryScenesController::languageVardekVI =
        FactoryScenesController::languageVardek = nullptr;
    TownScenesController::languageTownsEN = TownScenesController::languageTownsVI =
        TownScenesController::languageTowns = nullptr;
}

class StateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        clock_.set(kStartTime);
        resetGameState();
        log::setWatcher([this](log::Level level, std::string_view text) {
            (level == log::Level::Error ? errors_ : infos_).emplace_back(text);
        });
    }

    void TearDown() override {
        log::setWatcher({});
        resetGameState();
        for (const std::string& error : errors_) {
            const bool expected =
                std::any_of(expected_.begin(), expected_.end(),
                            [&](const std::string& text) { return error.find(text) != std::string::npos; });
            EXPECT_TRUE(expected) << "unexpected error in the log: " << error;
        }
    }

    // An error containing `text` is expected and does not fail the test.
    void expectError(std::string text) { expected_.push_back(std::move(text)); }
    // Errors and information lines logged since the test began (or since `clearLog`).
    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& infos() const { return infos_; }
    void clearLog() {
        errors_.clear();
        infos_.clear();
    }

    // Writes a data file of the overlay, which is read in place of the shipped one.
    void overlayFile(const std::string& relative, const std::string& text) {
        const std::filesystem::path file = overlay_.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

    static constexpr double kStartTime = 1'767'225'600.0;  // 2026-01-01 00:00 UTC

    ScratchFolder folder_;
    ScratchFolder overlay_;

  private:
    // The game's services opened on the scratch folders, for the members below and the game's own code.
    bool openRuntime() {
        std::filesystem::create_directories(overlay_.path());
        Runtime::open(std::filesystem::path(QM_TEST_BIN_DIR) / "assets", overlay_.path(), folder_.path());
        return true;
    }
    struct Closer {
        ~Closer() { Runtime::close(); }
    };
    bool opened_ = openRuntime();
    Closer closer_;

  protected:
    Preferences& store_ = Runtime::preferences();
    WallClock& clock_ = Runtime::clock();

  private:
    std::vector<std::string> errors_, infos_, expected_;
};

}  // namespace qm::test
