#pragma once
// One day tile of the gift calendar, named by its day ("1" to "12"): the day, the reward it shows, a glow and
// a collect button while it is open and uncollected, and a mark once collected.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <array>
#include <cstdint>

namespace qm {
class Label;
}

class ItemDailyGift : public qm::Component {
  public:
    // What a day pays: diamonds, a booster (element of the shop's flags) or a power-up (its id).
    enum class Kind { Diamonds, Booster, PowerUp };
    struct Reward {
        Kind kind;
        std::int32_t value;
    };
    // The amounts the tiles show, element day - 1.
    static constexpr std::array<std::int32_t, 12> rewards{1, 1, 1, 2, 1, 1, 1, 4, 1, 1, 1, 8};

    qm::Handle<qm::Label> lbDay;
    qm::Handle<qm::Label> lbReward;
    qm::Handle<qm::Object> finish;
    qm::Handle<qm::Object> buttonGet;
    qm::Handle<qm::Object> glow;
    std::int32_t id = 0;

    // The reward of `day`; a day outside 2 to 12 pays one diamond.
    static Reward rewardOf(std::int32_t day);
    // The resource path of the picture that shows `day`'s reward.
    static const char* pictureOf(std::int32_t day);

    void SetData(bool isFinish);
    void ButtonGet();

    void awake() override;

  private:
    void findParts();
    static void grant(const Reward& reward);
};
