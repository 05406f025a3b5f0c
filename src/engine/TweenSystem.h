#pragma once
// Runs every tween once a frame, after the components' updates, and keeps the rule that one property of an
// object has one tween: adding a tween ends the one it replaces. The rules themselves are written in Tween.h.

#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace qm {

// One tween's settings and progress.
struct TweenRecord {
    TweenTarget target;
    Handle<Component> bound;
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    bool hasFrom = false;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;  // in the current pass, after the delay
    Ease curve = Ease::Linear;
    int passes = 1;  // Tween::kForever for no end
    int pass = 0;
    TweenLoop mode = TweenLoop::Restart;
    bool unscaled = false;
    bool begun = false;
    bool ended = false;
    std::function<void()> onComplete;
    std::function<void()> onLoop;
    std::function<void()> onEnd;
};

class TweenSystem {
  public:
    // One frame's turn; the engine runs it after the components' updates.
    static void run();
    // Drops every tween, as at the end of the process.
    static void clear();
    // Tweens waiting or moving.
    static int count();

    static std::shared_ptr<TweenRecord> add(TweenTarget target, const glm::vec4& to, float seconds);
    static void killAll(Handle<Object> owner);
    static bool any(Handle<Object> owner);
    // Not ended, and its owner (and bound component) still there.
    static bool alive(const TweenRecord& record);
    // Ends a tween that was replaced or killed: no completion, and its `onEnd` runs if its owner lives.
    static void cut(const std::shared_ptr<TweenRecord>& record);

  private:
    static void advance(TweenRecord& record, float seconds);
    static bool finishPass(TweenRecord& record);
    static void apply(TweenRecord& record, float progress);
    static void cutAll(const std::vector<std::shared_ptr<TweenRecord>>& cuts);
};

}  // namespace qm
