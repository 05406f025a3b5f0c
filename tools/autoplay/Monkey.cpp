/*
 * Draws an action by weight, then its target and length, and carries it out through the gestures,
 * the game's clock or plain frame steps. All draws come from one seeded generator, so adding,
 * dropping or reordering a single draw changes everything the monkey does afterwards for the same
 * seed. The journal line is made from the values already drawn, so it shows what is really played.
 */
#include "Monkey.h"

#include <fmt/format.h>

#include <vector>

#include "Frames.h"
#include "Gestures.h"
#include "common/GameLink.h"
#include "common/Screen.h"
#include "engine/Camera.h"

namespace qm::autoplay {
namespace {

constexpr double kOnSomething = 0.6;  // a double tap, hold or drag starts on something this often
constexpr double kQuickClick = 0.3;   // a tap goes down and up within one frame this often, as a mouse's can
constexpr double kClockBack = 0.1;    // a clock jump goes back this often
constexpr double kClockDays = 0.2;    // a forward jump is of days, not hours, this often
constexpr double kMinute = 60.0;
constexpr double kHour = 3600.0;
constexpr double kDay = 24 * kHour;

}  // namespace

Monkey::Monkey(std::uint64_t seed, Frames& frames, Gestures& gestures, Journal& journal)
    : dice_(seed), frames_(frames), gestures_(gestures), journal_(journal) {}

void Monkey::act() {
    const ActionKind kind = choose();
    switch (kind) {
        case ActionKind::Tap:
        case ActionKind::TapAnywhere:
        case ActionKind::DoubleTap:
        case ActionKind::Hold:
            press(kind);
            break;
        case ActionKind::Drag:
            drag();
            break;
        case ActionKind::Back:
            record(kind, "");
            gestures_.back();
            break;
        case ActionKind::Resume:
            record(kind, "");
            gestures_.resume();
            break;
        case ActionKind::Clock: {
            const double seconds = clockJump();
            record(kind, fmt::format("{:+.0f} s", seconds));
            tools::GameLink::shiftClock(seconds);
            break;
        }
        case ActionKind::Wait:
        // WayHome has weight 0 and Count has no weight, so neither is drawn; they share the wait
        // to keep the switch complete.
        case ActionKind::WayHome:
        case ActionKind::Count: {
            const int frames = between(30, 600);
            record(ActionKind::Wait, fmt::format("{} frames", frames));
            frames_.step(frames);
            break;
        }
    }
    frames_.step(between(0, kMostRestFrames));
}

void Monkey::press(ActionKind kind) {
    // A plain tap aims at something, a tap anywhere does not, and neither spends a draw on it;
    // only double taps and holds roll the dice here.
    const bool onSomething =
        kind == ActionKind::Tap || (kind != ActionKind::TapAnywhere && chance(kOnSomething));
    const Target on = target(onSomething);
    // Drawn for every kind, even when a line below replaces the result. For a double tap the
    // number is the gap between the taps, for the others how long the pointer stays down.
    int frames = chance(kQuickClick) ? 0 : 1;
    if (kind == ActionKind::DoubleTap) frames = between(2, 12);  // between the taps
    if (kind == ActionKind::Hold) frames = between(20, 180);
    record(kind, fmt::format("({:.0f},{:.0f}) {} frames {}", on.at.x, on.at.y, frames, on.path));
    if (kind == ActionKind::DoubleTap) {
        gestures_.doubleTap(on.at, frames);
    } else {
        gestures_.hold(on.at, frames);
    }
}

void Monkey::drag() {
    const Target from = target(chance(kOnSomething));
    const glm::vec2 to = anywhere();
    const int frames = between(3, 40);
    record(ActionKind::Drag, fmt::format("({:.0f},{:.0f}) to ({:.0f},{:.0f}) {} frames {}", from.at.x,
                                         from.at.y, to.x, to.y, frames, from.path));
    gestures_.drag(from.at, to, frames);
}

ActionKind Monkey::choose() {
    // The drawn index becomes the kind directly, so the weights must stay in the enum's order.
    // They need not add up to 100: they sum to 95 now, which gives a plain tap 40/95, about 42%.
    static std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
    return ActionKind(pick(dice_));
}

// Something that a tap would reach, or a point anywhere when asked for one or when nothing would take it.
Monkey::Target Monkey::target(bool onSomething) {
    if (onSomething) {
        std::vector<tools::SeenTappable> seen = tools::tappables();
        if (!seen.empty()) {
            // `between` includes both ends, hence the size less one; the check above keeps an
            // empty list from making the range 0 to -1.
            const tools::SeenTappable& one = seen[size_t(between(0, int(seen.size()) - 1))];
            return {one.middle, one.path};
        }
    }
    return {anywhere(), {}};
}

glm::vec2 Monkey::anywhere() {
    std::uniform_real_distribution<float> x(0.0f, Camera::kScreenSize.x - 1.0f);
    std::uniform_real_distribution<float> y(0.0f, Camera::kScreenSize.y - 1.0f);
    const float across = x(dice_);
    return {across, y(dice_)};
}

int Monkey::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(dice_);
}

bool Monkey::chance(double probability) {
    return std::bernoulli_distribution(probability)(dice_);
}

// Seconds to move the clock by. One jump in ten goes back, by a minute up to a day and a minute.
// The rest go forward: a fifth of them, 18% of all jumps, by one to three days, the others by a
// minute up to six hours and a minute.
double Monkey::clockJump() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    if (chance(kClockBack)) return -(kMinute + unit(dice_) * kDay);
    if (chance(kClockDays)) return kDay + unit(dice_) * 2 * kDay;
    return kMinute + unit(dice_) * 6 * kHour;
}

void Monkey::record(ActionKind kind, const std::string& what) {
    // The frame is the one at which the action begins, before any of its steps.
    journal_.recordAction(kind, fmt::format("frame {} {} {}", frames_.now(), kindName(kind), what));
}

}  // namespace qm::autoplay
