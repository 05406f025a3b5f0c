#pragma once
// A scene object: a name, a tag, a layer, a place in the hierarchy, a transform and its components. Objects
// are reached through handles; `destroy` takes effect at the end of the frame. An object whose root is kept
// survives scene loads.

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {

class Object {
  public:
    // Makes an object under `parent` (a root when empty). Inside a build scope its components wake when the
    // scope ends.
    static Handle<Object> create(std::string name, Handle<Object> parent = {});

    // The active object with this name, oldest first; "A/B" finds B under an active A.
    static Handle<Object> find(std::string_view name);
    // The oldest active object with this tag.
    static Handle<Object> findWithTag(std::string_view tag);
    static std::vector<Handle<Object>> findAllWithTag(std::string_view tag);
    // Every root object, in creation order.
    static std::vector<Handle<Object>> roots();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    Handle<Object> handle() const { return Handle<Object>(id_); }
    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    int layer() const { return layer_; }
    // Sets the layer of this object and of everything under it.
    void setLayer(int layer);
    // "Root/Child/Name".
    std::string path() const;

    // Hierarchy.
    Handle<Object> parent() const { return parent_; }
    Handle<Object> root() const;
    // Moves the object under `parent` (a root when empty), keeping its local placement, or its world
    // placement.
    void setParent(Handle<Object> parent, bool keepWorldPlacement = false);
    const std::vector<Handle<Object>>& children() const { return children_; }
    // A direct child by name, or a descendant by a path "A/B"; inactive ones count.
    Handle<Object> child(std::string_view nameOrPath) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);

    // Activity.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // Transform, y up. Rotation is Euler angles in degrees; pictures turn about z.
    const glm::vec3& localPosition() const { return position_; }
    void setLocalPosition(const glm::vec3& position);
    const glm::vec3& localScale() const { return scale_; }
    void setLocalScale(const glm::vec3& scale);
    const glm::vec3& localEuler() const { return euler_; }
    void setLocalEuler(const glm::vec3& degrees);
    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::vec3 lossyScale() const;
    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    // Bumped whenever this object's world placement may have changed.
    uint64_t transformVersion() const;

    // Components.
    template <class T, class... Args>
    Handle<T> add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = made.get();
        attach(std::move(made));
        return Handle<T>(static_cast<Component*>(raw)->handle().id());
    }
    template <class T>
    Handle<T> get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return Handle<T>(component->handle().id());
        return {};
    }
    template <class T>
    Handle<T> getInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        collect<T>(found, includeInactive, true);
        return found.empty() ? Handle<T>() : found.front();
    }
    template <class T>
    std::vector<Handle<T>> getAllInChildren(bool includeInactive = false) const {
        std::vector<Handle<T>> found;
        collect<T>(found, includeInactive, false);
        return found;
    }
    template <class T>
    Handle<T> getInParent() const {
        for (const Object* at = this; at; at = at->parent_.get())
            if (auto found = at->get<T>()) return found;
        return {};
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Life.
    void destroy();
    bool destroying() const { return destroying_; }
    // Marks this object's root to survive scene loads.
    void keepAcrossLoads();
    bool kept() const;
    uint64_t order() const { return order_; }

    // Frees a destroyed object at once. Only the lifecycle calls this, at the end of a frame.
    static void release(Object& object);

  private:
    friend class Lifecycle;
    friend struct LifecycleAccess;
    Object() = default;

    void attach(std::unique_ptr<Component> component);
    template <class T>
    void collect(std::vector<Handle<T>>& found, bool includeInactive, bool firstOnly) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& component : components_)
            if (dynamic_cast<T*>(component.get())) {
                found.push_back(Handle<T>(component->handle().id()));
                if (firstOnly) return;
            }
        for (const auto& kid : children_) {
            if (firstOnly && !found.empty()) return;
            if (Object* next = kid.get()) next->collect<T>(found, includeInactive, firstOnly);
        }
    }
    void markMoved();
    void refreshActive(bool parentActive);

    SlotTable::Id id_;
    uint64_t order_ = 0;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    Handle<Object> parent_;
    std::vector<Handle<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool kept_ = false;
    glm::vec3 position_{0.0f};
    glm::vec3 scale_{1.0f};
    glm::vec3 euler_{0.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    mutable uint64_t version_ = 1;
};

}  // namespace qm
