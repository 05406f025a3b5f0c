#pragma once
// The dollar exchange of the HUD: when a purchase is short of dollars it offers the fewest diamonds whose 200
// dollars each cover the shortfall. OK trades once per opening, if the player has the diamonds; OK, Cancel,
// the back key, the end of the mission, the finish-now question and the return from the background close it.
// The day clock stands still while it is up.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <array>
#include <cstdint>

class AudioControl;
class CommonObjectScript;
namespace qm {
class Label;
}

class PanelChangeDolarController : public qm::Component {
  public:
    static constexpr int kDollarsADiamond = 200;

    qm::Handle<CommonObjectScript> commonObject;
    // 0 title, 1 question, 2 OK caption, 3 Cancel caption, 4 dollars offered, 5 diamonds asked.
    std::array<qm::Handle<qm::Label>, 6> arrayLabel;
    int coinNeed = 0;
    int diamondChange = 0;
    int coinAdd = 0;
    qm::Handle<AudioControl> audioControl;

    // The fewest diamonds that cover a shortfall of `dollars` (at least one).
    static int diamondsFor(int dollars);

    void OKButton_Click();
    void CancelButton_Click();
    void DestroyGameObj();
    void AddCommonObject(int dollars, int diamonds);

    void onEnable() override;
    void start() override;
    void update() override;
    void onApplicationResume() override;

  private:
    bool acted_ = false;
    bool closing_ = false;
    std::int64_t openedFrame_ = -1;
};
