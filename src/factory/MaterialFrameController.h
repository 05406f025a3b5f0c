#pragma once
// The material frame shown while a product button of a machine ring is held: the product's name and, for
// each material, the quantity needed beside the stock, the stock in red when it is short.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>
#include <vector>

class MaterialFrameController : public qm::Component {
  public:
    std::vector<qm::Handle<qm::Object>> MaterialIcon;
    // Label 0 the name, then need and stock of each material.
    std::vector<qm::Handle<qm::Object>> laBelMaterial;
    std::vector<int> listIDMaterialTemp;
    std::string nameProduct;

    void start() override;
};
