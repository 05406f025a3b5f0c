#pragma once
// A pool of copies of one template that registers itself: each copy adds itself to the pool when it is made
// and leaves it when it is destroyed. A free copy waits far out of sight; spawning places the first free
// one, or makes a new copy when none is free. Copies end with their scene, never by the pool.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace qm {
class Object;
}  // namespace qm

class ObjectPooling : public qm::Component {
  public:
    // Where free copies wait, outside anything a camera shows.
    static inline const glm::vec3 HIDDEN_POSITION{-1000.0f, -1000.0f, -1000.0f};
    // Resource path of the template new copies are made from; whoever uses the pool sets it.
    static inline std::string copyTemplate;
    // Every live copy, in the order they were made; none while no copy exists.
    static inline std::optional<std::vector<qm::Handle<ObjectPooling>>> _pool;

    void awake() override;
    void onDestroy() override;

    // The first copy that is not in use, or none.
    static qm::Handle<ObjectPooling> FindAvailableObject();
    // Places a free copy at `position`, turned to `euler` (degrees), making a new one when none is free.
    static qm::Handle<qm::Object> Spawn(const glm::vec3& position, const glm::vec3& euler);
    // Frees `copy` (an object that carries the pool's component).
    static void Remove(qm::Object& copy);

    void SelfSpawn(const glm::vec3& position, const glm::vec3& euler);
    void SelfRemove();
    bool isActive() const { return _isActive; }

  private:
    bool _isActive = false;
};
