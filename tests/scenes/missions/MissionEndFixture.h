#pragma once
// A mission scene at its end, as the game lays it out: the sound manager's object with the loading overlay,
// the cameras, the run's checklist and achievement notice, and the scene's finish-now question and result
// dialog from their templates. A small mission is in play: two targets, the star thresholds 1,000 and 2,000
// and the rewards 3, 5 and 8 diamonds. The player state and the saved progress are loaded.

#include <iostream>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogAskResult.h"
#include "missions/DialogResult.h"
#include "missions/DialogTask.h"
#include "missions/ItemTask.h"
#include "missions/MissionControl.h"
#include "missions/MissionData.h"
#include "missions/data/TargetCommon.h"
#include "scenes/common/Cameras.h"
#include "scenes/missions/MissionMapScene.h"
#include "scenes/missions/ResultTemplates.h"
#include "scenes/shell/ShellTemplates.h"
#include "shell/AudioControl.h"
#include "shell/DataCache.h"
#include "shell/GameRuntimeTest.h"
#include "shell/VariableSystem.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace qm::test {

// A target record of one count, for the checklist rows.
class CountTarget : public Assets::Scripts::Common::ItemAbstract {
  public:
    explicit CountTarget(std::int32_t target) : target_(target) { typeShow = 1; }
    std::int32_t getTarget() const override { return target_; }
    std::int32_t getType() const override { return 0; }

  private:
    std::int32_t target_;
};

class MissionEndFixture : public GameRuntimeTest {
  protected:
    // Long enough for the slowest opening, closing or star animation to end.
    static constexpr int kSettle = 60;
    static constexpr std::int32_t kMission = 4;

    void SetUp() override {
        GameRuntimeTest::SetUp();
        Time::setScale(1.0f);
        VariableSystem::Start();
        VariableSystem::mission = kMission;
        DataCache::GetMissionDataCache();
        DataCache::GetAchievementCacheData();
        DataCache::missionRecord(kMission).Open = 1;
        MissionControl::ReadLanguage();
        scenes::shell::registerTemplates();
        scenes::missions::registerResultTemplates();
        // Leaving the result loads the real map.
        scenes::missions::registerMissionScenes();
        Templates::instantiate(scenes::shell::kAudioControlTemplate)->keepAcrossLoads();
        cameras_ = scenes::makeCameras();
        installMission();
        scenes::missions::placeRunDialogs();
        scenes::missions::placeMissionEndDialogs(cameras_.uiRoot);
        CommonObjectScript::isEndGame = false;
        CommonObjectScript::isGuide = false;
        CommonObjectScript::isViewPoppup = false;
        CommonObjectScript::dollar = 0;
        CommonObjectScript::maxTimeOfMission = 5;
        CommonObjectScript::rewardCustomerRate = 0;
        frames(1);
        checklist().AddItemTask("Sell 3 breads", sell_);
        checklist().AddItemTask("Harvest 2 wheat", harvest_);
        frames(1);
    }

    void TearDown() override {
        Time::setScale(1.0f);
        CommonObjectScript::isEndGame = CommonObjectScript::isViewPoppup =
            CommonObjectScript::isViewComplete = false;
        DialogTask::complete = false;
        Assets::Scripts::Common::MissionData::reset();
        GameRuntimeTest::TearDown();
    }

    void installMission() {
        Assets::Scripts::Common::MissionRecords records;
        records.targetCommon = std::make_shared<Assets::Scripts::Common::TargetCommon>();
        records.starMission = std::make_shared<Assets::Scripts::Common::StarMission>();
        records.starMission->twoStar = 1'000;
        records.starMission->threeStar = 2'000;
        records.starMission->reward = {3, 5, 8};
        records.tip_en = "Sell bread early in the day.";
        records.tip_vi = "Bán bánh mì sớm trong ngày.";
        Assets::Scripts::Common::MissionData::install(std::move(records), nullptr);
    }

    void meetTargets() {
        sell_->currentNumber = 3;
        harvest_->currentNumber = 2;
    }

    // A won mission's result, then its try-again button: the confirm box is up.
    void askTryAgain() {
        meetTargets();
        frames(2);
        DialogResult::ShowResult();
        frames(kSettle);
        tap(result().bgMain->child("TryAgain"));
        frames(kSettle);
    }

    DialogTask& checklist() const { return *DialogTask::instance(); }
    DialogAskResult& question() const { return *DialogAskResult::instance(); }
    Handle<Object> resultObject() const { return Object::find("DialogResult"); }
    DialogResult& result() const { return *resultObject()->get<DialogResult>(); }

    std::string text(Handle<Object> under, std::string_view path) const {
        return under->child(path)->get<Label>()->text();
    }
    // A press and a release on the object, a frame each, as a finger does.
    void tap(Handle<Object> target) {
        const glm::vec2 point = cameras_.ui->get<Camera>()->worldToScreen(target->position());
        EXPECT_EQ(Input::pressTarget(point), target) << target->path() << " is under something else";
        Input::pointerDown(point);
        frames(1);
        Input::pointerUp(point);
        frames(1);
    }

    scenes::SceneCameras cameras_;
    std::shared_ptr<CountTarget> sell_ = std::make_shared<CountTarget>(3);
    std::shared_ptr<CountTarget> harvest_ = std::make_shared<CountTarget>(2);
};

}  // namespace qm::test
