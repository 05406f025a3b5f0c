#pragma once
// The store tutorial of the store scene: the script "Shop/TextGuide<n>" played step by step. The store's
// staff panel reports the player's actions to it; mission 2 goes on in the town and comes back, mission 4
// goes on in the farm, the others end here.

#include "frame/GuideScript.h"

class GuideShopScript : public GuideScript {
  public:
    static constexpr const char* kName = "GuideShopController";

    // The step that the store guide `guide` shows, or -1 when it does not run.
    static int step(const qm::Handle<GuideShopScript>& guide);

  protected:
    std::string scriptPath(int mission) const override;
    bool runsHere() const override;
    bool hasTutorial(int mission) const override;
    int homeScene() const override;
    void lineUp(int& countClick) const override;
    bool leave(int old) override;
};
