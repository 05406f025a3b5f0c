/*
 * Keeps the process-wide list that each collider joins on construction and leaves on destruction,
 * and works out on demand whether a collider counts right now.
 */
#include "engine/Collider.h"

#include <algorithm>

#include "engine/Object.h"

namespace qm {
namespace {

std::vector<Collider*>& registry() {
    static std::vector<Collider*> instance;
    return instance;
}

// The walk starts at the object itself, so its own zero scale counts too.
bool squashed(const Object& object) {
    for (const Object* at = &object; at; at = at->parent().get()) {
        const glm::vec3& scale = at->localScale();
        if (scale.x == 0.0f || scale.y == 0.0f) return true;
    }
    return false;
}

}  // namespace

Collider::Collider() {
    registry().push_back(this);
}

Collider::~Collider() {
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<Collider*>& Collider::all() {
    return registry();
}

bool Collider::live() const {
    // Test the handle first: object() throws DeadHandle once the owner is gone.
    if (!enabled() || !objectHandle()) return false;
    const Object& owner = object();
    return owner.activeInHierarchy() && !owner.destroying() && !squashed(owner);
}

glm::vec2 Collider::toWorld(glm::vec2 local) const {
    return glm::vec2(object().localToWorld() * glm::vec4(local, 0.0f, 1.0f));
}

}  // namespace qm
