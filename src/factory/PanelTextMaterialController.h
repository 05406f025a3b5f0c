#pragma once
// What the alternative material panels share (nothing in the game makes them): over the selected machine,
// the product pressed last with the quantity needed and the stock of each material it has a label for.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

namespace qm {
class Label;
}

class PanelTextMaterialController : public qm::Component {
  public:
    static constexpr float kWorldToUi = 3.6f;

    qm::Handle<qm::Label> nameProduct;
    // One label a material the panel shows.
    std::vector<qm::Handle<qm::Label>> countProducts;

    void start() override;
};
