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
    void OnClick();
};
