/*
 * Runs the step-by-step tutorials of the factory, the town and the research village. Each frame
 * update() picks the script for the current scene and mission, after CreatPanel has made the
 * speech panel where the case asks for it. Lines pass through show(), which sets the text, keeps
 * the panel clear of what the player must tap, and last moves the step. The step is one static
 * number shared by all code; setStep both changes it and calls the listeners, so a direct write
 * would reach none of them. StartHelp and EndHelp enclose a tutorial by locking and unlocking the
 * HUD's buttons.
 */
#include "frame/CreatAndControlPanelHelp.h"

#include <glm/glm.hpp>

#include <vector>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/PressPicker.h"
#include "engine/Scenes.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "factory/ButtonPayController.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "frame/CommonObjectScript.h"
#include "frame/PanelHelpController.h"
#include "shell/VariableSystem.h"
#include "town/TownScenesController.h"

int CreatAndControlPanelHelp::countClickHelpPanel = 0;

namespace {

// Holds a handle rather than a pointer, so an entry whose component is gone can be recognised and
// dropped.
struct StepListener {
    qm::Handle<qm::Component> listener;
    std::function<void()> action;
};

// The list is built on first use and lives as long as the program, across scene changes, which is
// why setStep clears out dead entries.
std::vector<StepListener>& stepListeners() {
    static std::vector<StepListener> list;
    return list;
}

// Finds the HUD by its tag and does nothing when there is none.
void setAllButtons(bool usable) {
    if (auto hud = qm::Object::findWithTag(CommonObjectScript::kTag))
        if (auto common = hud->get<CommonObjectScript>())
            common->setActiveButton(usable, usable, usable, usable, usable, usable, usable, usable);
}

}  // namespace

// The step is static and may still hold the last tutorial's value. Listeners hear this reset only
// if it was not 0 already.
void CreatAndControlPanelHelp::start() {
    setStep(0);
}

void CreatAndControlPanelHelp::setStep(int step) {
    // Scripts may ask for the same step frame after frame; only a real change reaches the
    // listeners.
    if (countClickHelpPanel == step) return;
    // Written before the listeners run, so they read the new step. If an action moves the step
    // again, that inner round finishes first and the rest of the outer round then sees the later
    // number.
    countClickHelpPanel = step;
    auto& list = stepListeners();
    std::erase_if(list, [](const StepListener& entry) { return !entry.listener; });
    // A copy, so that an action may listen, stop listening or move the step again.
    const std::vector<StepListener> heard = list;
    for (const auto& entry : heard) {
        const qm::Component* listener = entry.listener.get();
        // Checked again for each entry, because an earlier action in this round may have destroyed
        // a later listener.
        if (!listener) continue;
        qm::Lifecycle::guard(listener->objectHandle().get(), "tutorial step", entry.action);
    }
}

// One action per component: listening again replaces the old action and puts it last in the
// calling order. The action first runs at the next change, not for the current step.
void CreatAndControlPanelHelp::listenStep(qm::Handle<qm::Component> listener, std::function<void()> action) {
    unlistenStep(listener);
    stepListeners().push_back({listener, std::move(action)});
}

void CreatAndControlPanelHelp::unlistenStep(qm::Handle<qm::Component> listener) {
    std::erase_if(stepListeners(), [&](const StepListener& entry) { return entry.listener == listener; });
}

// While the popup's close button exists this returns true and update() skips the mission's script,
// so the tutorial waits at its step. The speech panel hidden here comes back through show(), which
// compares the wanted visibility with the actual one.
bool CreatAndControlPanelHelp::WaitForNewItems() {
    auto close = qm::Object::find(kNewItemsClose);
    if (!close) return false;
    // The mission's new goods come first: the panel steps aside and the hand shows the way out.
    if (PanelHelpController* speech = panel(); speech && speech->shown()) speech->SetStatusHelp(false);
    // This runs every frame, and the name given to the hand below is what keeps a second one from
    // being made.
    if (!close->child(kHand) && qm::Templates::has(kHandTemplate)) {
        auto hand = qm::Templates::instantiate(kHandTemplate, close);
        hand->setName(kHand);
        hand->setLocalPosition({0.0f, kNewItemsHandY, 0.0f});
        hand->setLocalScale(glm::vec3(kUiPointerScale));
    }
    return true;
}

void CreatAndControlPanelHelp::update() {
    const std::string& scene = qm::Scenes::current();
    const int mission = VariableSystem::mission;
    // The research village shares the town's help flag. Outside a running tutorial the new goods
    // popup gets no hand and holds nothing up.
    const bool runs = (scene == "Factory" && FactoryScenesController::isHelp) ||
                      ((scene == "Town" || scene == "VilageResearch") && TownScenesController::isHelp);
    if (runs && WaitForNewItems()) return;
    if (scene == "Factory") {
        if (FactoryScenesController::isHelp) PanelHelpFactory(mission);
    } else if (scene == "Town") {
        if (TownScenesController::isHelp) PanelHelpTown(mission);
    } else if (scene == "VilageResearch") {
        if (TownScenesController::isHelp) PanelHelpVilage(mission);
    }
}

// Called every frame: CreatPanel acts only until the panel exists, then the script carries on from
// its step. Missions not listed have no factory tutorial and get no panel.
void CreatAndControlPanelHelp::PanelHelpFactory(int mission) {
    switch (mission) {
        case 1:
            CreatPanel(PanelHelpController::kRightToLeft);
            return ControlPanelHelpFactory01();
        case 4:
            CreatPanel(PanelHelpController::kLeftToRight);
            return ControlPanelHelpFactory04();
        case 8:
            CreatPanel(PanelHelpController::kLeftToRight);
            return ControlPanelHelpFactory08();
        case 13:
            CreatPanel(PanelHelpController::kRightToLeft);
            return ControlPanelHelpFactory13();
        default:
            return;
    }
}

void CreatAndControlPanelHelp::PanelHelpTown(int mission) {
    const char* left = PanelHelpController::kLeftToRight;
    const char* right = PanelHelpController::kRightToLeft;
    switch (mission) {
        case 2:
            CreatPanel(left);
            return ControlPanelHelpTown02();
        case 7:
            CreatPanel(right);
            return ControlPanelHelpTown07();
        case 11:
            CreatPanel(left);
            return ControlPanelHelpTown11();
        case 15:
            CreatPanel(left);
            return ControlPanelHelpTown15();
        case 18:
            CreatPanel(right);
            return ControlPanelHelpTown18();
        case 21:
            CreatPanel(left);
            return ControlPanelHelpTown21();
        case 26:
            CreatPanel(left);
            return ControlPanelHelpTown26();
        // No panel is made before this script. As long as there is none, show() returns without
        // moving the step and taps() gives -1.
        case 50:
            return ControlPanelHelpTown50();
        default:
            return;
    }
}

void CreatAndControlPanelHelp::PanelHelpVilage(int mission) {
    if (mission != 50) return;
    CreatPanel(PanelHelpController::kRightToLeft);
    ControlPanelHelpVilage50();
}

void CreatAndControlPanelHelp::CreatPanel(const std::string& side) {
    // isUpdate means the panel has been made, so the side given by the first successful call
    // stays. When the template is missing the flag remains false and the next frame tries again.
    if (isUpdate) return;
    if (!qm::Templates::has(panelHelpTemplate)) return;
    panelHelpClone = qm::Templates::instantiate(panelHelpTemplate, objectHandle());
    panelHelpClone->setLocalPosition({0.0f, 0.0f, 0.0f});
    panelHelpClone->setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto made = panelHelpClone->get<PanelHelpController>()) made->setOrientationPanel(side);
    isUpdate = true;
}

// Null until CreatPanel has succeeded, and also when the clone has no controller, so callers must
// check it.
PanelHelpController* CreatAndControlPanelHelp::panel() const {
    if (!panelHelpClone) return nullptr;
    auto found = panelHelpClone->get<PanelHelpController>();
    return found ? found.get() : nullptr;
}

int CreatAndControlPanelHelp::taps() const {
    const PanelHelpController* shown = panel();
    // -1 tells a missing panel apart from one that has not been tapped yet, which counts 0.
    return shown ? shown->countClick : -1;
}

void CreatAndControlPanelHelp::show(bool isView, const std::vector<std::string>& lines, int countText,
                                    int step) {
    PanelHelpController* speech = panel();
    if (!speech) return;
    if (isView) {
        if (countText >= 0 && countText < static_cast<int>(lines.size())) {
            // The text is set only when it differs or the panel is hidden, so repeated calls do
            // not restart a line already on show. With five lines, index 5 is out of range and the
            // previous text stays.
            if (speech->textView != lines[static_cast<size_t>(countText)] || !speech->shown())
                speech->setTextView(lines[static_cast<size_t>(countText)]);
        } else if (speech->textView.empty()) {
            // A missing line would leave an empty bubble; the tutorial still goes on by taps.
            qm::log::error("Tutorial of mission {}: no line {}", VariableSystem::mission, countText);
        }
    }
    if (speech->shown() != isView) speech->SetStatusHelp(isView);
    if (isView) {
        // Collected anew on each visible call, so a queue panel opened since the last one is
        // avoided too.
        std::vector<glm::vec4> areas = factoryTargets();
        const glm::mat4 toPanel = speech->object().worldToLocal();
        for (const glm::vec3& spot : spotsAhead) {
            // The 1.0 makes the spot a point, so the panel's own position counts in the
            // conversion. The area is a square around it, given by its lower left corner and side
            // length.
            const glm::vec2 at(toPanel * glm::vec4(spot, 1.0f));
            areas.emplace_back(at.x - kSpotReach, at.y - kSpotReach, 2 * kSpotReach, 2 * kSpotReach);
        }
        speech->keepClearOf(areas);
    }
    // Last, so that listeners find the text and visibility already changed. Without a panel this
    // is not reached and the step stays.
    setStep(step);
}

// What the factory's tutorial lines lead to: its machines, their queue panels and the finish-now buttons on
// the screen, in the panel's px.
std::vector<glm::vec4> CreatAndControlPanelHelp::factoryTargets() {
    std::vector<glm::vec4> areas;
    if (qm::Scenes::current() != MachineController::kFactory) return areas;
    const auto addRect = [&](const glm::vec4& rect) {
        const glm::vec2 screen = qm::Camera::kScreenSize;
        // Turns a rectangle measured from the top left with y down into one measured from the
        // screen's centre with y up, keeping its lower left corner. On a screen of 800 by 480, a
        // 60 by 40 rectangle at (100, 50) lands at (-300, 150), since 240 - 50 - 40 = 150.
        areas.emplace_back(rect.x - screen.x / 2, screen.y / 2 - rect.y - rect.w, rect.z, rect.w);
    };
    auto add = [&](const qm::Object& target) {
        auto area = target.get<qm::Collider>();
        // A target whose collider is off cannot be pressed, so the panel may cover it.
        if (!area || !area->isActiveAndEnabled()) return;
        addRect(qm::PressPicker::screenRect(*area));
    };
    // The queue's paper is measured by its picture instead of a collider, and a closed queue takes
    // no room.
    const auto addPicture = [&](const qm::Object& target) {
        if (auto picture = target.get<qm::SpriteRenderer>(); picture && target.activeInHierarchy())
            addRect(picture->screenRect());
    };
    for (const auto& machine : qm::Object::findAllWithTag(MachineController::kTag)) {
        if (!machine || !machine->activeInHierarchy()) continue;
        add(*machine);
        if (auto queue = machine->child("ProductQueue"))
            if (auto panel = queue->child("Panel"))
                if (auto paper = panel->child("Paper")) addPicture(*paper);
    }
    for (const auto& button : qm::Object::findAllWithTag(ButtonPayController::kTag)) {
        if (!button || !button->activeInHierarchy()) continue;
        // The button object can be active while its visible part is switched off. The child's own
        // flag is enough here, because the button was just checked up through its parents.
        if (auto shown = button->child("Shown"); shown && shown->activeSelf()) add(*button);
    }
    return areas;
}

// countClick is the step to move to, not a number of taps; countText is the index of the line.
void CreatAndControlPanelHelp::ResetPanelHelp(bool isView, int countText, int countClick) {
    show(isView, FactoryScenesController::ListTextIntroduce, countText, countClick);
}

void CreatAndControlPanelHelp::ResetPanelHelpTown(bool isView, int countText, int countClick) {
    show(isView, TownScenesController::ListTextIntroduce, countText, countClick);
}

void CreatAndControlPanelHelp::StartHelp() {
    // This flag also stops the day clock and makes the HUD ignore the back key and the return from
    // the background.
    CommonObjectScript::isGuide = true;
    setAllButtons(false);
}

void CreatAndControlPanelHelp::EndHelp() {
    CommonObjectScript::CompleteGuide();
    // Enables all eight buttons whatever their state before StartHelp, which does not record it.
    setAllButtons(true);
}
