/*
 * Works out what a player could see and press, from the engine's live objects. Labels are gathered
 * from two kinds of component, bitmap-font ones made of glyph sprites and widget ones, and both
 * end as screen rectangles in pixels. Presses are checked against the engine's own picker and
 * input, so the answers agree with what a real press would reach. Nothing is cached: each call
 * walks the objects again and describes the current moment.
 */
#include "common/Screen.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "bitmaptext/Label.h"
#include "common/ToolError.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/Object.h"
#include "engine/PressPicker.h"
#include "engine/SpriteRenderer.h"
#include "ui/Label.h"

namespace qm::tools {
namespace {

// As the corner is at zero, the width and height here also serve as the right and bottom edges.
constexpr glm::vec4 kScreen{0.0f, 0.0f, Camera::kScreenSize.x, Camera::kScreenSize.y};

// Touching an edge is not enough: a rectangle at x -20 with width 20 ends at 0 and counts as off
// the screen. Empty rectangles never count.
bool onScreen(const glm::vec4& rect) {
    return rect.z > 0 && rect.w > 0 && rect.x < kScreen.z && rect.y < kScreen.w && rect.x + rect.z > 0 &&
           rect.y + rect.w > 0;
}

// A zero scale on any ancestor flattens the object too, so the whole chain of parents is walked.
bool squashed(const Object& object) {
    for (const Object* at = &object; at; at = at->parent().get())
        if (at->localScale().x == 0.0f || at->localScale().y == 0.0f) return true;
    return false;
}

// The camera drawn last that sees `layer`.
const Camera* cameraFor(int layer) {
    auto cameras = Camera::all();
    for (auto at = cameras.rbegin(); at != cameras.rend(); ++at)
        if ((*at)->isActiveAndEnabled() && (*at)->sees(layer)) return *at;
    return nullptr;
}

// Takes the first live collider in component order; a collider that is not live does not hide a
// later one that is.
Collider* liveCollider(const Object& object) {
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->live())
            return collider;
    return nullptr;
}

nlohmann::ordered_json rectJson(const glm::vec4& rect) {
    // Rounds to a tenth of a pixel, so 12.34 becomes 12.3.
    auto rounded = [](float value) { return std::round(value * 10.0f) / 10.0f; };
    return {rounded(rect.x), rounded(rect.y), rounded(rect.z), rounded(rect.w)};
}

glm::vec2 middle(const glm::vec4& rect) {
    return {rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f};
}

// The screen rectangle round every glyph sprite of a bitmap-font label.
std::optional<glm::vec4> glyphRect(const Object& object, const Camera& camera) {
    // The bounds start inside out, so that the first corner replaces both of them.
    glm::vec2 low(1e30f), high(-1e30f);
    bool any = false;
    for (const auto& glyph : object.getAllInChildren<SpriteRenderer>()) {
        // Unlike the screen rectangles, this one holds two opposite corners, not a corner and a
        // size. Taking the minimum and maximum after projection gives the right box even if an
        // axis flips on the way to the screen.
        glm::vec4 local = glyph->localRect();
        const glm::mat4& toWorld = glyph->object().localToWorld();
        for (glm::vec2 corner : {glm::vec2(local.x, local.y), glm::vec2(local.z, local.w)}) {
            glm::vec2 at = camera.worldToScreen(glm::vec3(toWorld * glm::vec4(corner, 0.0f, 1.0f)));
            low = glm::min(low, at);
            high = glm::max(high, at);
            any = true;
        }
    }
    // Without a glyph the bounds are still inside out and mean nothing.
    if (!any) return std::nullopt;
    return glm::vec4(low, high - low);
}

}  // namespace

bool pathEndsWith(std::string_view path, std::string_view tail) {
    // An empty tail matches nothing, where ends_with alone would match every path.
    if (tail.empty() || !path.ends_with(tail)) return false;
    // The tail must begin at a whole path part: "Play" fits "Menu/Play" but not "Menu/AutoPlay",
    // where the character before it is "o". Equal lengths are tested first, which keeps the index
    // from running below zero.
    return path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/';
}

std::vector<Handle<Object>> objectsAt(std::string_view tail) {
    std::vector<Handle<Object>> found;
    for (const auto& handle : Lifecycle::allObjects()) {
        const Object* object = handle.get();
        if (object && object->activeInHierarchy() && !object->destroying() &&
            pathEndsWith(object->path(), tail))
            found.push_back(handle);
    }
    return found;
}

std::vector<SeenLabel> visibleLabels() {
    std::vector<SeenLabel> seen;
    for (const auto& handle : Lifecycle::allObjects()) {
        const Object* object = handle.get();
        if (!object || !object->activeInHierarchy() || object->destroying()) continue;
        // An object with a bitmap-font label is settled in this branch, even when it turns out not
        // to show, and is never looked at as a widget label.
        if (auto glyphs = object->get<Tolvan::Label>()) {
            const Camera* camera = cameraFor(object->layer());
            if (!camera || glyphs->text.empty() || squashed(*object)) continue;
            if (auto rect = glyphRect(*object, *camera); rect && onScreen(*rect))
                seen.push_back({object->path(), glyphs->text, *rect});
            continue;
        }
        auto label = object->get<Label>();
        if (!label || !label->isActiveAndEnabled() || label->text().empty()) continue;
        // Uses the final alpha, so a label that cannot be seen is left out though it is active and
        // has text.
        if (label->finalAlpha() <= 0.0f || squashed(*object)) continue;
        const Camera* camera = cameraFor(object->layer());
        if (!camera) continue;
        glm::vec4 rect = label->screenRect(camera->view());
        if (onScreen(rect)) seen.push_back({object->path(), label->text(), rect});
    }
    return seen;
}

std::vector<SeenTappable> tappables() {
    std::vector<SeenTappable> seen;
    for (Collider* collider : PressPicker::pickable()) {
        glm::vec4 rect = PressPicker::screenRect(*collider);
        if (!onScreen(rect)) continue;
        glm::vec2 at = middle(rect);
        // Only the middle is tested: a button half covered by another still counts while its
        // middle is free, and one covered just there is left out.
        if (PressPicker::colliderAt(at) != collider) continue;
        seen.push_back({collider->object().path(), rect, at});
    }
    return seen;
}

glm::vec2 pressPoint(const Object& object) {
    glm::vec2 at;
    // A live collider decides the point even when the object also has a widget.
    if (Collider* collider = liveCollider(object)) {
        at = middle(PressPicker::screenRect(*collider));
    } else if (auto widget = object.get<Widget>()) {
        const Camera* camera = cameraFor(object.layer());
        if (!camera) throw ToolError(fmt::format("no camera shows \"{}\"", object.path()));
        at = middle(widget->screenRect(camera->view()));
    } else {
        throw ToolError(fmt::format("\"{}\" has no collider that takes presses", object.path()));
    }
    // Asks the input who would really get the press. It must be this very object: a parent, a
    // child or a cover taking it is an error, so a script cannot press the wrong thing unnoticed.
    Handle<Object> taker = Input::pressTarget(at);
    if (!(taker == object.handle())) {
        throw ToolError(fmt::format("a press at ({:.1f}, {:.1f}) on \"{}\" would go to {}", at.x, at.y,
                                    object.path(), taker ? "\"" + taker->path() + "\"" : "nothing"));
    }
    return at;
}

std::optional<glm::vec4> pressRect(const Object& object) {
    if (Collider* collider = liveCollider(object)) return PressPicker::screenRect(*collider);
    return std::nullopt;
}

// This is the object's origin, not the middle of its picture, and it may lie outside the screen,
// as no bounds are checked.
glm::vec2 screenPoint(const Object& object) {
    const Camera* camera = cameraFor(object.layer());
    if (!camera) throw ToolError(fmt::format("no camera shows \"{}\"", object.path()));
    return camera->worldToScreen(object.position());
}

std::string dumpJson(const std::string& scene) {
    nlohmann::ordered_json labels = nlohmann::ordered_json::array();
    for (const auto& label : visibleLabels())
        labels.push_back({{"path", label.path}, {"text", label.text}, {"rect", rectJson(label.rect)}});
    nlohmann::ordered_json tappable = nlohmann::ordered_json::array();
    for (const auto& item : tappables())
        tappable.push_back({{"path", item.path}, {"rect", rectJson(item.rect)}});
    nlohmann::ordered_json out{{"scene", scene}, {"labels", labels}, {"tappable", tappable}};
    // The indent of -1 keeps everything on one line, and the replace handler puts a substitute
    // character for invalid UTF-8 in a label or path, where the default would throw.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace qm::tools
