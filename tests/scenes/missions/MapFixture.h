#pragma once
// The mission map as the game opens it: the shell's and the map's scenes registered, the player state and
// the achievements loaded from the store, the sound manager in place, then the map scene; its dialogs found
// by name and the back key pressed as a player does.

#include <string>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionControl.h"
#include "missions/MissionData.h"
#include "scenes/missions/MissionMapScene.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/shell/ShellTemplates.h"
#include "shell/DataCache.h"
#include "shell/DialogAbs.h"
#include "shell/GameRuntimeTest.h"
#include "shell/VariableSystem.h"

namespace qm::test {

class MapFixture : public GameRuntimeTest {
  protected:
    // Long enough for the slowest opening or closing of a dialog.
    static constexpr int kSettle = 50;

    void SetUp() override {
        GameRuntimeTest::SetUp();
        CommonObjectScript::isViewPoppup = false;
        Time::setScale(1.0f);
        MissionControl::showDialogTryAgain = false;
        MissionControl::countShowRate = 0;
        scenes::shell::registerAll();
        scenes::missions::registerMissionScenes();
    }
    void TearDown() override {
        CommonObjectScript::isViewPoppup = false;
        MissionControl::showDialogTryAgain = false;
        Assets::Scripts::Common::MissionData::reset();
        GameRuntimeTest::TearDown();
    }

    // Starts a run on the stored state and loads the map, as the title's play button leaves it.
    void launchMap() {
        VariableSystem::Start();
        DataCache::GetAchievementCacheData();
        Templates::instantiate(scenes::shell::kAudioControlTemplate);
        Scenes::load(scenes::missions::kMissionScene);
    }
    static DialogAbs& dialog(const char* name) {
        return *Object::find("UI Root/Mission")->child(std::string("Dialog/") + name)->get<DialogAbs>();
    }
    void back() {
        Input::key(Input::kBack);
        frames(1);
    }
};

}  // namespace qm::test
