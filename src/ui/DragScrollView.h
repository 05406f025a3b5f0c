#pragma once
// Lets a press on a child of a scroll view (a row, a button in a row) drag the list as well, by handing the
// press to the nearest scroll view above it.

#include "engine/Component.h"

namespace qm {

class DragScrollView : public Component {
  public:
    void onPointerDown() override;
};

}  // namespace qm
