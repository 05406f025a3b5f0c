#pragma once
// A map-like scene for the briefing: the sound manager (with its loading overlay), the run's checklist, the
// briefing and the booster shop under "UI Root"/"Mission"/"Dialog", a map controller that is never started
// (it only takes the briefing's hand-over to the heart button), and a mission of eight targets.

#include <memory>

#include "engine/Object.h"
#include "missions/DialogMission.h"
#include "missions/DialogShop.h"
#include "missions/MissionData.h"
#include "shell/GameRuntimeTest.h"

namespace qm::test {

class BriefingFixture : public GameRuntimeTest {
  protected:
    static constexpr int kMission = 12;

    void SetUp() override;
    void TearDown() override;

    // Puts a mission with one target of each of eight kinds in place.
    static void eightTargets();
    // Opens the briefing of kMission and lets its panels finish opening.
    void openBriefing();
    void seconds(float time) { frames(static_cast<int>(time * 60.0f + 0.5f)); }

    DialogMission& briefing() { return *briefing_; }
    DialogShop& shop() { return *shop_; }
    Handle<Object> mid() const { return briefing_->object().child("DialogMid"); }
    Handle<Object> right() const { return briefing_->object().child("DialogRight"); }
    // The requirement lines, in order.
    std::vector<Handle<Object>> lines() const;
    // The text of the label at `path` under `under`.
    static std::string textAt(Handle<Object> under, std::string_view path);

    Handle<Object> uiRoot_;
    Handle<DialogMission> briefing_;
    Handle<DialogShop> shop_;
};

}  // namespace qm::test
