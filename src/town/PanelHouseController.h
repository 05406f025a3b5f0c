#pragma once
// The village's panel of house buttons: which houses wait to be interviewed (the first one is talking),
// which may not be chosen again in this research, the scene to go back to, and leaving the village.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

namespace qm {
class UiSprite;
}

class PanelHouseController : public qm::Component {
  public:
    static constexpr const char* kTown = "Town";
    static constexpr const char* kWorkerTemplate = "VilageResearch/Worker";

    static inline std::vector<int> listIDHouseSelected;
    static inline std::vector<int> listDenyClick;
    static inline std::vector<qm::SpritePtr> listSpriteSelect;
    static inline std::vector<qm::SpritePtr> listSpriteNomal;
    static inline int iDFirst = 0;
    static inline bool isUpdate = false;
    static inline std::string nameScreenPre;

    std::vector<qm::Handle<qm::UiSprite>> arrayHouse;
    int count = 0;

    void start() override;
    void update() override;
    void Close_Click();
    void BackButton();

  private:
    void leave();
};
