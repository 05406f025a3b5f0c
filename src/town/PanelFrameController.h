#pragma once
// The talk frames over the village houses: the product found by each finished talk, and the dots of the
// talk under way.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

#include <vector>

class FrameController;

class PanelFrameController : public qm::Component {
  public:
    static inline std::vector<int> iDFinishTalk;
    static inline std::vector<int> iDProductResearch;
    static inline int iDtalKing = -1;
    static inline bool isUpdate = false;

    std::vector<qm::Handle<FrameController>> arrayFrameResult;

    void start() override;
    void update() override;
};
