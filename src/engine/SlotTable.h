#pragma once
// Generation-checked slots: each live object or component has an index and a generation, and a handle that
// remembers both finds its target only while that target lives. Freed slots are reused with a new generation.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm {

class SlotTable {
  public:
    struct Id {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0 never names a live slot
    };

    Id add(void* target);
    void remove(Id id);
    void* find(Id id) const {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.target : nullptr;
    }
    size_t live() const { return live_; }

  private:
    struct Slot {
        void* target = nullptr;
        uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

// The two tables of the process: one game runs per process. Inline, since every handle follow reads one.
inline SlotTable objectSlotTable;
inline SlotTable componentSlotTable;
inline SlotTable& objectSlots() {
    return objectSlotTable;
}
inline SlotTable& componentSlots() {
    return componentSlotTable;
}

}  // namespace qm
