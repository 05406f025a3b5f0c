#pragma once
// An alternative machine label that nothing in the game makes: it shows the selected machine's name and the
// time its product still needs, on UI labels placed over the machine. Its time counts 30 seconds as one day.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace qm {
class Label;
}

class PanelTextMachineController : public qm::Component {
  public:
    static constexpr float kWorldToUi = 3.6f;

    qm::Handle<qm::Label> nameMachine;
    qm::Handle<qm::Label> timeProduct;
    std::string textTimeProductHour;
    std::string textTimeProductDay;
    float timesLeft = 0.0f;
    int dayLeft = 0;
    int hourLeft = 0;

    void start() override;
    void update() override;
};
