#pragma once
// What the HUD and its popups ask of the parts of the game beside them (the mission map, the briefing's
// power-ups, the result, the checklist, the farm, the store, the town and the factory). Each is a slot that
// the owning part fills when it starts up; an empty slot means that part is not there, and the frame then
// does what the game does without it (no power-up bought, no farm panel to close, the map loaded plainly).

#include <functional>
#include <string>
#include <utility>

class FrameNeighbours {
  public:
    // The power-ups bought for the mission in play.
    struct PowerUps {
        bool MoreMoney = false;
        bool MoreTime = false;
        bool DoubleMoney = false;
        bool PriceDrop = false;
        bool CustomerIncrease = false;
        bool FillRateMeter = false;
    };

    static inline std::function<PowerUps()> powerUps;
    // The result dialog opens (it also sets the end flag).
    static inline std::function<void()> showResult;
    // The in-mission checklist opens.
    static inline std::function<void()> showTask;
    // The power-up and booster flags are cleared (quitting the mission).
    static inline std::function<void()> resetAllItem;
    // The map loads and reopens the same mission's briefing.
    static inline std::function<void()> showTryAgain;
    // The store's owed bonus customers.
    static inline std::function<void(int)> setBonusCustomer;
    // The farm has a ripe or sick cell.
    static inline std::function<bool()> farmNeedsWarning;
    // The farm's open cell panel closes.
    static inline std::function<void()> closeFarmPanel;
    // One tap reported to the farm tutorial.
    static inline std::function<void()> farmTutorialTap;
    // The scene the village research returns to.
    static inline std::function<void(const std::string&)> setReturnScene;
    // The lucky wheel is spinning; and its next spin made free.
    static inline std::function<bool()> lotterySpinning;
    static inline std::function<void()> freeNextSpin;
    // The factory's ring and production-queue popups collapse.
    static inline std::function<void()> collapseFactoryPopups;
    // The town tutorial runs, and its shared step counter.
    static inline std::function<bool()> townTutorialRuns;
    static inline std::function<int()> tutorialStep;
    static inline std::function<void(int)> setTutorialStep;

    // Asks a slot, or gives `otherwise` when it is empty.
    template <class Slot, class Value>
    static auto ask(const Slot& slot, Value otherwise) {
        return slot ? slot() : otherwise;
    }
    template <class Slot, class... Args>
    static void tell(const Slot& slot, Args&&... args) {
        if (slot) slot(std::forward<Args>(args)...);
    }

    // Empties every slot (tests).
    static void reset();
};
