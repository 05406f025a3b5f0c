#include "Sight.h"

#include "engine/Camera.h"
#include "engine/Object.h"

namespace qm::autoplay {
namespace {

bool onScreen(glm::vec2 at) {
    return at.x >= 0 && at.y >= 0 && at.x < Camera::kScreenSize.x && at.y < Camera::kScreenSize.y;
}

}  // namespace

std::optional<glm::vec2> Sight::pointOf(const Object& object) {
    const std::string path = object.path();
    // Objects of the same path (two machines of a kind) are told apart by where they stand.
    if (tools::objectsAt(path).size() > 1) return projected(object);
    const auto seen = tools::tappables();
    for (const auto& one : seen)
        if (one.path == path) return one.middle;
    // What takes its presses may be one of its children.
    for (const auto& one : seen)
        if (one.path.rfind(path + "/", 0) == 0) return one.middle;
    return projected(object);
}

std::optional<glm::vec2> Sight::projected(const Object& object) {
    auto cameras = Camera::all();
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
        for (const Object* at = object; at && !squashed; at = at->parent().get())
            squashed = at->localScale().x == 0.0f || at->localScale().y == 0.0f;
        if (!squashed) return found;
    }
    return {};
}

std::vector<tools::SeenTappable> Sight::tappable(std::string_view tail) {
    std::vector<tools::SeenTappable> found;
    for (auto& seen : tools::tappables())
        if (tools::pathEndsWith(seen.path, tail)) found.push_back(std::move(seen));
    return found;
}

std::optional<tools::SeenTappable> Sight::firstTappable(std::initializer_list<std::string_view> tails) {
    const auto seen = tools::tappables();
    for (std::string_view tail : tails)
        for (const auto& one : seen)
            if (tools::pathEndsWith(one.path, tail)) return one;
    return std::nullopt;
}

}  // namespace qm::autoplay
