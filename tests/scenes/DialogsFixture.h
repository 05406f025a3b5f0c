#pragma once
// The mission map's corner where the general dialogs live, as the map scene lays it out: the cameras, "UI
// Root"/"Mission" with the login button's label, and under "Dialog" the dark backdrop "DialogLoading" and the
// four dialogs made from their templates. The player state is loaded and both pairs of text tables are read.

#include <string>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionControl.h"
#include "scenes/common/Cameras.h"
#include "scenes/common/Look.h"
#include "scenes/shell/ShellDialogs.h"
#include "shell/DialogHelp.h"
#include "shell/DialogInfo.h"
#include "shell/DialogLoading.h"
#include "shell/DialogSetting.h"
#include "shell/DialogShare.h"
#include "shell/GameRuntimeTest.h"
#include "shell/VariableSystem.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace qm::test {

class DialogsFixture : public GameRuntimeTest {
  protected:
    // Long enough for the slowest opening or closing (0.5 s) to end.
    static constexpr int kSettle = 40;

    void SetUp() override {
        GameRuntimeTest::SetUp();
        CommonObjectScript::isViewPoppup = false;
        Time::setScale(1.0f);
        VariableSystem::Start();
        MissionControl::ReadLanguage();
        FactoryScenesController::SetLaguage();
        scenes::shell::registerDialogTemplates();
        cameras_ = scenes::makeCameras();
        map_ = Object::create("Mission", cameras_.uiRoot);
        auto login = scenes::look::node(scenes::look::node(map_, "Button"), "ButtonLogin");
        scenes::look::label(login, "Label", scenes::look::Text::Caption, "", {200, 50});
        holder_ = Object::create("Dialog", map_);
        Object::create("DialogLoading", holder_)->add<DialogLoading>();
        scenes::shell::placeGeneralDialogs(holder_);
        frames(1);
    }

    void TearDown() override {
        CommonObjectScript::isViewPoppup = false;
        Time::setScale(1.0f);
        GameRuntimeTest::TearDown();
    }

    template <class Dialog>
    Dialog& dialog(const char* name) const {
        return *holder_->child(name)->get<Dialog>();
    }
    DialogSetting& setting() const { return dialog<DialogSetting>("DialogSetting"); }
    DialogHelp& help() const { return dialog<DialogHelp>("DialogHelp"); }
    DialogInfo& info() const { return dialog<DialogInfo>("DialogInfo"); }
    DialogShare& share() const { return dialog<DialogShare>("DialogShare"); }

    // The object at `path` under the dialog holder.
    Handle<Object> at(std::string_view path) const { return holder_->child(path); }
    std::string text(std::string_view path) const { return at(path)->get<Label>()->text(); }
    bool shown(std::string_view path) const { return at(path)->activeInHierarchy(); }

    glm::vec2 screenOf(std::string_view path) const {
        return cameras_.ui->get<Camera>()->worldToScreen(at(path)->position());
    }
    // A press and a release on the object, a frame each, as a finger does.
    void tap(std::string_view path) {
        const glm::vec2 point = screenOf(path);
        Input::pointerDown(point);
        frames(1);
        Input::pointerUp(point);
        frames(1);
    }
    void press(const char* key) {
        Input::key(key);
        frames(1);
    }

    scenes::SceneCameras cameras_;
    Handle<Object> map_;
    Handle<Object> holder_;
};

}  // namespace qm::test
