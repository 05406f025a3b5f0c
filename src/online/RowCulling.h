#pragma once
// A list row that switches its children off while it lies outside the visible band (world height strictly
// between -1.5 and 1.5 UI camera units), and on again when it comes back; children change only on a change.

#include "engine/Component.h"

class RowCulling : public qm::Component {
  public:
    static constexpr float kBand = 1.5f;
    bool isVisible = false;
    bool objVisible = true;

  protected:
    void cull();
};
