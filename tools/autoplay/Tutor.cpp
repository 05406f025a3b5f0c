#include "Tutor.h"

#include <string_view>

#include "Sight.h"
#include "engine/Object.h"

namespace qm::autoplay {
namespace {

// The tutorial's pointers by the tail of their path. The farm and store tutorials hang theirs under the
// holder "Circle", the factory's and the town's under what they point at. A hand's fingertip (its pivot)
// stands on what is to be touched; a circle without a hand only shows what the speech is about, and the
// speech panel wants the tap.
constexpr std::string_view kHolds[] = {"HandTapHelp"};
constexpr std::string_view kHands[] = {"Circle/Hand", "HandHelp"};
constexpr std::string_view kPanel = "PanelHelp";
constexpr std::string_view kNewItemsClose = "NewItemsPopup/Main/Close";

std::optional<Tutor::Move> at(std::string_view tail, int frames) {
    const Handle<Object> found = Sight::shown(tail);
    if (!found) return std::nullopt;
    const auto point = Sight::pointOf(*found);
    if (!point) return std::nullopt;
    return Tutor::Move{*point, frames, std::string(frames > 1 ? "hold " : "tap ") + found->path()};
}

}  // namespace

std::optional<Tutor::Move> Tutor::press(const std::string& tail) {
    const auto found = Sight::firstTappable({tail});
    if (!found) return std::nullopt;
    return Move{found->middle, 1, "tap " + found->path};
}

std::optional<Tutor::Move> Tutor::pressShown(const std::string& tail) {
    return at(tail, 1);
}

std::optional<Tutor::Move> Tutor::next() {
    // The new-things popup lies over everything, a tutorial's hand included: it goes first.
    if (auto close = Sight::firstTappable({kNewItemsClose}))
        return Move{close->middle, 1, "tap " + close->path};
    for (std::string_view hold : kHolds)
        if (auto move = at(hold, kHoldFrames)) return move;
    for (std::string_view hand : kHands)
        if (auto move = at(hand, 1)) return move;
    if (auto panel = Sight::firstTappable({kPanel})) return Move{panel->middle, 1, "tap " + panel->path};
    // The panel's collider may sit on one of its children.
    const auto seen = tools::tappables();
    for (const auto& one : seen)
        if (one.path.find(std::string(kPanel) + "/") != std::string::npos)
            return Move{one.middle, 1, "tap " + one.path};
    return std::nullopt;
}

}  // namespace qm::autoplay
