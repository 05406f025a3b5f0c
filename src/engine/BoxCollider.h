#pragma once
// A rectangle collider: a size in the object's local units around the offset; it turns and scales with the
// object.

#include "engine/Collider.h"

namespace qm {

class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(glm::vec2 size, glm::vec2 offset = glm::vec2(0.0f)) : size_(size) {
        setOffset(offset);
    }

    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size) { size_ = size; }

    Shape worldShape() const override;

  private:
    glm::vec2 size_{1.0f};
};

}  // namespace qm
