#pragma once
// What the farm and the store tutorials share: a script of numbered steps, each with its English and
// Vietnamese speech and the circles and hands that point at what the player must touch; the speech panel that
// counts the player's taps; the step machine that moves on when a tap is counted; and the HUD buttons that a
// tutorial locks while it runs. The two scenes' guides differ only in their script, their missions, their
// start and resume rules and what leaving a step does.

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "missions/ReadXML.h"

class CommonObjectScript;
class PanelHelpController;

class GuideScript : public qm::Component {
  public:
    static constexpr const char* kPanelTemplate = "Common/PanelHelp";
    static constexpr const char* kCircleTemplate = "Help/CircleHelp";
    static constexpr const char* kHandTemplate = "Help/HandHelp";
    static constexpr const char* kHolder = "Circle";
    static constexpr const char* kNoSpeech = "xxx";
    // A marker's third attribute "hud": it points at the HUD, which keeps to the screen.
    static constexpr const char* kOnHud = "hud";
    // The scene's moving view (the farm's camera), when it has one.
    static constexpr const char* kView = "UI Root/Camera";

    int level = 0;
    int ranger = 0;
    int indexGuide = 0;
    std::optional<Assets::Scripts::Common::ReadXML> textGuideXML;
    qm::Handle<PanelHelpController> panelHelp;
    qm::Handle<CommonObjectScript> common;
    qm::Handle<qm::Object> PanelHelp;
    qm::Handle<qm::Object> circle;
    qm::Handle<qm::Object> hander;
    std::string tempStr;
    bool isVN = false;
    bool isHideByNew = false;

    // false: one tap counted for the current step (the action it asks for was done); true: the next step.
    void NextGuideText(bool bytext);
    // The step shown, or -1 while the guide has not set itself up (it is leaving).
    int shownStep() const;

    void start() override;
    void update() override;

  protected:
    // The script of `mission`: "Farm/XMLFile/TextGuide1".
    virtual std::string scriptPath(int mission) const = 0;
    // This guide has a tutorial for the mission (and, for the farm, may start at this step).
    virtual bool runsHere() const = 0;
    virtual bool hasTutorial(int mission) const = 0;
    // The start scene value of the missions that start in this guide's scene.
    virtual int homeScene() const = 0;
    // Lines a fresh panel up with a tutorial that starts at a later step.
    virtual void lineUp(int& countClick) const = 0;
    // What leaving step `old` does; true when it ended the tutorial.
    virtual bool leave(int old) = 0;
    // Mission 1's markers that show a second after their step starts: a step's markers are being made, a
    // hand and its circle were made, a frame passes.
    virtual void markersMade() {}
    virtual void handMade() {}
    virtual void markerTime() {}

    // Ends the tutorial: done for good, the HUD's buttons usable, the guide gone.
    void finish();
    // Leaves only the button given usable.
    enum class Unlock { Farm, Factory, City, Storage, Task };
    void unlock(Unlock button);
    void lockAll(bool locked);

    void LoadingAssets();
    void getTextGuide();
    void getControlGuide();
    void getCircleAndHand(const qm::Xml::Node& step);
    // A step's circles and hands, in the guide's px.
    struct Marker {
        glm::vec2 at;
        int scale = 0;
        bool hand = false;
    };
    std::vector<Marker> markersOf(const qm::Xml::Node& step) const;
    // The circles that the steps after the shown line point at (up to the next line), in the panel's px.
    std::vector<glm::vec4> nextTargets() const;
    static constexpr int kLookAhead = 3;
    static constexpr float kCircleRadius = 125.0f;  // the 250 px circle at scale 100
    int clearedFor_ = -1;                           // the step whose bubble was last kept clear
    // Step `step` of the script; a missing one is logged unless `mustExist` is false.
    std::optional<qm::Xml::Node> stepNode(int step, bool mustExist = true) const;
    glm::vec2 viewOffset() const;
    std::string stepText(int step) const;
    qm::Handle<qm::Object> holder() const;
    void newItemsRule();
};
