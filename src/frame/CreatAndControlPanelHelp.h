#pragma once
// The factory, town and village-research tutorials. Each is a small step machine, one per mission, over one
// shared step: this scene component makes the speech panel, shows the mission's lines at the right steps and
// moves the step on when the player taps the panel. The scenes' own objects read the same step to point at
// what to touch and move it on when the player does it; whichever reaches the last step ends the tutorial.
//
// The step starts again at 0 whenever one of the three scenes starts, when a mission is started from its
// briefing and when the result's try-again replays it.

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Object;
}
class PanelHelpController;

class CreatAndControlPanelHelp : public qm::Component {
  public:
    static constexpr const char* kPanelTemplate = "Common/PanelHelp";
    static constexpr const char* kHand = "HandHelp";
    static constexpr const char* kHandTemplate = "Help/HandHelp";
    static constexpr const char* kNewItemsClose = "CommonObject/NewItemsPopup/Main/Close";
    static constexpr float kNewItemsHandY = -20.0f;
    // A pointer's size on a UI screen (1 px a unit) for its natural size on the floor (100 px a unit).
    static constexpr float kUiPointerScale = 100.0f;

    std::string panelHelpTemplate = kPanelTemplate;
    qm::Handle<qm::Object> panelHelpClone;
    bool isUpdate = false;
    // The shared step. Read it freely; move it with `setStep`, so that the listeners hear of it.
    static int countClickHelpPanel;
    // World points that the scene's tutorial points at in its steps (the town's buildings); a line's bubble
    // keeps off them.
    static inline std::vector<glm::vec3> spotsAhead;
    static constexpr float kSpotReach = 60.0f;  // px about a spot that the bubble keeps off

    // Moves the shared step; on a change every listener's action runs at once (one that moves the step
    // again is heard in turn).
    static void setStep(int step);
    // `action` runs after each change of the step while `listener` lives, until `unlistenStep`.
    static void listenStep(qm::Handle<qm::Component> listener, std::function<void()> action);
    static void unlistenStep(qm::Handle<qm::Component> listener);

    void CreatPanel(const std::string& side);
    // Shows the panel with the scene's line `countText` (or hides it), then sets the step to `countClick`.
    void ResetPanelHelp(bool isView, int countText, int countClick);
    void ResetPanelHelpTown(bool isView, int countText, int countClick);
    // A tutorial begins: it is pending and every HUD button is locked.
    static void StartHelp();
    // A tutorial ends for good: it is marked done and every HUD button is usable again.
    static void EndHelp();

    void PanelHelpFactory(int mission);
    void PanelHelpTown(int mission);
    void PanelHelpVilage(int mission);

    void ControlPanelHelpFactory01();
    void ControlPanelHelpFactory04();
    void ControlPanelHelpFactory08();
    void ControlPanelHelpFactory13();
    void ControlPanelHelpTown02();
    void ControlPanelHelpTown07();
    void ControlPanelHelpTown11();
    void ControlPanelHelpTown15();
    void ControlPanelHelpTown18();
    void ControlPanelHelpTown21();
    void ControlPanelHelpTown26();
    void ControlPanelHelpTown50();
    void ControlPanelHelpVilage50();

    void start() override;
    void update() override;

  private:
    // While the HUD's new-items popup is up the tutorial waits, pointing at its way out; true then.
    bool WaitForNewItems();
    PanelHelpController* panel() const;
    // The panel's taps, or -1 while there is no panel.
    int taps() const;
    void show(bool isView, const std::vector<std::string>& lines, int countText, int step);
    static std::vector<glm::vec4> factoryTargets();
    // The lines before a building tap (missions 7, 15, 18, 21, 26): two, then the panel hides for good.
    void TwoLinesThenHide();
    // Shows line `text` at step `at` and waits for the taps to reach `taps`, then goes on to `next`.
    void LineUntil(int at, int text, int taps, bool showNext, int nextText, int next, bool town);
};
