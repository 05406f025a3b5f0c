#pragma once
// The supermarket popup: one tile per product of the mission's supermarket list, each selling one unit per
// tap at its market price (15 % off with the booster) straight into the product stock.

#include "town/TownPopup.h"

#include "engine/Handle.h"
#include "engine/Sprite.h"

#include <functional>
#include <memory>
#include <vector>

class ContainerItemProductController;
class ProductInfomation;
namespace qm {
class Label;
class Object;
}  // namespace qm

class MaketController : public TownPopup {
  public:
    static constexpr int kBoosterDiscount = 15;
    static constexpr float kDiscount = 0.85f;

    static inline std::vector<qm::SpritePtr> listSpriteProduct;

    std::vector<qm::Handle<ContainerItemProductController>> listContainerItemProduct;
    qm::Handle<qm::Label> labelTop;
    qm::Handle<qm::Object> panelFrame;  // where bought products fly from their tile to the storage button
    std::vector<std::shared_ptr<ProductInfomation>> listProductInformation;
    int count = 0;
    // Lays the popup out for the number of tiles shown, once they are filled.
    std::function<void(int tiles)> laidOut;

    // The charged price of a product of market price `price`.
    static int chargedPrice(int price, bool booster);
    void start() override;
};
