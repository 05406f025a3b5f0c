/*
 * Answers where things are by matching object paths against the tappable things on the screen, and
 * falls back on the cameras for an object that takes no taps. The tappable things are read once a
 * frame and shared by all the lookups.
 */
#include "Sight.h"

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace qm::autoplay {
namespace {

// What takes a tap, read once a frame: nothing changes between two steps of the game, and the players
// look many times a move.
const std::vector<tools::SeenTappable>& seen() {
    // Starts at -1 so that a first look in frame 0 also reads the screen.
    static std::int64_t frame = -1;
    static std::vector<tools::SeenTappable> cached;
    if (frame != Time::frame()) {
        frame = Time::frame();
        cached = tools::tappables();
    }
    return cached;
}

bool onScreen(glm::vec2 at) {
    return at.x >= 0 && at.y >= 0 && at.x < Camera::kScreenSize.x && at.y < Camera::kScreenSize.y;
}

}  // namespace

// The object's own path is tried before its children's. The slash added for the children keeps
// "Menu/Play" from matching "Menu/PlayAll".
std::optional<glm::vec2> Sight::pointOf(const Object& object) {
    const std::string path = object.path();
    for (const auto& one : seen())
        if (one.path == path) return one.middle;
    // What takes its presses may be one of its children.
    for (const auto& one : seen())
        if (one.path.rfind(path + "/", 0) == 0) return one.middle;
    return projected(object);
}

std::optional<glm::vec2> Sight::projected(const Object& object) {
    auto cameras = Camera::all();
    // Goes from the last camera to the first. The first active one that sees the object's layer
    // decides alone: if the point is off the screen there, no other camera is asked.
    for (auto at = cameras.rbegin(); at != cameras.rend(); ++at) {
        if (!(*at)->isActiveAndEnabled() || !(*at)->sees(object.layer())) continue;
        const glm::vec2 point = (*at)->worldToScreen(object.position());
        if (onScreen(point)) return point;
        return std::nullopt;
    }
    return std::nullopt;
}

Handle<Object> Sight::shown(std::string_view tail) {
    for (const Handle<Object>& found : tools::objectsAt(tail)) {
        const Object* object = found.get();
        bool squashed = false;
        // A zero scale on any ancestor flattens the object as well, so the whole chain of parents
        // is checked.
        for (const Object* at = object; at && !squashed; at = at->parent().get())
            squashed = at->localScale().x == 0.0f || at->localScale().y == 0.0f;
        if (!squashed) return found;
    }
    return {};
}

std::vector<tools::SeenTappable> Sight::tappable(std::string_view tail) {
    std::vector<tools::SeenTappable> found;
    for (const auto& one : seen())
        if (tools::pathEndsWith(one.path, tail)) found.push_back(one);
    return found;
}

std::optional<tools::SeenTappable> Sight::firstTappable(std::initializer_list<std::string_view> tails) {
    // The order of `tails` outranks the order on the screen: a later tail counts only when nothing
    // matches the earlier ones.
    for (std::string_view tail : tails)
        for (const auto& one : seen())
            if (tools::pathEndsWith(one.path, tail)) return one;
    return std::nullopt;
}

}  // namespace qm::autoplay
