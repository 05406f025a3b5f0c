#pragma once
// The falling materials of a queued product: "-" and the quantity beside each material's picture.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

class FontTextMaterialFall : public qm::Component {
  public:
    std::vector<qm::Handle<qm::Object>> labelCountMaterial;
    std::vector<qm::Handle<qm::Object>> MaterialIcon;
    std::vector<int> listIDMaterialTemp;

    void start() override;
    void Destroy();
};
