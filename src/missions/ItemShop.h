#pragma once
// One booster of the shop's grid, or the large copy of the selected one beside it. A cell shows the booster's
// picture, its price, a frame while selected and a tick once bought; a tap selects it.

#include <cstdint>

#include "engine/Component.h"

class DialogShop;

class ItemShop : public qm::Component {
  public:
    static constexpr const char* kPicturePrefix = "Briefing/Booster/Item";

    // This is the large copy "IconItem", not a grid cell.
    bool isIcon = false;
    std::int32_t Id = 0;
    std::int32_t Price = 0;
    bool isBought = false;
    qm::Handle<qm::Object> select;
    // The shop's body "Main", three levels up: cell, "Grid", "Scroll View", "Main" (for the copy: "Icon",
    // "BgRight", "Main").
    qm::Handle<qm::Object> dialogShopMain;

    // "Briefing/Booster/Item" and the id in two digits.
    static std::string pictureOf(std::int32_t id);

    void start() override;
    void update() override;

    void ButtonSelect();
    void AddItemInfo();
    void SetBuy();

  private:
    // Finds the shop's body, also before the first frame (the shop may open with boosters already bought).
    void findMain();
    qm::Handle<DialogShop> shop();
};
