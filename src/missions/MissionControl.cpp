/*
 * Runs the map from arrival to departure. start finds the labels and dialogs, ends the last
 * mission's HUD and music, and only then fills in text and plays the map's music. Each frame,
 * update handles the keys, advances the heart clock, refreshes the counts and, when a retry was
 * asked for, reopens the briefing once no scene change is pending. Hearts, diamonds, the mission
 * number and the language live in VariableSystem, which other screens share, and onDestroy saves
 * them.
 */
#include "missions/MissionControl.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Settings.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogAchievement.h"
#include "missions/HeartClock.h"
#include "missions/MapDialogs.h"
#include "missions/MissionData.h"
#include "online/GoogleAnalytics.h"
#include "shell/AudioControl.h"
#include "shell/DString.h"
#include "shell/DataCache.h"
#include "shell/DialogAbs.h"
#include "shell/DialogShare.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"

#include <string>

using Assets::Scripts::Common::MissionData;

namespace {

constexpr const char* kMissionMusicOne = "Nhac nen 1";
constexpr const char* kMissionMusicTwo = "Nhac nen 2";
constexpr const char* kHudName = "CommonObject";
constexpr const char* kShareDialog = "Dialog/DialogShare";

// An empty handle stands for a label that is not there, and setText below skips it, so the map
// runs without that label.
qm::Handle<qm::Label> labelAt(const qm::Object& root, std::string_view path) {
    auto found = root.child(path);
    return found ? found->get<qm::Label>() : qm::Handle<qm::Label>();
}

void setText(const qm::Handle<qm::Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

}  // namespace

void MissionControl::ReadLanguage() {
    // Language is set last, so it doubles as the mark that both tables were built. If readPair
    // throws, it stays empty and the next call starts over.
    if (Language) return;
    TextTable::readPair(LanguageEN, LanguageVI, kEnglishResource, kVietnameseResource);
    SelectLanguage();
}

void MissionControl::SelectLanguage() {
    Language = TextTable::current(LanguageEN, LanguageVI);
}

std::string MissionControl::text(std::string_view key) {
    ReadLanguage();
    return (*Language)[key];
}

void MissionControl::ShowTryAgain() {
    LoadingScene::ShowLoadingScene(kSceneName, true);
    // The old map may still run frames after this; sceneChangePending keeps it from using up the
    // flag. In the next map's start the flag also holds back the rate prompt.
    showDialogTryAgain = true;
}

void MissionControl::ResetAllItem() {
    MapDialogs::resetItems();
}

void MissionControl::start() {
    GoogleAnalytics::instance->LogScreen(kSceneName);
    // This must come before ReadLanguage, which picks the table by this value.
    if (VariableSystem::language.empty()) VariableSystem::language = VariableSystem::kEnglish;
    findParts();
    endLastMission();
    ReadLanguage();
    setText(labelAt(object(), "Button/ButtonLogin/Label"), text("LOGIN"));
    offerRate();
    AudioControl::DPlayMusicInstance(kMapMusic, true, true, 1.0f);
}

void MissionControl::findParts() {
    const qm::Object& self = object();
    lbLife = labelAt(self, "Button/Life/Count");
    lbTimeLife = labelAt(self, "Button/Life/Time");
    lbDiamond = labelAt(self, "Button/Diamond/Count");
    lbCountMessage = labelAt(self, "Button/ButtonShowMessage/Texture/CountMessage");
    loginButton = self.child("Button/ButtonLogin");
    // Prefixes the shared parent, so "DialogRefill" is looked up as "Dialog/DialogRefill". Any of
    // these handles may stay empty, and their users test them first.
    auto dialog = [&self](const char* name) { return self.child(std::string("Dialog/") + name); };
    dialogSetting = dialog("DialogSetting");
    dialogMessage = dialog("DialogMessage");
    dialogSelectFriend = dialog("DialogSelectFriend");
    dialogLoading = dialog("DialogLoading");
    dialogLogin = dialog("DialogLogin");
    dialogMission = dialog("DialogMission");
    dialogAchievement = dialog("DialogAchievement");
    dialogDailyGift = dialog("DialogDailyGift");
    dialogSpecialGift = dialog("DialogSpecialGift");
    dialogRefill = dialog("DialogRefill");
    dialogInfo = dialog("DialogInfo");
    dialogEvent = dialog("DialogEventFriend");
    showLogin = false;
}

void MissionControl::endLastMission() {
    auto hud = qm::Object::find(kHudName);
    if (!hud) return;  // the first visit of a run
    AudioControl::StopMusic(kMissionMusicTwo);
    AudioControl::StopMusic(kMissionMusicOne);
    hud->destroy();
}

void MissionControl::offerRate() {
    // With the limit at 7, a count of 6 returns here and 7 goes on. A retry arrival leaves the
    // count as it is, so the prompt stays due for the next ordinary one.
    if (countShowRate < kRateAfterStarts || showDialogTryAgain) return;
    // With no store page to send the player to, the prompt would ask for what it cannot do.
    if (qm::Settings::get(DialogShare::kStorePageSetting).empty()) return;
    // Reset before the dialog is looked up, so the count starts over even if no prompt can be
    // shown.
    countShowRate = 0;
    if (auto prompt = object().child(kShareDialog))
        if (auto share = prompt->get<DialogAbs>()) share->ShowDialog();
}

void MissionControl::update() {
    if (qm::Input::backPressed()) backKey();
    if (qm::Settings::isOn("developerKeys") && qm::Input::keyPressed("F") && dialogDailyGift)
        if (auto gift = dialogDailyGift->get<DialogAbs>()) gift->ShowDialog();
    // The clock runs before the counts are shown, so a heart count it changes appears in the same
    // frame.
    heartClock();
    showCounts();
    // The flag belongs to the map that the try-again loads, not to one still shown while it loads.
    if (showDialogTryAgain && !sceneChangePending()) tryAgain();
}

bool MissionControl::sceneChangePending() {
    if (qm::Scenes::loading()) return true;
    auto cover = qm::Object::find("LoadingScene");
    auto overlay = cover ? cover->get<LoadingScene>() : qm::Handle<LoadingScene>();
    // The overlay counts as pending while it still names a scene or its load is unfinished. With
    // no name and no running load it no longer holds the retry back.
    return overlay && (!overlay->scene.empty() || (overlay->async && !overlay->async->isDone()));
}

void MissionControl::onDestroy() {
    VariableSystem::SaveData();
    DataCache::SaveAchievementCache(false);
}

void MissionControl::heartClock() {
    const std::int64_t now = DString::GetTimeNow();
    const HeartClock::Step step = HeartClock::step(VariableSystem::heart, now, AudioControl::time_add_heart);
    // With full hearts the step ends here: no countdown is shown and no due time is stored.
    if (step.full) {
        VariableSystem::heart = AudioControl::kMostHearts;
        setText(lbTimeLife, kFullText);
        return;
    }
    if (step.gain > 0) {
        qm::log::info("---------------------CONG TIM----------------------{}", step.gain);
        AudioControl::AddHeart(step.gain);
    }
    setText(lbTimeLife, DString::ConvertSecondsToMinute(static_cast<float>(step.countdown)));
    // The due time is written only when the step gives a new one. The static copy feeds the next
    // frame's step and the preference keeps the value beyond this run, so the two must change
    // together.
    if (step.nextDue) {
        qm::log::info("---------------------Luu thoi gian cong tim tiep----------------------");
        AudioControl::time_add_heart = *step.nextDue;
        qm::Runtime::preferences().setText(AudioControl::key_time_add_heart, std::to_string(*step.nextDue));
    }
}

void MissionControl::showCounts() {
    // Corrects the shared count itself and not just the label: -1 becomes 0 for every later
    // reader.
    if (VariableSystem::heart < 0) VariableSystem::heart = 0;
    setText(lbLife, std::to_string(VariableSystem::heart));
    setText(lbDiamond, std::to_string(VariableSystem::diamond));
}

void MissionControl::tryAgain() {
    qm::log::info("SHOW TRY AGAIN");
    // Cleared before the read, so a mission file that fails is tried once and not again on every
    // frame.
    showDialogTryAgain = false;
    MapDialogs::clearChecklist(false);
    qm::log::info("READ LEVEL TRY AGAIN {}", VariableSystem::mission);
    // On failure the old records stay in place, so the briefing is not opened on them and the
    // retry is not counted as an achievement.
    if (MissionData::READ_XML(VariableSystem::mission) != MissionData::ReadResult::Read) return;
    MapDialogs::openBriefing(dialogMission, VariableSystem::mission);
    DialogAchievement::AddDataAchievement(kTryAgainGroup, 1);
}
