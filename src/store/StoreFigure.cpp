/*
 * Animates a figure by moving, scaling and tilting its body picture around a resting place
 * recorded at start. play() picks the picture and remembers the state; update() looks up that
 * state's motion each frame and applies it.
 */
#include "store/StoreFigure.h"

#include <cmath>

#include "engine/Atlas.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "ui/UiSprite.h"

namespace {
constexpr float kTau = 6.2831853f;
}

void StoreFigure::start() {
    if (body) {
        // Offsets are added to this fixed place, not to the current one, so the figure cannot
        // drift.
        baseX_ = body->object().localPosition().x;
        baseY_ = body->object().localPosition().y;
    }
    // Figures side by side breathe out of step.
    clock_ = qm::Random::range(0.0f, kBreathSeconds);
    play(state_);
}

void StoreFigure::play(const std::string& state) {
    const bool changed = state != state_;
    state_ = state;
    // An unchanged state loads a picture only if the body has none, so repeated calls do no work.
    if (!body || (!changed && body->sprite())) return;
    const std::string own = pictures + state;
    body->setSprite(qm::Runtime::sprite(qm::Runtime::atlas().has(own) ? own : pictures + idle));
}

StoreFigure::Motion StoreFigure::motionOf(const std::string& state) {
    if (state == "angry") return {0.35f, 0.0f, 6.0f, 0.0f, 0.0f, true};
    if (state == "sell" || state == "training") return {0.5f, 0.02f, 4.0f, 0.0f, 0.0f, false};
    if (state == "sleep") return {3.0f, 0.05f, 0.0f, 0.0f, 4.0f, false};
    if (state == "lazy") return {2.4f, 0.015f, 0.0f, 0.0f, 7.0f, false};
    if (state == "sick") return {0.12f, 0.01f, 0.0f, 1.5f, 0.0f, false};
    // Unlisted states breathe calmly too. The period must stay above zero, as update() divides by
    // it.
    return {kBreathSeconds, kBreathDepth, 0.0f, 0.0f, 0.0f, false};
}

void StoreFigure::update() {
    if (!body) return;
    clock_ += qm::Time::delta();
    auto& shape = body->object();
    const Motion motion = motionOf(state_);
    const float phase = std::fmod(clock_, motion.seconds) / motion.seconds;
    const float wave = std::sin(phase * kTau);
    // Angry customers stamp and working members bob: a hop that always lands; the rest sway in place.
    const float hop = motion.stamp ? std::fabs(std::sin(phase * kTau / 2)) : std::max(0.0f, wave);
    // The shake runs three times per period: a sick figure's 0.12 s gives one shake every 0.04 s.
    shape.setLocalPosition({baseX_ + motion.shake * std::sin(phase * kTau * 3.0f), baseY_ + motion.hop * hop,
                            shape.localPosition().z});
    // Width gives way by half of what height gains: a calm figure at its tallest is 1.025 high and
    // 0.9875 wide.
    shape.setLocalScale({1.0f - wave * motion.breath * 0.5f, 1.0f + wave * motion.breath, 1.0f});
    shape.setLocalEuler({0.0f, 0.0f, motion.tilt * wave});
}
