/*
 * Plays the settings, help, information and rate dialogs through taps, drags and key presses, then
 * reads back what they show, what they store and which sources still play. A typical test acts,
 * lets kSettle frames pass so that the motion can end, and then checks. The dialogs meet in one
 * shared flag, CommonObjectScript::isViewPoppup: help and the rate prompt raise it while open,
 * help and information refuse to open while it is up, and the settings leave it down, so both can
 * be opened from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogsFixture.h"
#include "engine/AudioSource.h"
#include "engine/Lifecycle.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "shell/AudioControl.h"
#include "ui/Toggle.h"

namespace qm::test {
namespace {

constexpr const char* kTune = "Quay xo so";

class ShellDialogsTest : public DialogsFixture {
  protected:
    // The link handler and the settings are shared by the whole program and would outlast the
    // test. The rate test's handler also holds a reference to a local vector, so it has to go
    // before another test can call it.
    void TearDown() override {
        DialogShare::openLink = {};
        Settings::set("storePage", "");
        Settings::set("developerKeys", "0");
        DialogsFixture::TearDown();
    }
    // The backdrop is switched on by hand, because the closing test checks that the settings take
    // it away again. On return the opening has had its frames to finish and the controls can be
    // tapped.
    void openSettings() {
        at("DialogLoading")->setActive(true);
        setting().ShowDialogSetting();
        frames(kSettle);
    }
    Handle<AudioSource> playInstance(bool music) {
        {
            // The clip has to be in the list before this scope ends, so the creation stands in a
            // block of its own, closed before the first frame runs.
            Lifecycle::BuildScope scope;  // the manager reads its clips when it wakes
            Object::create(AudioControl::tag)->add<AudioControl>()->Audios.push_back(Runtime::clip(kTune));
        }
        frames(1);
        if (music) {
            AudioControl::DPlayMusicInstance(kTune, true, false, 1.0f);
            return Object::find(AudioControl::musicInstanceName(kTune))->get<AudioSource>();
        }
        AudioControl::DPlaySoundInstance(kTune, true, false, 1.0f);
        return Object::find(AudioControl::soundInstanceName(kTune))->get<AudioSource>();
    }
    // The dots whose "On" mark shows, by number.
    std::vector<int> litDots() const {
        // Collects each lit dot instead of stopping at the first, so a match with {5} proves that
        // dot 5 is lit and that no other one is.
        std::vector<int> lit;
        for (int n = 1; n <= DialogHelp::kPages; ++n)
            if (shown("DialogHelp/Main/Page/" + std::to_string(n) + "/On")) lit.push_back(n);
        return lit;
    }
};

TEST_F(ShellDialogsTest, EachSwitchStopsOrResumesItsKindStoresItAndShowsItsWord) {
    struct Case {
        const char* name;
        bool music;
        const char* key;
        // Points at the static flag itself, so a read after a tap gives the value of that moment.
        bool* flag;
    };
    for (const Case& kind : {Case{"Music", true, "music_enable", &AudioControl::musicEnable},
                             Case{"Sound", false, "sound_enable", &AudioControl::soundEnable}}) {
        SCOPED_TRACE(kind.name);
        Handle<AudioSource> source = playInstance(kind.music);
        openSettings();
        const std::string control = std::string("DialogSetting/") + kind.name;
        ASSERT_TRUE(source->isPlaying());
        EXPECT_TRUE(shown(control + "/On"));
        tap(control);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_FALSE(*kind.flag);
        // The fallback of -1 tells a missing key from a stored 0: had the tap saved nothing, this
        // would read -1 and fail.
        EXPECT_EQ(preferences().getInt(kind.key, -1), 0);
        EXPECT_FALSE(shown(control + "/On"));
        EXPECT_TRUE(shown(control + "/Off"));
        EXPECT_EQ(text(control + "/Off"), "OFF");
        tap(control);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(preferences().getInt(kind.key, -1), 1);
        EXPECT_TRUE(shown(control + "/On"));
        EXPECT_FALSE(shown(control + "/Off"));
        // playInstance makes a new manager under the same tag in the next round, so this one goes
        // before the search by tag runs again.
        Object::find(AudioControl::tag)->destroy();
        frames(1);
    }
}

// Checks three layers after one tap: the stored choice, the current text tables and the captions.
// Nothing is reopened between the tap and the checks, so the captions have to change in place.
TEST_F(ShellDialogsTest, TheLanguageSwitchStoresTheLanguageAndSwapsTablesAndCaptionsAtOnce) {
    openSettings();
    EXPECT_EQ(text("DialogSetting/Background/Logo/Name"), "SETTINGS");
    EXPECT_FALSE(setting().btnLanguage->value());
    tap("DialogSetting/Language");
    EXPECT_EQ(VariableSystem::language, "Vietnamese");
    EXPECT_EQ(preferences().getText("language"), "Vietnamese");
    EXPECT_EQ(MissionControl::Language, MissionControl::LanguageVI);
    EXPECT_EQ(FactoryScenesController::languageVardek, FactoryScenesController::languageVardekVI);
    EXPECT_EQ(text("DialogSetting/Background/Logo/Name"), "CÀI ĐẶT");
    EXPECT_EQ(text("DialogSetting/Background/Music/Name"), "Nhạc nền");
    EXPECT_EQ(text("DialogSetting/Help/Label"), "Hướng dẫn");
    EXPECT_EQ(text("DialogSetting/Sound/On"), "BẬT");
    // This label belongs to the map, so the change has to reach captions outside the settings
    // dialog too.
    EXPECT_EQ(map_->child("Button/ButtonLogin/Label")->get<Label>()->text(), "Đăng nhập");
    tap("DialogSetting/Language");
    EXPECT_EQ(preferences().getText("language"), "English");
    EXPECT_EQ(FactoryScenesController::languageVardek, FactoryScenesController::languageVardekEN);
    EXPECT_EQ(text("DialogSetting/Info/Label"), "Info");
}

TEST_F(ShellDialogsTest, SettingsOpenFromTheStoredSwitchesAndCloseToTheirBackdropWithoutThePopupFlag) {
    preferences().setInt("music_enable", 0);
    AudioControl::musicEnable = false;
    openSettings();
    EXPECT_TRUE(setting().Show);
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
    EXPECT_FLOAT_EQ(at("DialogSetting")->localScale().x, 1.0f);
    EXPECT_FALSE(at("DialogSetting/Music")->get<Toggle>()->value());
    EXPECT_TRUE(at("DialogSetting/Sound")->get<Toggle>()->value());
    EXPECT_TRUE(shown("DialogSetting/Music/Off"));
    EXPECT_THROW(setting().ShowDialog(), DialogAbs::NotImplemented);
    tap("DialogSetting/Close");
    EXPECT_TRUE(setting().Show) << "open until the closing ends";
    frames(kSettle);
    EXPECT_FALSE(setting().Show);
    EXPECT_FALSE(shown("DialogLoading"));
    // Closed settings stay active and are hidden by their scale of 0, so activeSelf cannot tell
    // whether they are open; Show and the scale can.
    EXPECT_TRUE(at("DialogSetting")->activeSelf());
    EXPECT_FLOAT_EQ(at("DialogSetting")->localScale().x, 0.0f);
}

TEST_F(ShellDialogsTest, HelpOpensOverTheSettingsCentresPageByPageAndLightsOneDot) {
    openSettings();
    tap("DialogSetting/Help");
    frames(kSettle);
    EXPECT_TRUE(help().Show);
    EXPECT_TRUE(setting().Show) << "the settings stay open under the help";
    EXPECT_TRUE(CommonObjectScript::isViewPoppup);
    EXPECT_EQ(text("DialogHelp/Main/Bg1/Texture/Title"), "HELP");
    EXPECT_EQ(litDots(), std::vector<int>{1});
    EXPECT_FALSE(shown("DialogHelp/Main/Previous"));
    EXPECT_TRUE(shown("DialogHelp/Main/Scroll View/Grid/1/En"));
    EXPECT_FALSE(shown("DialogHelp/Main/Scroll View/Grid/1/Vi"));
    EXPECT_EQ(text("DialogHelp/Main/Scroll View/Grid/7/En/Title"), "The factory");
    EXPECT_EQ(text("DialogHelp/Main/Scroll View/Grid/7/Vi/Title"), "Nhà máy");

    // Page 1 plus four taps gives page 5; the settling frames follow the last tap only.
    for (int i = 0; i < 4; ++i) tap("DialogHelp/Main/Next");
    frames(kSettle);
    EXPECT_EQ(help().centredPage(), 5);
    EXPECT_EQ(litDots(), std::vector<int>{5});

    // A drag to the left lets go between pages; the list springs to the next page.
    const glm::vec2 middle = screenOf("DialogHelp/Main");  // the window stays put while the list moves
    Input::pointerDown(middle);
    frames(1);
    // Eight moves of 70 px, one a frame, take the pointer 560 px to the left. The release below is
    // at the same 560 px, so letting go adds no movement of its own.
    for (int i = 1; i <= 8; ++i) {
        Input::pointerMove(middle - glm::vec2(70.0f * i, 0.0f));
        frames(1);
    }
    frames(10);  // held still: no flick
    Input::pointerUp(middle - glm::vec2(560.0f, 0.0f));
    frames(kSettle);
    EXPECT_EQ(help().centredPage(), 6);
    EXPECT_EQ(litDots(), std::vector<int>{6});
}

TEST_F(ShellDialogsTest, TheBackKeyClosesHelpOnUnscaledTimeAndRestartsTheGameClock) {
    help().ShowDialog();
    frames(kSettle);
    // At scale 0 a motion that counts scaled time would stand still, so the closing can end only
    // if it runs on unscaled time.
    Time::setScale(0.0f);  // as under the pause menu
    press("back");
    frames(kSettle);
    EXPECT_FALSE(help().Show);
    EXPECT_FALSE(shown("DialogHelp/BgBlack"));
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
    EXPECT_FLOAT_EQ(Time::scale(), 1.0f);
    EXPECT_FLOAT_EQ(at("DialogHelp/Main")->localScale().x, 0.0f);

    // Reopened, it starts again on the first page, in the language of the moment.
    help().NextPage();
    // Written straight into the variable, past the settings switch, so the reopened dialog itself
    // has to choose between its En and Vi children.
    VariableSystem::language = "Vietnamese";
    help().ShowDialog();
    frames(kSettle);
    EXPECT_EQ(help().centredPage(), 1);
    EXPECT_TRUE(shown("DialogHelp/Main/Scroll View/Grid/3/Vi"));
    EXPECT_FALSE(shown("DialogHelp/Main/Scroll View/Grid/3/En"));
}

TEST_F(ShellDialogsTest, HelpAndInformationRefuseToOpenOverAnotherPopup) {
    // Raised by hand in place of a real popup. A refused ShowDialog must leave Show false and
    // bring up neither backdrop nor panel.
    CommonObjectScript::isViewPoppup = true;
    help().ShowDialog();
    info().ShowDialog();
    frames(kSettle);
    EXPECT_FALSE(help().Show);
    EXPECT_FALSE(info().Show);
    EXPECT_FALSE(shown("DialogHelp/BgBlack"));
    EXPECT_FALSE(shown("DialogInfo/Main"));
}

TEST_F(ShellDialogsTest, InformationSlidesItsSidesInAndOutAndAlwaysClearsTheFlagWhenClosed) {
    openSettings();
    tap("DialogSetting/Info");
    frames(2 * kSettle);  // the credits follow a little later
    EXPECT_TRUE(info().Show);
    EXPECT_EQ(text("DialogInfo/Main/Panel/Logo/Title"), "INFO");
    EXPECT_TRUE(shown("DialogInfo/Main/En"));
    EXPECT_FALSE(shown("DialogInfo/Main/Vi"));
    EXPECT_EQ(text("DialogInfo/Main/En/Texture/Info_Thanks"), "Thank you for playing!");
    EXPECT_EQ(text("DialogInfo/Main/Vi/Texture/Info_Thanks"), "Cảm ơn bạn đã chơi!");
    // Both sides share one shown height but have separate hidden ones, so after the closing each
    // is compared with its own constant.
    EXPECT_NEAR(info().left->localPosition().y, DialogInfo::kSideShownY, 0.01f);
    EXPECT_NEAR(info().right->localPosition().y, DialogInfo::kSideShownY, 0.01f);
    EXPECT_NEAR(at("DialogInfo/Main/En/Texture")->localPosition().y, 0.0f, 0.01f) << "the credits slid in";

    tap("DialogInfo/Main/Close");
    frames(kSettle);
    EXPECT_FALSE(info().Show);
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
    EXPECT_FALSE(shown("DialogInfo/Main"));
    EXPECT_FALSE(shown("DialogInfo/Panel"));
    EXPECT_NEAR(info().left->localPosition().y, DialogInfo::kLeftHiddenY, 0.01f);
    EXPECT_NEAR(info().right->localPosition().y, DialogInfo::kRightHiddenY, 0.01f);

    // The map's back key closes it whether it is open or not: the flag that another popup raised clears too.
    CommonObjectScript::isViewPoppup = true;
    // Show is already false here, yet the flag must still come down, so HideDialog cannot simply
    // return for a closed dialog.
    info().HideDialog();
    frames(kSettle);
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
}

TEST_F(ShellDialogsTest, TheRatePromptOpensOnceStaysOpenForRatingAndClosesOnNoThanks) {
    std::vector<std::string> opened;
    DialogShare::openLink = [&opened](std::string_view link) {
        opened.emplace_back(link);
        return true;
    };
    share().ShowDialog();
    // The second call meets a prompt that is already opening and must change nothing: the scale
    // still ends at 1.
    share().ShowDialog();
    frames(kSettle);
    EXPECT_TRUE(share().Show);
    EXPECT_TRUE(CommonObjectScript::isViewPoppup);
    EXPECT_FLOAT_EQ(at("DialogShare/Main")->localScale().x, 1.0f);
    EXPECT_EQ(text("DialogShare/Main/Rate/Label"), "Rate it");
    EXPECT_EQ(text("DialogShare/Main/BackGround/Logo/name"), "RATE US");

    tap("DialogShare/Main/Rate");
    EXPECT_TRUE(opened.empty()) << "no store page is set as shipped";
    // Set while the prompt is open, so the page has to be read at the tap, not when the dialog is
    // built or shown.
    Settings::set("storePage", "https://store.example/app");
    tap("DialogShare/Main/Rate");
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
    press("back");
    frames(kSettle);
    EXPECT_TRUE(share().Show) << "rating and the back key leave it open";

    tap("DialogShare/Main/Nothank");
    frames(kSettle);
    EXPECT_FALSE(share().Show);
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
    EXPECT_FALSE(shown("DialogShare/Main"));
    EXPECT_FALSE(shown("DialogShare/BgBlack"));
}

TEST_F(ShellDialogsTest, DeveloperKeySOpensTheRatePromptOnlyWithDeveloperKeysOn) {
    // With the keys off this press must do nothing. The second press differs from it only in the
    // setting, which therefore has to take effect without rebuilding the dialog.
    press("S");
    frames(kSettle);
    EXPECT_FALSE(share().Show);
    Settings::set("developerKeys", "1");
    press("S");
    frames(kSettle);
    EXPECT_TRUE(share().Show);
}

}  // namespace
}  // namespace qm::test
