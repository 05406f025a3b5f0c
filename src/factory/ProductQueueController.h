#pragma once
// The queue popup of the selected machine: one tray per place of its production queue, the queued products'
// pictures on the trays from the head, the word for "free" in the others. The trigger "Collape" on its
// animator closes it.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

namespace qm {
class Animator;
}
class MachineController;

class ProductQueueController : public qm::Component {
  public:
    static inline qm::Handle<qm::Animator> animator;

    std::vector<qm::Handle<qm::Object>>
        arrayProductQueue;                               // the product pictures on the trays, in queue order
    std::vector<qm::Handle<qm::Object>> arrayFreeLabel;  // each place's word for "free", a label under it
    qm::Handle<MachineController> machineSelected;
    int countArrayProductQueue = 0;
    int count = 0;

    static constexpr const char* kLabelLayer = "ButtonBG1";

    void CreatProductInQueue();
    void Destroy();
    void awake() override;
    void start() override;
    void update() override;

  private:
    void showFreeWord(int place, bool free);
};
