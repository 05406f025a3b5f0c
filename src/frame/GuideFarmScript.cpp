/*
 * Supplies the farm's part of the step-by-step tutorial: which missions run here, how a fresh
 * panel's tap count is matched to a step carried over from another scene, and what leaving a step
 * unlocks or ends. HUD actions enter as taps, and the base class turns a tap into a step and asks
 * `leave` about the step just left. Two steps of mission 1 also hold their markers back for a
 * moment.
 */
#include "frame/GuideFarmScript.h"

#include <algorithm>
#include <array>

#include "engine/Object.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "frame/PanelHelpController.h"
#include "missions/DialogResult.h"
#include "missions/data/TargetCommon.h"

namespace {

constexpr std::array kMissions{1, 3, 7, 8, 11, 15, 18, 21, 26, 38, 50};
constexpr int kFirst = 1;
constexpr int kSecondFarm = 4;      // mission 4 comes to the farm from the store tutorial
constexpr int kSecondFarmStep = 9;  // ... at this step
constexpr int kBackFromFactory = 16;
// Mission 1's steps that wait for a HUD action: the storage button, closing the storage, the task button,
// closing the checklist.
constexpr std::array kHudSteps{18, 19, 21, 22};
constexpr std::array kDelayedSteps{19, 22};
constexpr float kDelay = 1.0f;

bool listed(int mission) {
    return std::find(kMissions.begin(), kMissions.end(), mission) != kMissions.end();
}

}  // namespace

qm::Handle<GuideFarmScript> GuideFarmScript::find() {
    auto holder = qm::Object::find(kName);
    return holder ? holder->get<GuideFarmScript>() : qm::Handle<GuideFarmScript>();
}

int GuideFarmScript::step() {
    auto guide = find();
    return guide ? guide->shownStep() : -1;
}

void GuideFarmScript::hudAction() {
    auto guide = find();
    if (!guide || !CommonObjectScript::isGuide) return;
    // A HUD action counts only at the step that asks for it, so that a stray one never skips a step.
    if (guide->level == kFirst &&
        std::find(kHudSteps.begin(), kHudSteps.end(), guide->indexGuide) == kHudSteps.end())
        return;
    // Adds a tap only; the step itself moves in the base's update, when it finds the count ahead.
    guide->NextGuideText(false);
}

std::string GuideFarmScript::scriptPath(int mission) const {
    return "Farm/XMLFile/TextGuide" + std::to_string(mission);
}

bool GuideFarmScript::runsHere() const {
    return listed(level) || (level == kSecondFarm && CommonObjectScript::indexGuide == kSecondFarmStep);
}

bool GuideFarmScript::hasTutorial(int mission) const {
    // Wider than `runsHere`: mission 4 counts at any step, so a guide that does not run here at
    // that moment is removed without marking the tutorial complete.
    return listed(mission) || mission == kSecondFarm;
}

int GuideFarmScript::homeScene() const {
    return Assets::Scripts::Common::TargetCommon::kFarmScene;
}

void GuideFarmScript::lineUp(int& countClick) const {
    // The panel's count rests one below the step, so 8 holds step 9 in place. At step 16 the count
    // is set to 16 instead, one ahead, and the update goes straight on to step 17.
    if (indexGuide == kSecondFarmStep && countClick == 0) countClick = kSecondFarmStep - 1;
    if (indexGuide == kBackFromFactory && countClick == 0) countClick = kBackFromFactory;
}

// `old` is the step being left, while `indexGuide` already holds the next one. True means that the
// tutorial is over, and the caller then shows no further text or markers.
bool GuideFarmScript::leave(int old) {
    switch (level) {
        case 1:
            if (old == 15) {
                unlock(Unlock::Factory);
                // The shared index outlives this scene's guide: `start` reads it on the return to
                // the farm and resumes at step 16.
                CommonObjectScript::indexGuide = kBackFromFactory;
            } else if (old == 17) {
                unlock(Unlock::Storage);
            } else if (old == 20) {
                unlock(Unlock::Task);
            } else if (old == 22) {
                // Returning true skips `getControlGuide`, which would otherwise clear the old
                // markers, so they are removed here.
                if (auto markers = holder())
                    for (const auto& kid : markers->children())
                        if (kid) kid->destroy();
                CommonObjectScript::CompleteGuide();
                DialogResult::ShowResult();
                return true;
            }
            return false;
        case 3:
            if (old != 7) return false;
            finish();
            return true;
        case 4:
            if (old == 12) unlock(Unlock::Factory);
            return false;
        case 8:
            if (old == 4) unlock(Unlock::Factory);
            return false;
        case 38:
            if (old != 3) return false;
            finish();
            return true;
        default:
            if (old == 1) unlock(Unlock::City);
            return false;
    }
}

bool GuideFarmScript::delayedStep() const {
    return level == kFirst &&
           std::find(kDelayedSteps.begin(), kDelayedSteps.end(), indexGuide) != kDelayedSteps.end();
}

void GuideFarmScript::markersMade() {
    // Set before the markers are built; `handMade` then hides them once both exist, and
    // `markerTime` shows them when the time runs out.
    if (delayedStep()) countTimeShow = kDelay;
}

void GuideFarmScript::handMade() {
    if (!delayedStep()) return;
    if (circle) circle->setActive(false);
    if (hander) hander->setActive(false);
}

void GuideFarmScript::markerTime() {
    if (!delayedStep() || countTimeShow <= 0.0f) return;
    // With frames of 0.4 s the wait goes 1.0, 0.6, 0.2 and below zero, so the markers appear on
    // the third frame. Zero then stops the countdown from running again.
    countTimeShow -= qm::Time::delta();
    if (countTimeShow > 0.0f) return;
    countTimeShow = 0.0f;
    if (circle) circle->setActive(true);
    if (hander) hander->setActive(true);
}
