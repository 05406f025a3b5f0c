#pragma once
// Falling diamonds: a burst of diamond particles with a number, and its sound, for a diamond speed-up. It
// changes no balance; its own animation ends it.

#include "engine/Component.h"
#include "engine/Handle.h"

class AudioControl;
namespace qm {
class Label;
}

class DiamondEffectScript : public qm::Component {
  public:
    qm::Handle<qm::Label> Label;
    qm::Handle<AudioControl> audioControl;

    void setValueDiamond(int value, int sortingLayerID);
    void Destroy();

    void start() override;
};
