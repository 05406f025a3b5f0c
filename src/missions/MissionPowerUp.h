#pragma once
// The six power-ups bought for the next mission, as flags that the HUD applies at mission start and the store
// and the farm read during play. Power-up n (1 to 6) is the n-th flag. Only the map's reset clears them, so a
// power-up bought in a briefing that is then closed stays for whichever mission starts next.

#include <array>
#include <cstdint>

class MissionPowerUp {
  public:
    static constexpr std::int32_t kMoreMoney = 1;
    static constexpr std::int32_t kMoreTime = 2;
    static constexpr std::int32_t kDoubleMoney = 3;
    static constexpr std::int32_t kPriceDrop = 4;
    static constexpr std::int32_t kCustomerIncrease = 5;
    static constexpr std::int32_t kFillRateMeter = 6;
    static constexpr std::int32_t kCount = 6;
    // Diamonds, element id - 1.
    static constexpr std::array<std::int32_t, kCount> kPrices{7, 5, 7, 5, 7, 7};

    static inline bool MoreMoney = false;
    static inline bool MoreTime = false;
    static inline bool DoubleMoney = false;
    static inline bool PriceDrop = false;
    static inline bool CustomerIncrease = false;
    static inline bool FillRateMeter = false;

    MissionPowerUp() = delete;

    // The flag of power-up `id`, or null for an id outside 1 to 6.
    static bool* flag(std::int32_t id);
    static bool isBought(std::int32_t id);
    // The price of power-up `id`; 0 for an id outside 1 to 6, which nothing can buy.
    static std::int32_t priceOf(std::int32_t id);
    // The text key of its description, empty for an id outside 1 to 6.
    static const char* descriptionKey(std::int32_t id);

    static void Reset();
};
