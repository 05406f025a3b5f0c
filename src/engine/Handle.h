#pragma once
// A safe reference to an object or a component: false once its target is destroyed, and an exception when it
// is followed then. Anything that outlives a frame holds one of these, never a pointer.

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/SlotTable.h"

namespace qm {

class Object;
class Component;

// Thrown when a handle whose target is gone is followed.
class DeadHandle : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    explicit Handle(SlotTable::Id id) : id_(id) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : id_(other.id()) {}

    T* get() const {
        void* target = table().find(id_);
        if (!target) return nullptr;
        if constexpr (isObject()) {
            return static_cast<T*>(static_cast<Object*>(target));
        } else {
            return static_cast<T*>(static_cast<Component*>(target));
        }
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) throw DeadHandle(std::string("followed a handle to a destroyed ") + kind());
        return *target;
    }

    // The same target seen as a derived type, or an empty handle when it is not one.
    template <class U>
    Handle<U> as() const {
        T* target = get();
        if (!target || !dynamic_cast<U*>(target)) return {};
        return Handle<U>(id_);
    }

    SlotTable::Id id() const { return id_; }
    bool operator==(const Handle& other) const {
        return id_.index == other.id_.index && id_.generation == other.id_.generation;
    }
    void reset() { id_ = {}; }

  private:
    // Asked only inside member functions, so that a handle can be declared with an incomplete type.
    static constexpr bool isObject() { return std::is_base_of_v<Object, T>; }
    static SlotTable& table() { return isObject() ? objectSlots() : componentSlots(); }
    static const char* kind() { return isObject() ? "object" : "component"; }

    SlotTable::Id id_;
};

}  // namespace qm
