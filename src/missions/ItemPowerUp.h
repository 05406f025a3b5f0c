#pragma once
// One power-up cell of the briefing's right panel: its picture, a frame while selected and a mark once
// bought. On a purchase a diamond marker with the price floats off the cell.

#include <cstdint>
#include <string>

#include "engine/Component.h"

class ItemPowerUp : public qm::Component {
  public:
    static constexpr const char* kMarkerTemplate = "Briefing/SubDiamond";
    static constexpr float kMarkerRise = 60.0f;
    static constexpr float kMarkerSeconds = 0.5f;

    std::string SubDiamond = kMarkerTemplate;
    // The power-up, 1 to 6, set by the scene.
    std::int32_t Id = 0;
    // The price paid, shown on the marker.
    std::int32_t Price = 0;
    // Never cleared on a cell: the map makes its cells afresh.
    bool isBought = false;
    qm::Handle<qm::Object> select;

    void awake() override;
    void update() override;

    void ButtonSelect();
    // Marks the cell bought and raises its power-up's flag.
    void SetBuy();
    // Shows the cell as bought when its flag is already raised.
    void CheckItemBuy();

  private:
    // The panel's Buy button: the cell's grandparent's child "Buy".
    qm::Handle<qm::Object> buyButton() const;
    void showMarker();
};
