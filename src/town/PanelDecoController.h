#pragma once
// The town's six decoration regions, each shown at level 1 or 2 by the player's progress: centerBottom,
// leftTop, center, rightTop, leftBottom, rightBottom, which follow the staff house, lucky wheel, market
// research, technology, advertising and supermarket thresholds.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <array>

class PanelDecoController : public qm::Component {
  public:
    static constexpr int kRegions = 6;
    static constexpr std::array<int, kRegions> kThreshold{3, 8, 12, 16, 19, 22};

    std::array<qm::Handle<qm::Object>, kRegions> levelOne;
    std::array<qm::Handle<qm::Object>, kRegions> levelTwo;

    void start() override;
    void SetVisiblePanel(int curentLevel);
    void SetPanel(bool centerBottomView, bool leftTopView, bool centerView, bool rightTopView,
                  bool leftBottomView, bool rightBottomView);
};
