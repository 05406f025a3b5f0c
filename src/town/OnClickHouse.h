#pragma once
// One house of the village: a tap chooses it for an interview (once per research) and shows its chosen
// picture, the one of "VilageResearch/House/" named like its normal picture.

#include "engine/Component.h"
#include "engine/Sprite.h"

class OnClickHouse : public qm::Component {
  public:
    static constexpr const char* kSelected = "VilageResearch/House/";

    int iDHouse = 0;
    qm::SpritePtr tempTextture;
    bool isClick = true;

    void start() override { isClick = true; }
    // During the village tutorial a hand points at the house whose turn it is.
    void update() override;
    void OnClick();

  private:
    // The village tutorial's turn of this house; true while the tutorial runs and it is not this house's.
    bool helpRefuses() const;
};
