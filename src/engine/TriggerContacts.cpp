#include "engine/TriggerContacts.h"

#include <set>
#include <tuple>
#include <vector>

#include "engine/Collider.h"
#include "engine/Lifecycle.h"
#include "engine/Object.h"

namespace qm {
namespace {

// A pair by the components' handles, so that a reused slot with a new generation is a new pair. The collider
// of the older object comes first, and is told first.
struct Pair {
    Handle<Component> first;
    Handle<Component> second;
    bool operator<(const Pair& other) const {
        auto key = [](const Pair& pair) {
            return std::tuple(pair.first.id().index, pair.first.id().generation, pair.second.id().index,
                              pair.second.id().generation);
        };
        return key(*this) < key(other);
    }
};

Pair makePair(const Collider& a, const Collider& b) {
    Handle<Component> left = a.handle();
    Handle<Component> right = b.handle();
    if (b.object().order() < a.object().order()) std::swap(left, right);
    return {left, right};
}

std::set<Pair>& touching() {
    static std::set<Pair> instance;
    return instance;
}

void tell(const Handle<Component>& receiver, const Handle<Component>& other) {
    Component* self = receiver.get();
    if (!self) return;
    Handle<Object> owner = self->objectHandle();
    Object* object = owner.get();
    if (!object) return;
    std::vector<Handle<Component>> receivers;
    for (const auto& component : object->components()) receivers.push_back(component->handle());
    for (auto& handle : receivers) {
        Component* component = handle.get();
        if (!component || !component->isActiveAndEnabled()) continue;
        Collider* target = dynamic_cast<Collider*>(other.get());
        if (!target) return;  // the other side was destroyed by an earlier handler
        Lifecycle::guard(object, "onTriggerEnter", [&] { component->onTriggerEnter(*target); });
    }
}

}  // namespace

void TriggerContacts::reset() {
    touching().clear();
}

void TriggerContacts::step() {
    struct Live {
        Collider* collider;
        Shape shape;
    };
    // Most frames have no live trigger (buttons are colliders, triggers are few): then no shape is placed.
    bool anyTrigger = false;
    for (Collider* collider : Collider::all())
        if (collider->isTrigger() && collider->live()) {
            anyTrigger = true;
            break;
        }
    if (!anyTrigger) {
        touching().clear();
        return;
    }
    std::vector<Live> live;
    for (Collider* collider : Collider::all())
        if (collider->live()) live.push_back({collider, collider->worldShape()});

    // Each trigger against every other collider; a pair of triggers is tested once.
    std::set<Pair> now;
    std::vector<Pair> begun;
    for (size_t i = 0; i < live.size(); ++i) {
        if (!live[i].collider->isTrigger()) continue;
        for (size_t j = 0; j < live.size(); ++j) {
            if (j == i || (j < i && live[j].collider->isTrigger())) continue;
            Collider& a = *live[i].collider;
            Collider& b = *live[j].collider;
            if (&a.object() == &b.object() || !live[i].shape.overlaps(live[j].shape)) continue;
            Pair pair = makePair(a, b);
            if (now.insert(pair).second && !touching().count(pair)) begun.push_back(pair);
        }
    }
    touching() = std::move(now);
    // Told after the test, so that what a handler moves or destroys does not change this frame's pairs.
    for (const Pair& pair : begun) {
        tell(pair.first, pair.second);
        tell(pair.second, pair.first);
    }
}

}  // namespace qm
