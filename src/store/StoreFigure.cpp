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
    if (body) baseY_ = body->object().localPosition().y;
    // Figures side by side breathe out of step.
    clock_ = qm::Random::range(0.0f, kBreathSeconds);
    play(state_);
}

void StoreFigure::play(const std::string& state) {
    const bool changed = state != state_;
    state_ = state;
    if (!body || (!changed && body->sprite())) return;
    const std::string own = pictures + state;
    body->setSprite(qm::Runtime::sprite(qm::Runtime::atlas().has(own) ? own : pictures + idle));
}

void StoreFigure::update() {
    if (!body) return;
    clock_ += qm::Time::delta();
    auto& shape = body->object();
    if (state_ == "angry") {
        const float phase = std::fmod(clock_, kStampSeconds) / kStampSeconds;
        shape.setLocalPosition({shape.localPosition().x,
                                baseY_ + kStampHeight * std::fabs(std::sin(phase * kTau / 2)),
                                shape.localPosition().z});
        shape.setLocalScale(glm::vec3(1.0f));
        return;
    }
    const float breath = std::sin(clock_ / kBreathSeconds * kTau) * kBreathDepth;
    shape.setLocalPosition({shape.localPosition().x, baseY_, shape.localPosition().z});
    shape.setLocalScale({1.0f - breath * 0.5f, 1.0f + breath, 1.0f});
}
