// The shell as the player meets it: the real scenes and templates, taps through the input path, a fixed
// clock.
#include <gtest/gtest.h>

#include "devscripts/FPSDisplay.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionControl.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/DialogConfirm.h"
#include "shell/GameRuntimeTest.h"
#include "shell/LoadingScene.h"
#include "shell/MenuControll.h"
#include "shell/MobilePlugin.h"
#include "shell/PluginDialog.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace qm {
namespace {

// Adds the real shell scenes to the runtime fixture. The tests reach the title through start(),
// and from then on the overlay object exists, which overlay() takes for granted.
class ShellFlowTest : public test::GameRuntimeTest {
  protected:
    void SetUp() override {
        GameRuntimeTest::SetUp();
        scenes::shell::registerAll();
    }
    // Runs frames until the scene is built and the overlay has gone, at most `limit` frames.
    int framesUntilShown(const std::string& scene, int limit = 600) {
        // The result is the number of frames run, at least 1, or -1 if the limit passes first, so
        // callers test for a value above 0.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            // The name is compared first, so overlay() is not called while another scene is
            // current, when its object may not exist yet.
            if (Scenes::current() == scene && !overlay()->show && !Scenes::loading()) return i;
        }
        return -1;
    }
    static LoadingScene* overlay() { return Object::find("LoadingScene")->get<LoadingScene>().get(); }
    void tapMiddleOf(std::string_view path) {
        // The path only has to exist; the press itself goes to the fixed point 640, 360, with a
        // frame between down and up so that each is seen.
        Handle<Object> target = Object::find(path);
        ASSERT_TRUE(target) << path;
        Input::pointerDown({640, 360});
        frames(1);
        Input::pointerUp({640, 360});
        frames(1);
    }
    void start() {
        Scenes::load(scenes::shell::kStartScene);
        ASSERT_GT(framesUntilShown("Menu"), 0);
    }
};

TEST_F(ShellFlowTest, StartUpReachesTheTitleThroughTheCoverAndLoadsTheState) {
    start();
    EXPECT_EQ(VariableSystem::heart, 5);
    EXPECT_EQ(VariableSystem::diamond, 8);
    EXPECT_TRUE(MissionControl::Language);
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
}

// The developer's frame-time line lives with the sound manager for the whole run: dark blue along the top
// left of the screen with the developer keys on, and not there at all without them.
TEST_F(ShellFlowTest, TheFrameTimeLineShowsOnTheTitleOnlyWithTheDeveloperKeys) {
    for (const char* keys : {"0", "1"}) {
        SCOPED_TRACE(keys);
        // The sound manager outlives scene changes, so loading the start scene again would keep
        // the old one. With the roots cleared, start() has to build a new one that meets the
        // changed setting.
        for (auto& root : Object::roots()) root->destroy();
        frames(1);
        Settings::set("developerKeys", keys);
        start();
        auto manager = Object::find("AudioControl");
        ASSERT_TRUE(manager);
        auto line = manager->child("FPSDisplay/Line");
        ASSERT_TRUE(line);
        ASSERT_EQ(line->activeInHierarchy(), std::string(keys) == "1");
        if (!line->activeInHierarchy()) continue;
        auto label = line->get<Label>();
        EXPECT_NE(label->text().find(" fps)"), std::string::npos) << label->text();
        EXPECT_EQ(label->color(), FPSDisplay::kColor);
        const RenderView view = Object::find("UI Camera")->get<Camera>()->view();
        const glm::vec4 box = label->screenRect(view);
        EXPECT_NEAR(box.x, 0.0f, 1.0f);
        EXPECT_NEAR(box.y, 0.0f, 1.0f);
    }
    Settings::set("developerKeys", "0");
}

TEST_F(ShellFlowTest, TheOverlayCoversTwentyFramesBeforeTheLoadAndTwentyAfterIt) {
    start();
    Scenes::add("Elsewhere", [] { Object::create("Elsewhere"); });
    LoadingScene::ShowLoadingScene("Elsewhere", true);
    EXPECT_TRUE(CommonObjectScript::isViewPoppup);
    EXPECT_EQ(overlay()->black->localScale().x, 1.0f);
    EXPECT_EQ(overlay()->main->localScale().x, 0.0f);
    int waited = 0;
    // async is empty until the load begins, so this counts the frames of cover ahead of it.
    while (!overlay()->async) {
        frames(1);
        ++waited;
    }
    EXPECT_EQ(waited, 20);
    // Frames taken by the load itself run in the loop below and enter neither count, so a slow
    // load cannot upset the twenty.
    int shownAfter = 0;
    while (!overlay()->async->isDone()) frames(1);
    while (overlay()->show) {
        frames(1);
        ++shownAfter;
    }
    EXPECT_EQ(shownAfter, 20);
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
    EXPECT_TRUE(Object::find("Elsewhere"));
}

TEST_F(ShellFlowTest, LeavingAPausedGameForTheMapRunsTimeAgainOtherScenesStayPaused) {
    start();
    Scenes::add("Mission", [] {});
    Scenes::add("Other", [] {});
    for (const char* scene : {"Other", "Mission"}) {
        // Stopped anew in each round, so the result of one scene cannot colour the next. The
        // overlay also has to finish at scale 0, which it could not do on scaled time.
        Time::setScale(0.0f);
        LoadingScene::ShowLoadingScene(scene, true);
        framesUntilShown(scene);
        EXPECT_EQ(Time::scale(), std::string(scene) == "Mission" ? 1.0f : 0.0f) << scene;
    }
}

TEST_F(ShellFlowTest, AnEmptySceneNameIsLoggedAndTheCoverStaysUntilResumed) {
    start();
    expectError("Level scene is empty!");
    LoadingScene::ShowLoadingScene("", true);
    // Twenty frames of cover before a load and twenty after it make forty, so a cover that merely
    // ran its usual course would be about gone by now.
    frames(40);
    EXPECT_TRUE(overlay()->show);
    Input::resume();
    frames(1);
    EXPECT_FALSE(overlay()->show);
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
}

TEST_F(ShellFlowTest, ConfirmBoxActsOnceAndTheBackKeyCancels) {
    start();
    int oks = 0, cancels = 0;
    auto box = Templates::instantiate(DialogConfirm::kTemplate)->get<DialogConfirm>();
    EXPECT_EQ(box->object().parent(), Object::find("AudioControl"));
    Time::setScale(0.0f);  // a paused game: the box runs on unscaled time
    box->ShowDialog(
        "Title", "Text", [&] { ++oks; }, [&] { ++cancels; });
    frames(30);
    // Only the first answer counts: the second Ok and the back key come after the box has been
    // answered, and the totals stay at 1 and 0.
    box->ButtonOk();
    box->ButtonOk();
    Input::key(Input::kBack);
    frames(40);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(box);

    auto second = Templates::instantiate(DialogConfirm::kTemplate)->get<DialogConfirm>();
    second->ShowDialogHideCancel(
        "Title", "Text", [&] { ++oks; }, [&] { ++cancels; });
    // With no Cancel beside it, Ok stands in the middle at x 0. The back key below still runs the
    // cancel callback, though its button is hidden.
    EXPECT_EQ(second->bgMain->child("Ok")->localPosition().x, 0.0f);
    EXPECT_FALSE(second->bgMain->child("Cancel")->activeSelf());
    frames(30);
    Input::key(Input::kBack);
    frames(40);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(second);
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
}

TEST_F(ShellFlowTest, TheBackKeyOnTheTitleAsksToQuitAndOkEndsTheGame) {
    start();
    Input::key(Input::kBack);
    frames(2);
    auto dialog = Object::find("NativeDialog")->get<PluginDialog>();
    ASSERT_TRUE(dialog->asking());
    // The key works as a toggle: the first press asks, this one withdraws the question without
    // quitting, and the third asks again so that Ok can be clicked.
    Input::key(Input::kBack);
    frames(20);
    EXPECT_FALSE(dialog->asking());
    EXPECT_FALSE(Engine::quitRequested());
    Input::key(Input::kBack);
    frames(20);
    dialog->question->child("Main/Ok")->get<Button>()->click();
    EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(ShellFlowTest, TheTitlesLoginPromptOpensAndTheBackKeyClosesItBeforeAskingToQuit) {
    start();
    auto prompt = Object::find("UI Root/DialogLogin");
    ASSERT_TRUE(prompt) << "the menu's sibling";
    EXPECT_EQ(prompt->localScale().x, 0.0f);
    Object::find("UI Root/Menu")->get<MenuControll>()->ShowLoginDialog();
    frames(40);
    EXPECT_EQ(prompt->localScale().x, 1.0f);
    EXPECT_TRUE(CommonObjectScript::isViewPoppup);
    Input::key(Input::kBack);
    frames(40);
    EXPECT_EQ(prompt->localScale().x, 0.0f);
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
}

TEST_F(ShellFlowTest, ThePlayButtonWaitsForTheBackdropThenLoadsTheMap) {
    Preferences& prefs = preferences();
    // Stored before start(), because start-up carries the preference into AudioControl's flag. The
    // sound preference is not touched here, and its flag comes out true.
    prefs.setInt("music_enable", 0);
    start();
    EXPECT_FALSE(AudioControl::musicEnable);
    EXPECT_TRUE(AudioControl::soundEnable);
    // The menu music's instance exists even though music is switched off.
    EXPECT_TRUE(Object::find("MusicLoopInstance(Nhac menu)"));
    Scenes::add("Mission", [] { Object::create("Map"); });
    // These frames let the backdrop finish, since the button does not act on a tap before that.
    frames(120);
    tapMiddleOf("UI Root/Menu");
    EXPECT_GT(framesUntilShown("Mission"), 0);
    EXPECT_TRUE(Object::find("Map"));
}

}  // namespace
}  // namespace qm
