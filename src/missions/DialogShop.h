#pragma once
// The booster shop of the mission map, opened from the briefing: seventeen boosters at 2 or 3 diamonds, each
// a flag of `BoughtItem` (element id - 1) that the scenes read during the next mission. The flags are dropped
// each time the map makes the shop, so a booster helps only the mission started from this map.
//
// Each booster is bought at most once, and the Buy button acts only while the shop is open: a tap during the
// closing animation, or a second tap before the button hides, spends nothing.

#include <array>
#include <cstdint>
#include <string>

#include "shell/DialogAbs.h"

namespace qm {
class Label;
class Grid;
}  // namespace qm

class DialogShop : public DialogAbs {
  public:
    static constexpr std::int32_t kBoosters = 17;
    // The booster the store consults when a served customer got a weather gift.
    static constexpr std::int32_t kWeatherGifts = 17;
    // A sale with the weather gift pays half again; with the booster "Weather Gifts" a further half.
    static constexpr double kWeatherGiftRate = 1.5;
    static constexpr double kWeatherGiftBoosterRate = 0.5;
    static constexpr float kOpenSeconds = 0.3f;
    // The spent diamonds float up from the Buy button and vanish.
    static constexpr float kMarkerRise = 90.0f;
    static constexpr float kMarkerSeconds = 0.5f;

    static constexpr const char* kItemTemplate = "Briefing/ItemShop";
    static constexpr const char* kMarkerTemplate = "Briefing/SubDiamond";
    static constexpr const char* kRefusedLog = "Thieu tien roi";

    using Texts = std::array<std::string, kBoosters>;
    static const Texts en_name;
    static const Texts en_detail;
    static const Texts vi_detail;
    static constexpr std::array<std::int32_t, kBoosters> prices{2, 2, 2, 3, 3, 2, 2, 2, 2,
                                                                3, 3, 3, 3, 3, 3, 2, 2};

    // The selected booster, 1 to 17.
    static inline std::int32_t IdItem = 1;
    static inline std::array<bool, kBoosters> BoughtItem{};

    std::string SubDiamond = kMarkerTemplate;
    std::string ItemShop = kItemTemplate;
    // The details of the language in use, chosen when the shop opens.
    Texts detail = en_detail;
    qm::Handle<qm::Object> main;
    qm::Handle<qm::Object> bgBlack;
    qm::Handle<qm::Object> btBuy;
    std::int32_t price = 0;
    qm::Handle<qm::Grid> gridView;
    qm::Handle<qm::Label> lbDesciption;
    qm::Handle<qm::Label> lbPrice;
    qm::Handle<qm::Label> lbIconName;

    // Whether booster `id` (1 to 17) is bought for the next mission; false for any other id.
    static bool isBought(std::int32_t id);
    // What a served customer's `money` becomes with the weather gift (`weatherBonus`): half again, and with
    // the booster "Weather Gifts" a further half of the price. The store doubles it again for the power-up
    // that doubles payments, and truncates once at the end.
    static double WeatherGiftRate(bool weatherBonus);
    static std::int32_t WeatherGiftPayment(std::int32_t money, bool weatherBonus);
    static void ResetBoughtItem();

    void awake() override;
    void update() override;

    // Opens on booster 1 in the language in use; the callback is not used.
    void ShowDialog(CallBackShowDialog callback = {}) override;
    // Closes, then brings the briefing back; the callback is not used.
    void HideDialog(CallBackHideDialog callback = {}) override;
    void BuyButton();
    // Remakes the large copy of the selected cell beside the grid.
    void AddIconItem();

  private:
    void findParts();
    void makeCells();
    void showMarker();
    qm::Handle<qm::Object> cellNamed(std::int32_t id) const;

    bool found_ = false;
};
