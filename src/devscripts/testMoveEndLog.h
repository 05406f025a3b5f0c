#pragma once
// A developer's movement check: `FinishMove`, bound to the end of a movement, logs "end move".

#include "engine/Component.h"

class testMoveEndLog : public qm::Component {
  public:
    void FinishMove();
};
