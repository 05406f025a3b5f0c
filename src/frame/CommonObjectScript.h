#pragma once
// The HUD of the mission scenes. Here: the state of the mission in play that every scene and many dialogs
// read and write directly — money, days, weekday, stocks, and the popup, end and tutorial flags.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <array>
#include <cstdint>

class AudioControl;

class CommonObjectScript : public qm::Component {
  public:
    // Index of the HUD's scene buttons.
    enum class Button : std::int32_t { Farm = 0, Factory = 1, Shop = 2, City = 3, Store = 4, Result = 5 };

    // Materials are the farm's goods 1 to 9, products the factory's goods 7 to 22: two separate id spaces.
    static constexpr int kFirstMaterial = 1;
    static constexpr int kMaterialCount = 9;
    static constexpr int kFirstProduct = 7;
    static constexpr int kProductCount = 16;

    static inline std::int32_t dollar = 0;
    static inline float maxTimeOfMission = 0;  // days left, whole values
    static inline std::int32_t idDay = 0;      // 1 Monday to 7 Sunday
    static inline std::int32_t indexGuide = 0;
    static inline bool isGuide = false;
    static inline bool isChangedDollar = false;
    static inline std::int32_t rewardCustomerRate = 0;
    static inline std::array<std::int32_t, kMaterialCount> arrayMaterials{};  // index = material id - 1
    static inline std::array<std::int32_t, kProductCount> arrayProducts{};    // index = product id - 7
    static inline bool isEndGame = false;
    static inline bool isLeavedFarm = false;
    static inline bool isViewPoppup = false;
    static inline bool isViewComplete = false;
    static inline qm::Handle<AudioControl> audioControl;

    // The stock of material `id` (1 to 9) or product `id` (7 to 22); an id outside its range throws.
    static std::int32_t& material(int id);
    static std::int32_t& product(int id);
};
