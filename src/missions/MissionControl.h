#pragma once
// The mission-select map's controller, on "UI Root"/"Mission": the map's arrival (the last mission's HUD
// ends, the music, the rate prompt), the heart counter that grants the hearts the wall clock has brought, the
// labels, the back key, the map's buttons, and the static state that the briefing, the result and the pause
// menu share with the map: the text tables, the try-again flag and the counters of briefing starts.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "shell/TextTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qm {
class Label;
}  // namespace qm
class DialogSelectFriend;

class MissionControl : public qm::Component {
  public:
    static constexpr const char* kEnglishResource = "Mission/Language/EN";
    static constexpr const char* kVietnameseResource = "Mission/Language/VI";
    static constexpr const char* kSceneName = "Mission";
    static constexpr const char* kMenuScene = "Menu";
    static constexpr const char* kMapMusic = "Nhac menu";
    // The countdown label while the hearts are full (the same in both languages).
    static constexpr const char* kFullText = "FULL";
    // The rate prompt is offered on the first ordinary arrival after this many briefing starts.
    static constexpr std::int32_t kRateAfterStarts = 7;
    // Achievement groups the map sets or raises: stars in all, scores in all, missions tried again.
    static constexpr std::int32_t kStarGroup = 2;
    static constexpr std::int32_t kTryAgainGroup = 3;
    static constexpr std::int32_t kScoreGroup = 19;

    // Absent until built, then never rebuilt. `Language` is the same table as one of the other two.
    static inline std::shared_ptr<TextTable> LanguageEN;
    static inline std::shared_ptr<TextTable> LanguageVI;
    static inline std::shared_ptr<TextTable> Language;

    // The number of missions the player has reached (the highest open one), set at every arrival; the farm's
    // and the town's scenery read it.
    static inline std::int32_t max_mission = 0;
    // Raised at every Start of a briefing; the login prompt clears it.
    static inline std::int32_t countShowDialogLogin = 0;
    // Briefing starts since the rate prompt was last offered.
    static inline std::int32_t countShowRate = 0;
    // The friends' ids joined by ",", sent with score-server requests.
    static inline std::string IdUserFriends;
    // Set by ShowTryAgain: the next map reopens the briefing of VariableSystem::mission in its first frame.
    static inline bool showDialogTryAgain = false;

    // The confirm-box template.
    std::string DialogConfirm = "Common/DialogConfirm";
    qm::Handle<qm::Label> lbDiamond;
    qm::Handle<qm::Label> lbLife;
    qm::Handle<qm::Label> lbTimeLife;
    qm::Handle<qm::Object> dialogMessage;
    qm::Handle<qm::Object> dialogSelectFriend;
    qm::Handle<qm::Object> dialogLoading;
    qm::Handle<qm::Object> loginButton;
    qm::Handle<qm::Object> dialogLogin;
    qm::Handle<qm::Object> dialogMission;
    qm::Handle<qm::Object> dialogSetting;
    qm::Handle<qm::Object> dialogAchievement;
    qm::Handle<qm::Object> dialogDailyGift;
    qm::Handle<qm::Object> dialogSpecialGift;
    qm::Handle<qm::Object> dialogRefill;
    qm::Handle<qm::Object> dialogInfo;
    qm::Handle<qm::Object> dialogEvent;
    bool showLogin = false;
    float time_count_message = 0.0f;
    qm::Handle<qm::Label> lbCountMessage;
    std::int32_t countMessage = 0;

    // Builds both tables and selects the current one, only when `Language` is absent. A table that fails to
    // read throws; both then stay unselected, and the next call builds them again.
    static void ReadLanguage();
    // `Language` = the table of `VariableSystem::language`: Vietnamese for "Vietnamese", English for any
    // other.
    static void SelectLanguage();
    // The text of `key` in the current table; the key itself while no table is built.
    static std::string text(std::string_view key);

    // Loads the map through the loading overlay; its first frame reopens the same mission's briefing.
    static void ShowTryAgain();
    // Clears the six power-ups and the seventeen boosters bought for the next mission.
    static void ResetAllItem();

    // The arrival, the frame step, and the state stored when the map is left.
    void start() override;
    void update() override;
    void onDestroy() override;

    // The map's buttons.
    void HomeButton();
    void SettingButton();
    void ButtonAchievement();
    void ButtonDailyGift();
    void ButtonEvent();
    void ButtonFreeGem();
    // Fills the hearts at once, or says they are full. The briefing's Start calls it when no heart is left.
    void AddHeartButton();
    void ShowMessageDialogButton();
    // The heart counter's own tap: the refill dialog (3 diamonds for full hearts, or ask friends).
    void ShowRefillDialog();
    void ShowInviteFriends();
    void ShowHelpFriends();
    void ShowAskForFriend();
    void ShowLoginDialog();
    // The login prompt's "Log in": there is no social login; with a score server set, the friends' progress
    // is synchronised with it (behind the busy overlay). The prompt closes either way.
    void ConnectButton();
    void HideLoginDialog();
    void HideLoadingDialog();
    void LogoutButton();
    void ShowConfirm();
    void CountMessage();
    void LoginButton(bool hideLoading) { (void)hideLoading; }
    void FriendNonUsingApp() {}
    static void GetFriendsList() {}
    void InviteNonUser();

    // Whether a video ad can pay free diamonds here (the ad wrapper "Vungle" is in the scene).
    static bool freeGemsOffered();

  private:
    void findParts();
    // Shows the backdrop and activates the friend picker, ready for one of its modes.
    qm::Handle<DialogSelectFriend> openPicker();
    void endLastMission();
    void offerRate();
    void backKey();
    // Closes every dialog the back key closes, open or not.
    void closeAllDialogs();
    bool anyDialogOpen() const;
    void heartClock();
    void showCounts();
    void tryAgain();
    // A scene is still to be loaded or is loading.
    static bool sceneChangePending();
    void showBackdrop(bool spinner);
    void hideBackdrop();
    void confirmOkOnly(std::string_view titleKey, std::string_view textKey);
};
