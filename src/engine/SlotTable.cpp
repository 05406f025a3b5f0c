/*
 * Hands out slots, the last freed first, and ignores the removal of an id that no longer matches.
 */
#include "engine/SlotTable.h"

namespace qm {

SlotTable::Id SlotTable::add(void* target) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.target = target;
    // Raised on each use, so ids of the slot's previous target stop matching; on wrap-around 0 is
    // skipped, as find rejects it.
    if (++slot.generation == 0) slot.generation = 1;
    ++live_;
    return {index, slot.generation};
}

void SlotTable::remove(Id id) {
    if (!find(id)) return;
    slots_[id.index].target = nullptr;
    free_.push_back(id.index);
    --live_;
}

}  // namespace qm
