/*
 * Runs the farm screen from frame to frame. start() looks up the simulation and the tutorial
 * guide; update() then plays the ambient sounds, redraws the cells on request, answers a back
 * press or the mission's end, and refreshes the growth timer. The state shared with the tap
 * handlers is indexPopup, the cell whose menu is open or -1 for none, and nindex, the last cell
 * tapped, which places the timer.
 */
#include "farm/PlantControlScript.h"

#include <fmt/format.h>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "farm/CameracontrollerScript.h"
#include "farm/FarmCenterScript.h"
#include "farm/PopupImproveField.h"
#include "frame/CommonObjectScript.h"
#include "frame/GuideFarmScript.h"
#include "online/GoogleAnalytics.h"
#include "shell/AudioControl.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace {

constexpr int kHoursADay = 24;

}  // namespace

qm::Handle<PlantControlScript> PlantControlScript::find() {
    auto panel = qm::Object::find(std::string("UI Root/") + kName);
    return panel ? panel->get<PlantControlScript>() : qm::Handle<PlantControlScript>();
}

// Prefers the HUD the simulation already holds and falls back to a search by tag, so it also works
// before farmCenter is found. The handle can be empty, and callers test it.
qm::Handle<CommonObjectScript> PlantControlScript::hud() const {
    if (farmCenter && farmCenter->common) return farmCenter->common;
    auto found = qm::Object::findWithTag(CommonObjectScript::kTag);
    return found ? found->get<CommonObjectScript>() : qm::Handle<CommonObjectScript>();
}

qm::Handle<PopupImproveField> PlantControlScript::popup() const {
    if (!popupPanel) return {};
    auto confirm = popupPanel->child("PopupConfirmFarm");
    return confirm ? confirm->get<PopupImproveField>() : qm::Handle<PopupImproveField>();
}

void PlantControlScript::start() {
    breedSelected = -1;
    if (GoogleAnalytics::instance) GoogleAnalytics::instance->LogScreen("Farm Screen");
    isVN = VariableSystem::language == VariableSystem::kVietnamese;
    if (frameTimer) frameTimer->setActive(false);
    indexPopup = -1;
    // Comes before hud(), which looks in farmCenter first.
    farmCenter = FarmCenterScript::find();
    guidefarmScript = GuideFarmScript::find();
    if (auto common = hud()) common->WarningInvisible(CommonObjectScript::Button::Farm);
    UpdateImgAllCell();
}

void PlantControlScript::update() {
    ambientSound();
    if (!farmCenter) farmCenter = FarmCenterScript::find();
    // idNeedUpdate is a one-slot request, -1 when idle; the unlock popup writes the opened cell
    // there. All cells are redrawn whichever id is set, so a second request in the same frame
    // loses nothing.
    if (farmCenter && farmCenter->idNeedUpdate != -1) {
        UpdateImgAllCell();
        farmCenter->idNeedUpdate = -1;
    }
    // Runs before the timer code, so a menu closed in this frame has already set indexPopup to -1
    // and the next test returns.
    closeOnDemand();
    // The timer over the open menu's cell.
    if (!farmCenter || indexPopup < 0 || !FarmCenterScript::isCell(indexPopup)) return;
    const Breed& breed = farmCenter->listDatas[indexPopup];
    if (breed.isEmpty()) return;
    // A crop that ripens under its open menu closes the menu and the timer; the next tap on the
    // cell then harvests.
    if (breed.isRipe()) {
        closeMenu(true);
        return;
    }
    if (!frameTimer) return;
    if (auto fill = frameTimer->child("Fill"))
        if (auto bar = fill->get<qm::UiSprite>()) bar->setFillAmount(breed.timeGrowUp / breed.maxtimeGrowUp);
    if (auto time = frameTimer->child("Time"))
        if (auto text = time->get<qm::Label>())
            text->setText(ConvertIntToDays(static_cast<int>(breed.maxtimeGrowUp - breed.timeGrowUp), isVN));
}

// A back press closes one layer at a time: the popup if one is up, otherwise the cell menu. The
// end flags lead here on each frame they stay set, so the closing() test keeps the popup's cancel
// from being repeated.
void PlantControlScript::closeOnDemand() {
    if (CommonObjectScript::isGuide) return;
    if (!qm::Input::backPressed() && !CommonObjectScript::isEndGame && !CommonObjectScript::isViewComplete)
        return;
    if (CommonObjectScript::isViewPoppup) {
        if (auto confirm = popup(); confirm && confirm->object().activeInHierarchy() && !confirm->closing())
            confirm->Cancel_Click();
        return;
    }
    // The timer is hidden just for a planted cell, since openMenu() shows none over an empty one.
    if (indexPopup >= 0) closeMenu(farmCenter && !farmCenter->listDatas[indexPopup].isEmpty());
}

void PlantControlScript::onApplicationResume() {
    if (CommonObjectScript::isGuide) return;
    if (auto confirm = popup(); confirm && confirm->object().activeInHierarchy() && !confirm->closing())
        confirm->Cancel_Click();
    if (indexPopup >= 0) closeMenu(farmCenter && !farmCenter->listDatas[indexPopup].isEmpty());
}

// Places the timer by nindex, not indexPopup, so nindex must already be the menu's cell;
// Cell_Click() sets it first.
void PlantControlScript::ShowFrame_Timer() {
    if (!frameTimer || !FarmCenterScript::isCell(nindex)) return;
    frameTimer->setLocalPosition(glm::vec3(glm::vec2(cellAt(nindex)), kEffectsDepth));
    frameTimer->setActive(true);
}

void PlantControlScript::CollapseFrame_Timer() {
    if (frameTimer) frameTimer->setActive(false);
}

// Splits hours into days and a rest, calling itself once for the rest, which is below 24. 26 gives
// "1 Day 2 Hours"; 48 gives "2 Days " with nothing after it, because a rest of 0 is an empty
// string.
std::string PlantControlScript::ConvertIntToDays(int hours, bool vietnamese) {
    const char* hour = vietnamese ? "Giờ" : "Hour";
    const char* manyHours = vietnamese ? " Giờ" : " Hours";
    const char* days = vietnamese ? " Ngày " : " Days ";
    const char* day = vietnamese ? " Ngày " : " Day ";
    if (hours <= 0) return "";
    if (hours == 1) return fmt::format("1 {}", hour);
    if (hours < kHoursADay) return fmt::format("{}{}", hours, manyHours);
    const std::string rest = ConvertIntToDays(hours % kHoursADay, vietnamese);
    if (hours < 2 * kHoursADay) return fmt::format("1{}{}", day, rest);
    return fmt::format("{}{}{}", hours / kHoursADay, days, rest);
}

void PlantControlScript::ambientSound() {
    countTime += qm::Time::delta();
    if (countTime <= kAmbientSeconds) return;
    countTime = 0.0f;
    // The step advances even when the draw below stays silent, so the eight sounds keep their
    // turns. It moves before it is used, so the first turn after opening is step 1.
    countTempTime = (countTempTime + 1) % kAmbientSteps;
    // Remainders 0 to 50 play a sound and 51 to 99 do not, so about half of the turns are silent.
    tempValue = qm::Random::range(0, kAmbientDraw) % 100;
    if (tempValue > kAmbientAt) return;
    // Stands in for an animal the farm does not have; with no fish either it is null and the turn
    // passes in silence.
    const char* pond = checkPlant("fish") ? "Ca boi" : nullptr;
    const char* sound = nullptr;
    switch (countTempTime) {
        case 0:
            sound = "Chim keu";
            break;
        case 1:
            sound = checkPlant("chicken") ? "Ga keu" : pond;
            break;
        case 2:
            sound = checkPlant("cow") ? "Bo keu" : pond;
            break;
        case 3:
            sound = "Tieng gio";
            break;
        case 4:
            sound = checkPlant("pig") ? "Lon keu" : pond;
            break;
        case 5:
            sound = pond;
            break;
        case 6:
            sound = "Con vat keu bg";
            break;
        default:
            sound = "Cho sua";
            break;
    }
    if (sound) AudioControl::DPlaySound(sound);
}

// "fish" asks whether a pond holds anything at all, without comparing names; other kinds are
// matched by nameBreed among the cages, the cells from kFirstCage up to kFirstPond.
bool PlantControlScript::checkPlant(const std::string& kind) const {
    if (!farmCenter) return false;
    if (kind == "fish") {
        for (int cell = FarmCenterScript::kFirstPond; cell < FarmCenterScript::kCells; ++cell)
            if (!farmCenter->listDatas[cell].isEmpty()) return true;
        return false;
    }
    for (int cell = FarmCenterScript::kFirstCage; cell < FarmCenterScript::kFirstPond; ++cell)
        if (farmCenter->listDatas[cell].nameBreed == kind) return true;
    return false;
}

glm::vec3 PlantControlScript::cellAt(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(listObjects.size()) || !listObjects[cell])
        return glm::vec3(0.0f);
    return listObjects[cell]->localPosition();
}
