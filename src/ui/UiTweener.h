#pragma once
// Base of the UI's tween components (alpha, position): a value that runs from `from` to `to` over a duration
// with an ease curve, forward or in reverse, once, looping or back and forth, on scaled or unscaled time.
// The timing is the engine's tween core (owned by the object, replaced by a new play, ended with the object);
// the component keeps the progress, so that it can turn round mid-way and be rewound to its start.

#include <string>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Tween.h"
#include "ui/ActionList.h"

namespace qm {

class UiTweener : public Component {
  public:
    enum class Style { Once, Loop, PingPong };

    // Runs when a play of style Once reaches its end.
    ActionList onFinished;

    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = Ease::Linear;
    Style style = Style::Once;
    bool unscaled = false;
    // Plays forward when the component starts.
    bool playOnStart = true;

    void playForward() { play(true); }
    void playReverse() { play(false); }
    void play(bool forward);
    // Back to the start of the current direction, written at once; an enabled tweener plays again from there.
    void resetToBeginning();
    // Writes the value at a progress 0..1 (eased).
    void sample(float progress);
    float progress() const { return progress_; }
    bool playing() const { return running_.running(); }
    void stop();

    void start() override;
    void onDisable() override { stop(); }

  protected:
    // Writes the value for an eased progress (may pass 0 or 1 for curves that overshoot).
    virtual void apply(float eased) = 0;
    // The name under which the tween core replaces an earlier play on the same object.
    virtual std::string property() const = 0;

  private:
    float progress_ = 0.0f;
    bool forward_ = true;
    Tween running_;
};

}  // namespace qm
