#pragma once
// Base of the shapes that take pointer presses and make trigger contacts. A collider's shape is set in its
// object's local space and follows the object's transform. A dialog's backdrop takes every press simply by
// carrying a box that covers the screen above everything under it.

#include <glm/glm.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/Shape.h"

namespace qm {

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    // A trigger reports contacts (onTriggerEnter) with every collider it begins to overlap.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger) { trigger_ = trigger; }
    // Where the shape's centre sits in the object's local space.
    glm::vec2 offset() const { return offset_; }
    void setOffset(glm::vec2 offset) { offset_ = offset; }

    // The outline in world space, as the object's transform places it now.
    virtual Shape worldShape() const = 0;
    bool contains(glm::vec2 world) const { return worldShape().contains(world); }
    bool overlaps(const Collider& other) const { return worldShape().overlaps(other.worldShape()); }

    // Enabled, on an active object that is not being destroyed, and with no object up the parent chain
    // squashed to scale 0 on x or y: only such a collider takes presses or makes contacts.
    bool live() const;

    // Every collider in existence, in no particular order.
    static const std::vector<Collider*>& all();

  protected:
    // Local point → world point through the object's transform.
    glm::vec2 toWorld(glm::vec2 local) const;

  private:
    glm::vec2 offset_{0.0f};
    bool trigger_ = false;
};

}  // namespace qm
