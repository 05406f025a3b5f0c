#pragma once
// A running game with the frame's scenes: the sound manager with its loading overlay, the text tables, a
// mission of our own in the mission records, and a stand-in "Mission" map scene; taps are fed through the
// ordinary input path at HUD pixel positions.

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "frame/StorageController.h"
#include "frame/WarningTextView.h"
#include "missions/MissionControl.h"
#include "missions/MissionData.h"
#include "missions/MissionPowerUp.h"
#include "scenes/common/Cameras.h"
#include "scenes/frame/FrameScenes.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/shell/ShellTemplates.h"
#include "shell/GameRuntimeTest.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"

#include <memory>
#include <string>

namespace qm::test {

struct MissionSetup {
    int mission = 5;
    int startMoney = 1000;
    int days = 3;
    int startScene = 1;
    int rating = 100;
    std::vector<Assets::Scripts::Common::NewItem> newItems;
};

class FrameTest : public GameRuntimeTest {
  protected:
    void SetUp() override {
        GameRuntimeTest::SetUp();
        MissionPowerUp::Reset();
        CreatAndControlPanelHelp::countClickHelpPanel = 0;
        WarningTextView::clearQueue();
        CommonObjectScript::isEndGame = CommonObjectScript::isViewComplete = false;
        scenes::shell::registerAll();
        // The frame's own stand-ins, not the real scenes that an earlier test may have registered.
        scenes::frame::replaceWithStandIns();
        Scenes::add("Mission", [] { scenes::makeCameras(); });
        VariableSystem::language = VariableSystem::kEnglish;
        VariableSystem::diamond = 10;
        MissionControl::ReadLanguage();
        FactoryScenesController::SetLaguage();
        Templates::instantiate(scenes::shell::kAudioControlTemplate);
        frames(2);
    }
    void TearDown() override {
        Time::setScale(1.0f);
        Assets::Scripts::Common::MissionData::reset();
        GameRuntimeTest::TearDown();
    }

    // Puts a mission of our own in the records, its tutorial done, and opens its start scene.
    void startMission(const MissionSetup& setup = {}) {
        using namespace Assets::Scripts::Common;
        MissionData::reset();
        auto target = std::make_shared<TargetCommon>();
        target->startMoney = setup.startMoney;
        target->maxTime = setup.days;
        target->startScene = setup.startScene;
        target->targetCustomerRate = setup.rating;
        MissionData::targetCommon = target;
        MissionData::itemsInNew = setup.newItems;
        VariableSystem::mission = setup.mission;
        VariableSystem::guidedLevels.assign(setup.mission, true);
        const char* scene = setup.startScene == 1 ? "Farm" : setup.startScene == 2 ? "Factory" : "Store";
        goTo(scene);
    }
    // Loads a scene through the overlay and runs until it is uncovered.
    void goTo(const char* scene) {
        LoadingScene::ShowLoadingScene(scene, true);
        settle(scene);
    }
    void settle(const char* scene) {
        for (int i = 0; i < 600 && (Scenes::current() != scene || Scenes::loading() || overlayUp()); ++i)
            frames(1);
        ASSERT_EQ(Scenes::current(), scene);
        frames(2);
    }
    static bool overlayUp() {
        auto overlay = Object::find("AudioControl/LoadingScene");
        return overlay && overlay->get<LoadingScene>()->show;
    }
    static CommonObjectScript& hud() {
        auto found = Object::findWithTag(CommonObjectScript::kTag);
        if (!found) throw std::runtime_error("no HUD");
        return *found->get<CommonObjectScript>();
    }
    static bool hudAlive() { return static_cast<bool>(Object::findWithTag(CommonObjectScript::kTag)); }
    // A tap at a point of the HUD's space (1 px a unit, origin in the middle, y up).
    void tap(glm::vec2 at) {
        const glm::vec2 screen{640.0f + at.x, 360.0f - at.y};
        Input::pointerDown(screen);
        frames(1);
        Input::pointerUp(screen);
        frames(1);
    }
    // A tap on the middle of an active object found by its path.
    void tap(const std::string& path) {
        auto found = Object::find(path);
        ASSERT_TRUE(found) << path;
        const glm::vec3 world = found->position();
        tap(glm::vec2(world.x, world.y) * 360.0f);
    }
    void back() {
        Input::key(Input::kBack);
        frames(1);
    }
    void seconds(float howLong) { frames(static_cast<int>(howLong * 60.0f + 0.5f)); }
};

}  // namespace qm::test
