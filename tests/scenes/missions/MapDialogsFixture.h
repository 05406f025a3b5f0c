#pragma once
// The mission map's corner where the achievements and gift dialogs live: the cameras, "UI Root"/"Mission"
// with the achievement button and its badge under "Button", and under "Dialog" the achievements dialog and
// both gift dialogs from their templates. A small level table (every group: targets 1, 3 and 10, rewards 1, 2
// and 3) is in place of the shipped one; the player state and the saved progress are loaded.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogAchievement.h"
#include "missions/MissionControl.h"
#include "scenes/common/Cameras.h"
#include "scenes/missions/AchievementTemplates.h"
#include "scenes/missions/GiftTemplates.h"
#include "scenes/missions/ResultTemplates.h"
#include "scenes/shell/ShellTemplates.h"
#include "shell/DataCache.h"
#include "shell/GameRuntimeTest.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"

namespace qm::test {

class MapDialogsFixture : public GameRuntimeTest {
  protected:
    static constexpr int kSettle = 40;

    void SetUp() override {
        GameRuntimeTest::SetUp();
        Time::setScale(1.0f);
        VariableSystem::Start();
        DataCache::GetMissionDataCache();
        DataCache::GetAchievementCacheData();
        MissionControl::ReadLanguage();
        scenes::missions::registerResultTemplates();
        scenes::missions::registerGiftTemplates();
        scenes::shell::registerTemplates();
        Templates::instantiate(scenes::shell::kAudioControlTemplate)->keepAcrossLoads();
        cameras_ = scenes::makeCameras();
        map_ = Object::create("Mission", cameras_.uiRoot);
        scenes::missions::achievementButton(Object::create("Button", map_), {560, 250});
        holder_ = Object::create("Dialog", map_);
    }

    void TearDown() override {
        CommonObjectScript::isViewPoppup = false;
        GameRuntimeTest::TearDown();
    }

    // Writes the small level table over the shipped one, for the dialogs made after it.
    void smallTable() {
        std::string table = "<Achievements>";
        for (int group = 1; group <= 22; ++group) {
            table += fmt::format("<group level=\"{}\">", group);
            for (const auto& [level, target] : {std::pair{1, 1}, {2, 3}, {3, 10}})
                table += fmt::format(
                    "<a level=\"{1}\" title=\"Group {0} level {1}\" title2=\"Nhóm {0} cấp {1}\" "
                    "detail1=\"Do it {2} times\" "
                    "detail2=\"Làm {2} lần\" reward=\"{1}\" target=\"{2}\"/>",
                    group, level, target);
            table += "</group>";
        }
        writeOverlay("Mission/Language/Achievement", table + "</Achievements>");
    }

    Handle<Object> placeAchievements() { return scenes::missions::placeAchievementDialog(holder_); }
    DialogAchievement& achievements() const {
        return *holder_->child("DialogAchievement")->get<DialogAchievement>();
    }
    std::string text(Handle<Object> under, std::string_view path) const {
        return under->child(path)->get<Label>()->text();
    }
    void tap(Handle<Object> target) {
        const glm::vec2 point = cameras_.ui->get<Camera>()->worldToScreen(target->position());
        Input::pointerDown(point);
        frames(1);
        Input::pointerUp(point);
        frames(1);
    }

    scenes::SceneCameras cameras_;
    Handle<Object> map_;
    Handle<Object> holder_;
};

}  // namespace qm::test
