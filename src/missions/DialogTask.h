#pragma once
// The in-mission checklist: a panel that slides in from the left with one row per target of the mission,
// the stars earned so far, the money of the second and third star and the mission's tip; the paper is as long
// as its rows. It lives for the
// whole run under the sound manager's object, so its rows outlive the moves between the map and the mission
// scenes. Every frame it decides whether the mission is complete, and the first time it is, in a mission
// scene, it asks once whether to finish now.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "missions/data/ItemAbstract.h"

#include <memory>
#include <string>

namespace qm {
class Grid;
class Label;
}  // namespace qm

class DialogTask : public qm::Component {
  public:
    static constexpr const char* kTag = "Task";
    static constexpr const char* kRowTemplate = "Mission/ItemTask";
    // World x (UI camera units) of the panel when shown and when put away left of the screen.
    static constexpr float kShownX = 0.0f;
    static constexpr float kHiddenX = -3.0f;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr int kScreenWidth = 1280;
    // Under the last row: a gap, the tip (when the mission has one), and the paper's foot.
    static constexpr float kTipGap = 7.0f;
    static constexpr float kPaperFoot = 34.0f;
    // The paper's top lies this far under its highest place when the list leaves room, and its foot at least
    // kScreenFoot px over the screen's bottom edge.
    static constexpr float kUnderHud = 52.0f;
    static constexpr float kScreenFoot = 10.0f;
    static constexpr float kHalfHeight = 360.0f;
    // The tip's row grows to hold its text at full size, up to three lines.
    static constexpr float kTipMostText = 96.0f;
    static constexpr float kTipTextPad = 4.0f;
    static constexpr float kTipRowPad = 10.0f;

    static inline bool complete = false;
    static inline int countStar = 0;

    bool showResult = false;
    qm::Handle<qm::Object> grid;
    qm::Handle<qm::Label> tip;
    qm::Handle<qm::Object> tipBack;
    qm::Handle<qm::Object> paper;
    qm::Handle<qm::Label> lbStar2;
    qm::Handle<qm::Label> lbStar3;
    qm::Handle<qm::Object> star1, star2, star3;
    qm::Handle<qm::Object> bgColider;
    qm::Handle<qm::Object> Spriterblack;
    // The sliding part: the panel with the rows.
    qm::Handle<qm::Object> panel;
    bool isShow = false;
    bool isEnable = false;
    bool checkShowAskResult = false;

    // A row of `content` bound to `itemAbstract`; a new list gets a new chance of the finish-now question.
    void AddItemTask(const std::string& content, std::shared_ptr<Assets::Scripts::Common::ItemAbstract> item);
    void RemoveAllItem();
    void Show();
    void HideButton();

    void awake() override;
    void update() override;
    void onApplicationResume() override;

    // The checklist of the run, if there is one.
    static qm::Handle<DialogTask> instance();

  private:
    void findParts();
    // The paper ends under the last row, or under the tip that follows it.
    void fitPaper();
    void refreshComplete();
    void showEarnedStars();
    void offerFinishNow();
    void closedDone();
};
