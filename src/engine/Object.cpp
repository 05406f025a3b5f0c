/*
 * Builds, moves and frees the objects of the scene tree. create gives an object its slot and order
 * and reports it to Lifecycle, whose lists the searches then read. World matrices are worked out
 * when asked for: a move marks the tree below as dirty, and localToWorld brings it up to date.
 * Activity flows from parent to children, with Lifecycle told of each real change. destroy only
 * marks and queues; release frees the memory.
 */
#include "engine/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/Lifecycle.h"

namespace qm {

Handle<Object> Object::create(std::string name, Handle<Object> parent) {
    auto* made = new Object();
    // The slot comes first because handle() is made from the id, and the name is set before
    // created, which files the object under it.
    made->id_ = objectSlots().add(made);
    made->order_ = Lifecycle::nextOrder();
    made->name_ = std::move(name);
    Lifecycle::created(*made);
    if (Object* above = parent.get()) {
        made->parent_ = parent;
        above->children_.push_back(made->handle());
        made->layer_ = above->layer_;
        made->activeInHierarchy_ = above->activeInHierarchy_;
    }
    return made->handle();
}

void Object::release(Object& object) {
    // Each child takes itself out of this list as it goes, so walk a copy.
    for (auto kid : std::vector<Handle<Object>>(object.children_))
        if (Object* next = kid.get()) release(*next);
    if (Object* above = object.parent_.get()) {
        auto& list = above->children_;
        list.erase(std::remove(list.begin(), list.end(), object.handle()), list.end());
    }
    delete &object;
}

Object::~Object() {
    for (auto& component : components_) componentSlots().remove(component->id_);
    components_.clear();
    objectSlots().remove(id_);
}

// The first part matches an object anywhere in the tree, not only a root. For "A/B/C" each active
// A is asked for "B/C"; if that fails, the next A is tried.
Handle<Object> Object::find(std::string_view name) {
    auto slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    for (const auto& handle : Lifecycle::allNamed(first)) {
        Object* found = handle.get();
        if (!found || !found->activeInHierarchy_ || found->destroying_) continue;
        if (slash == std::string_view::npos) return handle;
        Handle<Object> below = found->child(name.substr(slash + 1));
        if (Object* target = below.get(); target && target->activeInHierarchy_) return below;
    }
    return {};
}

Handle<Object> Object::findWithTag(std::string_view tag) {
    for (const auto& handle : Lifecycle::allTagged(tag)) {
        Object* found = handle.get();
        if (found && found->activeInHierarchy_ && !found->destroying_) return handle;
    }
    return {};
}

std::vector<Handle<Object>> Object::findAllWithTag(std::string_view tag) {
    std::vector<Handle<Object>> result;
    for (const auto& handle : Lifecycle::allTagged(tag)) {
        Object* found = handle.get();
        if (found && found->activeInHierarchy_ && !found->destroying_) result.push_back(handle);
    }
    return result;
}

std::vector<Handle<Object>> Object::roots() {
    std::vector<Handle<Object>> result;
    for (const auto& handle : Lifecycle::allObjects()) {
        Object* found = handle.get();
        if (found && !found->parent_) result.push_back(handle);
    }
    return result;
}

void Object::setName(std::string name) {
    if (name == name_) return;
    std::string before = std::move(name_);
    name_ = std::move(name);
    Lifecycle::named(*this, before);
}

void Object::setTag(std::string tag) {
    if (tag == tag_) return;
    std::string before = std::move(tag_);
    tag_ = std::move(tag);
    Lifecycle::tagged(*this, before);
}

void Object::setLayer(int layer) {
    layer_ = layer;
    for (auto& kid : children_)
        if (Object* next = kid.get()) next->setLayer(layer);
}

std::string Object::path() const {
    std::vector<const std::string*> names{&name_};
    for (const Object* at = parent_.get(); at; at = at->parent_.get()) names.push_back(&at->name_);
    std::string result;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (name != names.rbegin()) result += '/';
        result += **name;
    }
    return result;
}

Handle<Object> Object::root() const {
    const Object* at = this;
    while (const Object* above = at->parent_.get()) at = above;
    return at->handle();
}

void Object::setParent(Handle<Object> parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    // Checked before anything changes, so the throw leaves the tree as it was.
    for (const Object* at = parent.get(); at; at = at->parent_.get())
        if (at == this) throw std::logic_error("an object cannot be moved under itself: " + path());
    // Both are read while the old parent still applies; after the move they would come out
    // relative to the new one.
    glm::mat4 world = localToWorld();
    glm::vec3 lossy = lossyScale();
    if (Object* above = parent_.get()) {
        auto& list = above->children_;
        list.erase(std::remove(list.begin(), list.end(), handle()), list.end());
    }
    parent_ = parent;
    Object* above = parent.get();
    if (above) above->children_.push_back(handle());
    if (keepWorldPlacement) {
        glm::mat4 local = above ? glm::inverse(above->localToWorld()) * world : world;
        position_ = glm::vec3(local[3]);
        glm::vec3 parentScale = above ? above->lossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent of 2 becomes 3; a parent scale of 0 gives 0 instead of a
        // division by zero.
        scale_ = glm::vec3(parentScale.x ? lossy.x / parentScale.x : 0.0f,
                           parentScale.y ? lossy.y / parentScale.y : 0.0f,
                           parentScale.z ? lossy.z / parentScale.z : 0.0f);
        // Only the turn about z is carried over, read from where the x axis points: (0, 1) gives
        // 90 degrees. Turns about x and y are set to zero.
        float turn = glm::degrees(std::atan2(local[0][1], local[0][0]));
        euler_ = glm::vec3(0.0f, 0.0f, turn);
    }
    markMoved();
    refreshActive(above ? above->activeInHierarchy_ : true);
}

int Object::siblingIndex() const {
    const Object* above = parent_.get();
    if (!above) return 0;
    auto at = std::find(above->children_.begin(), above->children_.end(), handle());
    return static_cast<int>(at - above->children_.begin());
}

void Object::setSiblingIndex(int index) {
    Object* above = parent_.get();
    if (!above) return;
    auto& list = above->children_;
    list.erase(std::remove(list.begin(), list.end(), handle()), list.end());
    // Clamped to the list without this object: of 4 siblings 3 remain, so 9 becomes 3, the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, handle());
}

Handle<Object> Object::child(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& kid : children_) {
        const Object* found = kid.get();
        if (!found || found->name_ != first) continue;
        if (slash == std::string_view::npos) return kid;
        // Siblings may share a name: when the rest of the path is not found under one, the next is
        // tried.
        if (auto below = found->child(nameOrPath.substr(slash + 1))) return below;
    }
    return {};
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Object* above = parent_.get();
    refreshActive(above ? above->activeInHierarchy_ : true);
}

void Object::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this object only through this flag, so without a change the tree below
    // needs no visit. setActive under an inactive parent ends here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        Lifecycle::activated(*this);
    } else {
        Lifecycle::deactivated(*this);
    }
    // The callbacks above may add or move children, hence the copy. They may also change this
    // object's activity, so the flag is read afresh for each child.
    for (auto kid : std::vector<Handle<Object>>(children_))
        if (Object* next = kid.get()) next->refreshActive(activeInHierarchy_);
}

// Setting what is already there moves nothing, so the tree below (a whole HUD, say) keeps its placement.
void Object::setLocalPosition(const glm::vec3& position) {
    if (position == position_) return;
    position_ = position;
    markMoved();
}

void Object::setLocalScale(const glm::vec3& scale) {
    if (scale == scale_) return;
    scale_ = scale;
    markMoved();
}

void Object::setLocalEuler(const glm::vec3& degrees) {
    if (degrees == euler_) return;
    euler_ = degrees;
    markMoved();
}

glm::vec3 Object::position() const {
    return glm::vec3(localToWorld()[3]);
}

void Object::setPosition(const glm::vec3& world) {
    const Object* above = parent_.get();
    // Undoes the parent's matrix: with an unscaled, unturned parent at x 10, world x 12 becomes
    // local 2.
    setLocalPosition(above ? glm::vec3(glm::inverse(above->localToWorld()) * glm::vec4(world, 1.0f)) : world);
}

glm::vec3 Object::lossyScale() const {
    glm::vec3 result = scale_;
    for (const Object* at = parent_.get(); at; at = at->parent_.get()) result *= at->scale_;
    return result;
}

const glm::mat4& Object::localToWorld() const {
    const Object* above = parent_.get();
    if (above) above->localToWorld();
    if (!worldDirty_) return world_;
    glm::mat4 local = glm::translate(glm::mat4(1.0f), position_);
    // Each call multiplies on the right, so a point is scaled first, then turned about x, y and z,
    // then moved.
    if (euler_.z != 0.0f) local = glm::rotate(local, glm::radians(euler_.z), glm::vec3(0, 0, 1));
    if (euler_.y != 0.0f) local = glm::rotate(local, glm::radians(euler_.y), glm::vec3(0, 1, 0));
    if (euler_.x != 0.0f) local = glm::rotate(local, glm::radians(euler_.x), glm::vec3(1, 0, 0));
    local = glm::scale(local, scale_);
    world_ = above ? above->world_ * local : local;
    worldDirty_ = false;
    return world_;
}

// Refreshes the matrix first, because markMoved counts nothing while the dirty flag is set. From
// version 1, a read, a move and a read give 2, and the next move gives 3; without the refresh that
// move would go unnoticed.
uint64_t Object::transformVersion() const {
    localToWorld();
    return version_;
}

void Object::markMoved() {
    // A dirty object has no clean ones below it, since localToWorld refreshes parents before
    // children; so the walk can stop here.
    if (worldDirty_) return;
    worldDirty_ = true;
    ++version_;
    for (auto& kid : children_)
        if (Object* next = kid.get()) next->markMoved();
}

void Object::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.object_ = handle();
    added.id_ = componentSlots().add(&added);
    added.order_ = Lifecycle::nextOrder();
    components_.push_back(std::move(component));
    // Comes last, because it may run awake at once, which may use the component's object, handle
    // and place in the list.
    Lifecycle::added(added);
}

// Marks the whole tree now, so tag searches skip it for the rest of the frame, but queues just the
// top. A second call, or one on a marked descendant, returns early.
void Object::destroy() {
    if (destroying_) return;
    std::vector<Object*> pending{this};
    while (!pending.empty()) {
        Object* at = pending.back();
        pending.pop_back();
        at->destroying_ = true;
        for (auto& kid : at->children_)
            if (Object* next = kid.get()) pending.push_back(next);
    }
    Lifecycle::queueDestroy(*this);
}

// The flag sits on the root, so an object later moved under another root follows that one's flag.
void Object::keepAcrossLoads() {
    Object& top = *root();
    top.kept_ = true;
}

bool Object::kept() const {
    return root()->kept_;
}

}  // namespace qm
