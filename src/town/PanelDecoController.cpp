/*
 * Chooses between two decorations for each of six town regions. At start
 * MissionControl::max_mission becomes six flags in SetVisiblePanel, and SetPanel shows one object
 * of each pair and hides the other.
 */
#include "town/PanelDecoController.h"

#include "engine/Object.h"
#include "missions/MissionControl.h"

void PanelDecoController::start() {
    SetVisiblePanel(MissionControl::max_mission);
}

void PanelDecoController::SetVisiblePanel(int curentLevel) {
    std::array<bool, kRegions> first{};
    // The threshold itself still counts as level one: at curentLevel 12 regions 0 and 1 show level
    // two, regions 2 to 5 level one.
    for (int region = 0; region < kRegions; ++region)
        first[static_cast<std::size_t>(region)] = curentLevel <= kThreshold[static_cast<std::size_t>(region)];
    SetPanel(first[0], first[1], first[2], first[3], first[4], first[5]);
}

void PanelDecoController::SetPanel(bool centerBottomView, bool leftTopView, bool centerView,
                                   bool rightTopView, bool leftBottomView, bool rightBottomView) {
    const std::array<bool, kRegions> view{centerBottomView, leftTopView,    centerView,
                                          rightTopView,     leftBottomView, rightBottomView};
    for (std::size_t region = 0; region < view.size(); ++region) {
        if (levelOne[region]) levelOne[region]->setActive(view[region]);
        if (levelTwo[region]) levelTwo[region]->setActive(!view[region]);
    }
}
