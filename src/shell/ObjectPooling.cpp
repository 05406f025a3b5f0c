/*
 * Keeps a shared list of live copies and hands them out by a flag on each one. Spawn takes a copy
 * whose flag is clear or else instantiates the template; SelfSpawn sets the flag and places the
 * object, and SelfRemove clears it and moves the object away. Neither switches the object off, so
 * a free copy differs only in its flag and position.
 */
#include "shell/ObjectPooling.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"

#include <algorithm>
#include <stdexcept>

void ObjectPooling::awake() {
    if (!_pool) _pool.emplace();
    _pool->push_back(handleAs<ObjectPooling>());
    _isActive = false;
}

void ObjectPooling::onDestroy() {
    if (!_pool) return;
    const qm::Handle<ObjectPooling> self = handleAs<ObjectPooling>();
    // Entries whose object is already gone are dropped together with this one.
    std::erase_if(*_pool, [&self](const qm::Handle<ObjectPooling>& copy) { return copy == self || !copy; });
    // An emptied list becomes no list again, the state in which FindAvailableObject returns at
    // once.
    if (_pool->empty()) _pool.reset();
}

qm::Handle<ObjectPooling> ObjectPooling::FindAvailableObject() {
    if (!_pool) return {};
    const auto free = std::find_if(_pool->begin(), _pool->end(), [](const qm::Handle<ObjectPooling>& copy) {
        return copy && !copy->_isActive;
    });
    return free != _pool->end() ? *free : qm::Handle<ObjectPooling>();
}

qm::Handle<qm::Object> ObjectPooling::Spawn(const glm::vec3& position, const glm::vec3& euler) {
    if (qm::Handle<ObjectPooling> free = FindAvailableObject()) {
        free->SelfSpawn(position, euler);
        return free->objectHandle();
    }
    if (copyTemplate.empty()) throw std::logic_error("the object pool has no template to make copies from");
    qm::Handle<qm::Object> made = qm::Templates::instantiate(copyTemplate);
    qm::Handle<ObjectPooling> copy = made->get<ObjectPooling>();
    // A template without the component still pools: the copy joins as it gets one.
    if (!copy) copy = made->add<ObjectPooling>();
    // awake clears _isActive, so it has to run before this call; in the other order a placed copy
    // would count as free.
    copy->SelfSpawn(position, euler);
    qm::log::info("Warning: Instantiate new Object!");
    qm::log::info("Total Object Count: {}", _pool ? _pool->size() : 0);
    return made;
}

void ObjectPooling::Remove(qm::Object& copy) {
    qm::Handle<ObjectPooling> pooled = copy.get<ObjectPooling>();
    if (!pooled) throw std::invalid_argument("\"" + copy.path() + "\" is no copy of the object pool");
    pooled->SelfRemove();
}

void ObjectPooling::SelfSpawn(const glm::vec3& position, const glm::vec3& euler) {
    _isActive = true;
    object().setPosition(position);
    object().setLocalEuler(euler);
}

void ObjectPooling::SelfRemove() {
    _isActive = false;
    object().setPosition(HIDDEN_POSITION);
}
