#pragma once
// What the HUD asks of the parts beside it that are still being written: the mission result and the
// in-mission checklist (both opened by the HUD), the store's owed bonus customers (a power-up bought for the
// mission) and the farm tutorial's tap count. Each is a slot that the owning part fills when it starts up; an
// empty slot means that part is not there, and the frame then does what the game does without it (the end
// flag set in place of the result, no checklist, no bonus customers, no tutorial tap counted). Everything
// else the HUD calls directly.

#include <functional>
#include <utility>

class FrameNeighbours {
  public:
    // The result dialog opens (it also sets the end flag).
    static inline std::function<void()> showResult;
    // The in-mission checklist opens.
    static inline std::function<void()> showTask;
    // The store's owed bonus customers.
    static inline std::function<void(int)> setBonusCustomer;
    // One tap reported to the farm tutorial.
    static inline std::function<void()> farmTutorialTap;

    // Calls a slot, or nothing when it is empty.
    template <class Slot, class... Args>
    static void tell(const Slot& slot, Args&&... args) {
        if (slot) slot(std::forward<Args>(args)...);
    }

    // Empties every slot (tests).
    static void reset();
};
