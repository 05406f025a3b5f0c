#pragma once
// The farm tutorial of the farm scene (on "GuideFarmController"): the script "Farm/XMLFile/TextGuide<n>"
// played step by step. The farm's cell panel and the HUD report the player's actions to it; its last step
// hands over to the factory or the town, or ends the mission's tutorial.

#include "frame/GuideScript.h"

class GuideFarmScript : public GuideScript {
  public:
    static constexpr const char* kName = "GuideFarmController";

    float countTimeShow = 0.0f;

    // The guide of the farm scene shown now, if any.
    static qm::Handle<GuideFarmScript> find();
    // The step that the guide shows, or -1 when no farm guide runs.
    static int step();
    // One action of the HUD (its storage or task button, closing the storage or the checklist) reported to
    // the farm guide.
    static void hudAction();

  protected:
    std::string scriptPath(int mission) const override;
    bool runsHere() const override;
    bool hasTutorial(int mission) const override;
    int homeScene() const override;
    void lineUp(int& countClick) const override;
    bool leave(int old) override;
    void markersMade() override;
    void handMade() override;
    void markerTime() override;

  private:
    bool delayedStep() const;
};
