#pragma once
// The shelf of the store scene: sixteen places, one per product, each shown while that product is in stock,
// with as many goods on it as the stock fills (up to the place's picture count) and the stock as a number.

#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Label;
class UiSprite;
}  // namespace qm

class ShowItemScript : public qm::Component {
  public:
    static constexpr int kProducts = 16;
    static constexpr int kMostGoods = 9;
    // Goods drawn on a full place, per product.
    static constexpr std::array<int, kProducts> counterImg{6, 9, 6, 6, 1, 1, 1, 1, 9, 6, 9, 6, 6, 1, 6, 9};

    std::array<qm::Handle<qm::Object>, kProducts> cakes;
    std::array<qm::Handle<qm::Label>, kProducts> couters;
    // Per place, its goods pictures in filling order.
    std::array<std::array<qm::Handle<qm::UiSprite>, kMostGoods>, kProducts> imgs;

    void lateUpdate() override;
};
