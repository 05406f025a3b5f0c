#pragma once
// The result of a paid market research: when its job ends it draws the research's precision once and
// estimates, for each product of the mission's store, the requests still to come; shown in the town, it lists
// them largest first. Closed, it is kept under the HUD object for the rest of the mission and the HUD's
// Result button reopens it with the same numbers.

#include "town/ProductInforMaketResearchResult.h"
#include "town/TownResultPopup.h"

#include <array>
#include <functional>
#include <vector>

namespace qm {
class Label;
class UiSprite;
}  // namespace qm

class MaketResearchResultController : public TownResultPopup {
  public:
    static constexpr const char* kName = "MaketResearchResult";
    static constexpr int kScale = 1000;
    static constexpr int kTilesARow = 3;
    static constexpr int kDragFrom = 7;

    int precisionMin = 0;
    int precisionMax = 0;
    int precision = 0;
    std::vector<qm::Handle<qm::Object>> gridItem;
    std::vector<qm::Handle<qm::UiSprite>> listProductView;
    std::vector<qm::Handle<qm::Label>> listLabelProductView;
    std::array<qm::Handle<qm::Label>, 2> labelOther;
    std::vector<int> IDAllowViewProduct;
    std::vector<ProductInforMaketResearchResult> listProductInfor;
    int count = 0;
    // Lays the popup out for the number of grid rows shown, once they are chosen.
    std::function<void(int rows)> laidOut;

    static int DrawPrecision(int precisionMin, int precisionMax);
    // Draws the precision and makes the rows; the job's end calls it once.
    void Draw();
    void start() override;
    void update() override;
    // In the specialist's tutorial only the step that waits for it closes the popup, and moves the step on.
    void Close_Click() override;
    // The end of "InVisible": kept under the HUD.
    void Destroy();
    // Activated again by the HUD's Result button: shown with the same numbers.
    void onEnable() override;

  private:
    void fillTiles();
    // The hand on OK while the tutorial waits for the close.
    void ControlHelp();
    bool kept_ = false;
};
