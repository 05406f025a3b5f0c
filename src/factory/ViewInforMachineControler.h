#pragma once
// The machine info card shown while a machine button of the slot ring is held: the type's name, the level it
// would be placed at, and the products it makes, grey where that level is too low.

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>
#include <vector>

class ViewInforMachineControler : public qm::Component {
  public:
    qm::Handle<qm::Object> lbnameMachine;
    qm::Handle<qm::Object> lblevelMachine;
    std::vector<qm::Handle<qm::Object>> arrayProduct;  // the product icons
    int iDMachine = 0;                                 // type index, type id - 1
    int levelMachine = 1;
    std::string name;
    std::string level;
    int count = 0;

    void start() override;

  private:
    void layOut(int products);
};
