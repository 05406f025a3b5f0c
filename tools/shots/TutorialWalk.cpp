#include "shots/TutorialWalk.h"

#include <cstdio>
#include <functional>
#include <optional>

#include "common/GameLink.h"
#include "common/Screen.h"
#include "common/ToolError.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "frame/CommonObjectScript.h"
#include "frame/PanelHelpController.h"
#include "frame/TutorialMarks.h"
#include "shots/Tour.h"
#include "ui/UiSprite.h"

namespace qm::shots {
namespace {

constexpr const char* kNewItemsClose = "CommonObject/NewItemsPopup/Main/Close";
constexpr float kHoldSeconds = 1.2f;
constexpr int kSettleFrames = 30;
constexpr int kStillMoves = 6;   // moves with nothing to do before the walk gives up
constexpr float kReach = 28.0f;  // a target is at least 56 px about the hand's point

void collect(const Handle<Object>& at, const std::function<void(const Handle<Object>&)>& visit) {
    if (!at || !at->activeInHierarchy()) return;
    visit(at);
    for (const auto& kid : at->children()) collect(kid, visit);
}

Handle<Object> speechTapArea() {
    auto panel = TutorialMarks::speech();
    if (!panel) return {};
    Handle<Object> found;
    collect(panel->objectHandle(), [&](const Handle<Object>& at) {
        auto area = at->get<Collider>();
        if (!found && area && area->isActiveAndEnabled()) found = at;
    });
    return found;
}

// What the player sees of the tutorial: the screen, the line and where the hand is.
std::string moment() {
    std::string seen = Tour::signature();
    if (auto panel = TutorialMarks::speech()) seen += "#" + panel->textView;
    if (auto hand = TutorialMarks::visibleHand()) {
        const glm::vec2 at = tools::screenPoint(*hand);
        seen += "@" + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
    }
    return seen;
}

// The point a press on `object` takes, or where it shows when something lies over it (a tutorial's cover).
glm::vec2 pointFor(const Object& object) {
    try {
        return tools::pressPoint(object);
    } catch (const tools::ToolError&) {
        return tools::screenPoint(object);
    }
}

}  // namespace

int TutorialWalk::walk(Tour& tour, const std::string& name) {
    const int before = tour.saved();
    std::string last;
    std::string picture;
    int number = 0;
    int still = 0;
    // Where the bubble of the last line lay, and in which picture: the target that the line leads to should
    // not lie under it.
    std::optional<glm::vec4> lastBubble;
    std::string lastLine;
    for (int move = 0; move < kMostMoves && CommonObjectScript::isGuide && still < kStillMoves &&
                       !tools::GameLink::shownScene().empty();
         ++move) {
        tour.game().run(kSettleFrames);
        if (const std::string now = moment(); now != last) {
            last = now;
            char file[256];
            std::snprintf(file, sizeof file, "%s-%02d", name.c_str(), ++number);
            picture = file;
            tour.shot(picture, true);
        }
        if (auto panel = TutorialMarks::speech(); panel && panel->shown() && panel->backGroundLabel) {
            // The tap area covers nine tenths of the bubble.
            if ((lastBubble = tools::pressRect(panel->backGroundLabel->object())))
                *lastBubble +=
                    glm::vec4(-lastBubble->z, -lastBubble->w, 2 * lastBubble->z, 2 * lastBubble->w) *
                    (1.0f / 0.9f - 1.0f) * 0.5f;
            lastLine = picture;
        }
        if (auto hand = TutorialMarks::visibleHand()) {
            const glm::vec2 at = tools::screenPoint(*hand);
            if (lastBubble && at.x + kReach > lastBubble->x &&
                at.x - kReach < lastBubble->x + lastBubble->z && at.y + kReach > lastBubble->y &&
                at.y - kReach < lastBubble->y + lastBubble->w)
                std::printf(
                    "quillmoor-shots: in %s the speech bubble lies over the next target (%.0f, %.0f)\n",
                    lastLine.c_str(), at.x, at.y);
            lastBubble.reset();
            if (hand->name() == std::string(TutorialMarks::kHoldHand))
                tour.holdAt(at, kHoldSeconds);
            else
                tour.tapAt(at);
            still = 0;
        } else if (auto area = speechTapArea()) {
            tour.tapAt(pointFor(*area));
            still = 0;
        } else if (auto close = Object::find(kNewItemsClose)) {
            tour.tapAt(pointFor(*close));
            still = 0;
        } else {
            ++still;
        }
    }
    return tour.saved() - before;
}

}  // namespace qm::shots
