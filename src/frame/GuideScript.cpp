/*
 * Plays a scene's tutorial script one step at a time. `start` decides whether the guide runs or
 * removes itself, and loading makes the speech panel, locks the HUD and shows the current line.
 * After that the panel's tap count drives everything: player actions add to it, and `update`
 * advances the step when the two no longer match, replacing text and markers. Scene-specific
 * classes supply the script path, the missions and what happens on leaving a step.
 */
#include "frame/GuideScript.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "frame/CommonObjectScript.h"
#include "frame/PanelHelpController.h"
#include "missions/MissionData.h"
#include "missions/data/TargetCommon.h"
#include "shell/VariableSystem.h"

namespace {

constexpr int kFirstStep = 1;

// Reads the leading integer and ignores what follows it: " 12.7" gives 12. Text without a number
// gives 0, and so does "+5", because `from_chars` takes no plus sign. Values must fit 16 bits.
std::int16_t whole(std::string_view text) {
    int value = 0;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<std::int16_t>(value);
}

// The copy and everything active under it are drawn by the UI camera.
void toUiLayer(qm::Object& object) {
    object.setLayer(qm::Camera::kUiLayer);
}

}  // namespace

void GuideScript::start() {
    level = VariableSystem::mission;
    indexGuide = CommonObjectScript::indexGuide;
    if (auto hud = qm::Object::findWithTag(CommonObjectScript::kTag)) common = hud->get<CommonObjectScript>();
    if (indexGuide >= 0 && CommonObjectScript::isGuide) {
        if (runsHere()) {
            LoadingAssets();
            return;
        }
        const auto& target = Assets::Scripts::Common::MissionData::targetCommon;
        // A mission that starts in this scene but has no tutorial here is marked complete, so that
        // it does not stay pending. In the other cases only this object goes.
        if (!hasTutorial(level) && target && target->startScene == homeScene())
            CommonObjectScript::CompleteGuide();
    }
    object().destroy();
}

void GuideScript::LoadingAssets() {
    isVN = VariableSystem::language == VariableSystem::kVietnamese;
    isHideByNew = false;
    try {
        // If the script does not load, `textGuideXML` stays empty and each step lookup finds
        // nothing, which counts as a step without speech.
        textGuideXML.emplace(scriptPath(level), Assets::Scripts::Common::ReadXML::kRoot);
    } catch (const std::exception& error) {
        qm::log::error("{}: {}", scriptPath(level), error.what());
    }
    PanelHelp = qm::Templates::instantiate(kPanelTemplate, objectHandle());
    PanelHelp->setName("PanelHelp");
    PanelHelp->setLocalPosition(glm::vec3(0.0f));
    PanelHelp->setLocalScale(glm::vec3(1.0f));
    panelHelp = PanelHelp->get<PanelHelpController>();
    lockAll(true);
    tempStr = stepText(indexGuide);
    if (panelHelp) panelHelp->setTextView(tempStr);
}

void GuideScript::update() {
    newItemsRule();
    // A fresh panel counts from 0 once its first frame has run; the steps line up with it after that.
    if (!hasTutorial(level) || !panelHelp || !panelHelp->started()) return;
    // The speech panel keeps to the screen where the scene's view has moved.
    if (PanelHelp) PanelHelp->setLocalPosition(glm::vec3(viewOffset(), 0.0f));
    // Must come before the comparison below: a fresh count of 0 against step 9 would otherwise
    // read as a mismatch and push the guide to step 10.
    lineUp(panelHelp->countClick);
    // At rest the step is the count plus one. At step 3 the count is 2; a tap makes it 3 and the
    // guide moves to step 4. One step is taken per frame, so two quick taps are worked off over
    // two frames.
    if (indexGuide != panelHelp->countClick + 1) NextGuideText(true);
    // Once a line shows, its bubble keeps off what the steps after it point at.
    if (panelHelp->shown() && clearedFor_ != indexGuide) {
        panelHelp->keepClearOf(nextTargets());
        clearedFor_ = indexGuide;
    }
    markerTime();
}

void GuideScript::newItemsRule() {
    if (!CommonObjectScript::isGuide || indexGuide != kFirstStep || !common || !panelHelp) return;
    // `isHideByNew` makes each change happen once and brings the panel back only if this rule hid
    // it.
    if (common->isOpennew && !isHideByNew) {
        panelHelp->SetStatusHelp(false);
        isHideByNew = true;
    } else if (!common->isOpennew && isHideByNew) {
        panelHelp->SetStatusHelp(true);
        isHideByNew = false;
    }
}

// With false it only records a tap, which `update` later turns into a step; with true it takes the
// step itself.
void GuideScript::NextGuideText(bool bytext) {
    if (!bytext) {
        if (panelHelp) panelHelp->countClick += 1;
        return;
    }
    const int old = indexGuide;
    indexGuide = old + 1;
    // The index is raised first, so hooks that read `indexGuide` see the new step. When `leave`
    // reports the end, nothing more may be shown.
    if (leave(old)) return;
    getTextGuide();
    getControlGuide();
}

glm::vec2 GuideScript::viewOffset() const {
    auto view = qm::Object::find(kView);
    return view ? glm::vec2(view->localPosition()) : glm::vec2(0.0f);
}

int GuideScript::shownStep() const {
    return panelHelp ? indexGuide : -1;
}

// A missing script, a failed lookup and an absent step all give an empty result; `mustExist` only
// decides whether the absent step is logged.
std::optional<qm::Xml::Node> GuideScript::stepNode(int step, bool mustExist) const {
    if (!textGuideXML) return std::nullopt;
    try {
        if (auto node = textGuideXML->getDataByValue("id", std::to_string(step))) return node;
    } catch (const qm::Xml::Error& error) {
        qm::log::error("{}: {}", textGuideXML->file(), error.what());
        return std::nullopt;
    }
    if (mustExist) qm::log::error("{}: no step {}", textGuideXML->file(), step);
    return std::nullopt;
}

std::string GuideScript::stepText(int step) const {
    auto node = stepNode(step);
    if (!node) return kNoSpeech;
    return std::string(node->text(isVN ? "textV" : "textE", kNoSpeech));
}

void GuideScript::getTextGuide() {
    tempStr = stepText(indexGuide);
    if (!panelHelp) return;
    // A step without speech hides the panel but still counts as a step, and its markers are still
    // made.
    if (tempStr == kNoSpeech) {
        panelHelp->SetStatusHelp(false);
        return;
    }
    panelHelp->SetStatusHelp(true);
    panelHelp->setTextView(tempStr);
}

qm::Handle<qm::Object> GuideScript::holder() const {
    return object().child(kHolder);
}

void GuideScript::getControlGuide() {
    auto markers = holder();
    if (!markers) return;
    for (const auto& kid : markers->children())
        if (kid && kid->activeSelf()) kid->destroy();
    // A step without child nodes gets no markers, and the hooks for new markers are not called.
    if (auto step = stepNode(indexGuide); step && step->childCount() > 0) getCircleAndHand(*step);
}

// Attributes are read by position, not by name: place, scale, then an optional HUD mark. A place
// of "120;-40" gives x 120 and y -40, while "120" alone gives y 0. A marker with fewer than two
// attributes is logged and left out.
std::vector<GuideScript::Marker> GuideScript::markersOf(const qm::Xml::Node& step) const {
    std::vector<Marker> found;
    for (const auto& marker : step.children()) {
        const auto attributes = marker.attributes();
        if (attributes.size() < 2) {
            qm::log::error("{}: {} needs a place and a scale", marker.file(), marker.path());
            continue;
        }
        const std::string_view place = attributes[0].second;
        const auto split = place.find(';');
        const float x = whole(place.substr(0, split));
        const float y = split == std::string_view::npos ? 0.0f : whole(place.substr(split + 1));
        // A marker on the HUD keeps to the screen where the scene's view has moved.
        const bool onHud = attributes.size() > 2 && attributes[2].second == kOnHud;
        found.push_back({glm::vec2(x, y) + (onHud ? viewOffset() : glm::vec2(0.0f)),
                         whole(attributes[1].second), marker.name() == "hand"});
    }
    return found;
}

void GuideScript::getCircleAndHand(const qm::Xml::Node& step) {
    // The hook runs before anything is built, and `handMade` after each hand. `circle` and
    // `hander` keep only the last ones made.
    markersMade();
    auto markers = holder();
    for (const Marker& marker : markersOf(step)) {
        ranger = marker.scale;
        const float s = static_cast<float>(ranger);
        const glm::vec2 at = marker.at;
        circle = qm::Templates::instantiate(kCircleTemplate, markers);
        circle->setName("Circle");
        circle->setLocalPosition({at.x, at.y, 1.0f});
        circle->setLocalScale(glm::vec3(s));
        toUiLayer(*circle);
        if (!marker.hand) continue;
        hander = qm::Templates::instantiate(kHandTemplate, markers);
        hander->setName("Hand");
        hander->setLocalPosition({at.x, at.y, 1.0f});
        // A negative scale mirrors the hand left to right and keeps it upright.
        hander->setLocalScale(ranger >= 1 ? glm::vec3(2.0f * s) : 2.0f * s * glm::vec3(1.0f, -1.0f, 1.0f));
        toUiLayer(*hander);
        handMade();
    }
}

std::vector<glm::vec4> GuideScript::nextTargets() const {
    std::vector<glm::vec4> areas;
    // Looks past steps without markers, up to `kLookAhead`, and stops at the first that has some.
    // A missing step or one with its own speech ends the search, since a new line will have its
    // bubble placed afresh.
    for (int ahead = 1; ahead <= kLookAhead && areas.empty(); ++ahead) {
        auto step = stepNode(indexGuide + ahead, false);
        if (!step) break;
        if (std::string(step->text(isVN ? "textV" : "textE", kNoSpeech)) != kNoSpeech) break;
        // The panel keeps to the screen: its px are the guide's less the view's offset.
        for (const Marker& marker : markersOf(*step)) {
            // The sign of the scale only mirrors the hand, so the size uses its absolute value:
            // -50 gives half of `kCircleRadius`.
            const float radius = kCircleRadius * std::abs(static_cast<float>(marker.scale)) / 100.0f;
            const glm::vec2 at = marker.at - viewOffset();
            // Each area is a corner and a size: a centre of (10, 20) with radius 30 gives (-20,
            // -10, 60, 60).
            areas.emplace_back(at.x - radius, at.y - radius, 2 * radius, 2 * radius);
        }
    }
    return areas;
}

void GuideScript::finish() {
    CommonObjectScript::CompleteGuide();
    // The HUD is unlocked while the guide still exists, because its removal follows.
    lockAll(false);
    object().destroy();
}

void GuideScript::lockAll(bool locked) {
    const bool on = !locked;
    if (common) common->setActiveButton(on, on, on, on, on, on, on, on);
}

void GuideScript::unlock(Unlock button) {
    if (!common) return;
    // All eight states are passed at once by position, so opening one button locks the others,
    // including one opened at an earlier step.
    common->setActiveButton(button == Unlock::Farm, button == Unlock::Factory, false, button == Unlock::City,
                            button == Unlock::Storage, button == Unlock::Task, false, false);
}
