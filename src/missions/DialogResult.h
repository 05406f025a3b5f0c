#pragma once
// The mission result: stars, the diamond reward and the rating bonus, the heart back on a win, the saved
// score and stars, the next mission opened, the targets with their final values, fireworks on a win and the
// failed banner on a loss. It hangs under the sound manager's object and destroys itself when the player
// leaves it, so each mission meets a fresh one from its scene. A mission has one result: a second
// ShowResult pays and saves nothing, and each button acts once. The mission's world stops at the judgement
// and stays stopped until the map is up.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "missions/data/ItemAbstract.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qm {
class Label;
}
namespace Assets::Scripts::Common {
class StarMission;
}

class DialogResult : public qm::Component {
  public:
    static constexpr const char* kTag = "Result";
    static constexpr const char* kRowTemplate = "Mission/ItemResult";
    // The last mission of the map: winning it opens nothing further.
    static constexpr std::int32_t kLastMission = 50;
    // What a replay pays that does not beat the saved stars.
    static constexpr std::int32_t kReplayReward = 1;
    static constexpr float kStarStartScale = 8.0f;
    static constexpr float kStarSeconds = 0.5f;

    // The stars and the diamonds a result gives.
    struct Outcome {
        std::int32_t star = 0;
        std::int32_t reward = 0;
    };
    // One star for meeting all targets; with them, two and three for each money threshold by itself (the
    // later one wins); a replay that does not beat `savedStar` pays kReplayReward. A loss keeps `reward`.
    static Outcome judge(bool complete, std::int64_t dollar,
                         const Assets::Scripts::Common::StarMission* stars, std::int32_t savedStar,
                         std::int32_t reward);

    qm::Handle<qm::Object> dialogTask;
    qm::Handle<qm::Object> particleWin;
    qm::Handle<qm::Object> missionFail;
    qm::Handle<qm::Object> bgBlack;
    qm::Handle<qm::Object> bgMain;
    qm::Handle<qm::Object> spriteBlack;
    qm::Handle<qm::Label> lbTitle;
    qm::Handle<qm::Label> lbReward;
    qm::Handle<qm::Label> lbRewardCustomer;
    qm::Handle<qm::Object> grid;
    qm::Handle<qm::Object> star1, star2, star3;
    std::int32_t reward = 0;
    std::int32_t star = 0;
    qm::Handle<qm::Object> dialogLoadingScene;

    // Ends the mission and shows the result of the object "DialogResult"; nothing once the mission ended.
    static void ShowResult();
    void Show();
    void OkButton();
    void TryAgainButton();
    void AddItemResult(const std::string& content, bool finishValue,
                       std::shared_ptr<Assets::Scripts::Common::ItemAbstract> item, bool typeShow1);
    void RemoveAllItem();

    void awake() override;
    void update() override;

  private:
    void findParts();
    void fillTexts();
    void copyChecklist();
    void payAndSave();
    void animateStars();
    void popStar(int index);
    void leaveForMap();
    void askTryAgain();

    bool shown_ = false;
    bool leaving_ = false;
};
