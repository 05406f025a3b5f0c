#pragma once
// The briefing's middle panel: the mission's title, days and start money, what each star asks, the saved
// stars and best score, and one requirement line per target, in a fixed order of business areas. Making the
// lines also gives the checklist its rows.

#include <cstdint>
#include <memory>
#include <string>

#include "missions/ItemRequireMission.h"
#include "shell/DialogAbs.h"

namespace qm {
class Grid;
}

class DialogMissionMid : public DialogAbs {
  public:
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr std::int32_t kStars = 3;

    qm::Handle<qm::Object> star1;
    qm::Handle<qm::Object> star2;
    qm::Handle<qm::Object> star3;
    std::string ItemRequireMission = ItemRequireMission::kTemplate;
    qm::Handle<qm::Grid> tableRequire;

    void awake() override;

    // Shows the saved stars and score and scales the panel up; the callback is not used.
    void ShowDialog(CallBackShowDialog callback = {}) override;
    // Not supported: the briefing closes the panel itself.
    void HideDialog(CallBackHideDialog callback = {}) override;

    // Builds the requirement lines of the mission whose records are loaded.
    void setData(std::int32_t level);
    // The panel's fixed texts.
    void ChangeLanguage(std::int32_t level);
    // Destroys every requirement line.
    void Hide();

  private:
    void findParts();
    // A new line at the end of the list, for a record whose `typeShow` is then set to `typeShow`.
    qm::Handle<::ItemRequireMission> addLine(const ItemRequireMission::Record& record, std::int32_t typeShow);
    void farmLines();
    void factoryLines();
    void storeLines();
    void townLines();
    void commonLines();
    void layOut();

    bool found_ = false;
};
