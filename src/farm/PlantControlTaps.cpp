// The farm screen's taps: a cell, a menu entry, the speed-up and the background.

#include <fmt/format.h>

#include <charconv>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "farm/CameracontrollerScript.h"
#include "farm/FarmCenterScript.h"
#include "farm/PlantControlScript.h"
#include "farm/PopupImproveField.h"
#include "frame/CommonObjectScript.h"
#include "frame/GuideFarmScript.h"
#include "frame/WarningTextView.h"
#include "missions/data/FieldFarm.h"
#include "shell/AudioControl.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace {

// One tap that a tutorial accepts: the mission, the cell and the guide step that must be showing.
// {3, 12, 6} lets a tap on cell 12 through in mission 3 while step 6 is shown.
struct Gate {
    int mission;
    int cell;  // -1: any entry
    int step;
};
// The taps each farm tutorial waits for.
constexpr Gate kCellGates[] = {{1, 0, 6},  {1, 0, 10}, {1, 0, 14}, {3, 12, 2},
                               {3, 12, 6}, {4, 0, 10}, {8, 8, 2},  {38, 0, 2}};
constexpr Gate kEntryGates[] = {{1, -1, 8}, {3, -1, 3}, {4, -1, 11}};
constexpr Gate kSpeedUpGates[] = {{1, -1, 12}, {3, -1, 7}};
// Where the camera glides for each group: fields, cages, ponds.
constexpr glm::vec2 kGroupPoints[3] = {{0, -75}, {130, 150}, {-130, 20}};

template <size_t N>
bool gateOpen(const Gate (&gates)[N], int cell, int step) {
    for (const Gate& gate : gates)
        if (gate.mission == VariableSystem::mission && (gate.cell < 0 || gate.cell == cell) &&
            gate.step == step)
            return true;
    return false;
}

bool speaksVietnamese() {
    return VariableSystem::language.empty() || VariableSystem::language == VariableSystem::kVietnamese;
}

}  // namespace

// Without a guide script the step is -1, which matches no gate, so during a tutorial the gated
// taps are then refused.
int PlantControlScript::guideStep() const {
    return guidefarmScript ? guidefarmScript->shownStep() : -1;
}

// Moves the guide on by one text. Callers test their gate first, because the gate compares the
// step still on show.
void PlantControlScript::tutorialTap() {
    if (CommonObjectScript::isGuide && guidefarmScript) guidefarmScript->NextGuideText(false);
}

bool PlantControlScript::tutorialAllows(int cell) const {
    return !CommonObjectScript::isGuide || gateOpen(kCellGates, cell, guideStep());
}

bool PlantControlScript::tutorialAllowsEntry() const {
    return !CommonObjectScript::isGuide || gateOpen(kEntryGates, -1, guideStep());
}

bool PlantControlScript::tutorialAllowsSpeedUp() const {
    return !CommonObjectScript::isGuide || gateOpen(kSpeedUpGates, -1, guideStep());
}

// Turns a tap into one action, tested in this order: locked cell, ripe harvest, closing the cell's
// own menu, healing, opening a menu. The order matters: a ripe cell is harvested even if its menu
// is open.
void PlantControlScript::Cell_Click(qm::Object& tapped) {
    // Letting go after dragging the camera must not count as a tap on the cell under the finger.
    if (camera && camera->wasDragged()) return;
    int cell = -1;
    const std::string& name = tapped.name();
    // The cell number follows the first four characters of the object's name, so a name ending in
    // 12 after them gives cell 12. If no number can be read, cell stays -1 and the next test
    // rejects it.
    if (name.size() > 4) std::from_chars(name.data() + 4, name.data() + name.size(), cell);
    if (!farmCenter || !FarmCenterScript::isCell(cell)) return;
    // Set for refused and locked taps too; showMessage() and ShowFrame_Timer() use it for their
    // position.
    nindex = cell;
    if (!tutorialAllows(cell)) return;
    tutorialTap();
    Breed& breed = farmCenter->listDatas[cell];
    if (!farmCenter->isOpenCells[cell]) {
        lockedTap(cell);
        return;
    }
    if (breed.isRipe() && !breed.isEmpty()) {
        harvestByTap(cell);
        return;
    }
    // A second tap on the same cell closes its menu, and also heals the cell if it fell sick while
    // the menu was open. The camera stays where it is.
    if (indexPopup == cell) {
        closeMenu(true);
        if (breed.isSick()) heal(cell);
        return;
    }
    // The menu frame and timer are shared by all cells, so the timer of the previously open cell
    // goes before this tap is handled.
    if (indexPopup >= 0 && !farmCenter->listDatas[indexPopup].isEmpty()) CollapseFrame_Timer();
    // A sick cell is healed instead of getting a menu. The menu of another cell is closed by hand
    // here, since its timer was dealt with above.
    if (breed.isSick()) {
        heal(cell);
        if (indexPopup >= 0 && frameItem)
            if (auto moves = frameItem->get<qm::Animator>()) moves->play("CloseKhungItem");
        indexPopup = -1;
    } else {
        openMenu(cell, tapped);
    }
    glideTo(cell);
}

void PlantControlScript::heal(int cell) {
    farmCenter->listDatas[cell].status = Breed::kSickFix;
    createHeal(cell, true);
    WarningTextView::remove(FarmCenterScript::kDiseaseWarning);
}

// Also moves an already open menu: the single frame is placed at the tapped cell and its opening
// animation is played. The timer appears for a planted cell, while an empty one gets the menu
// alone.
void PlantControlScript::openMenu(int cell, qm::Object& tapped) {
    indexPopup = cell;
    getDataBreed();
    if (frameItem) {
        frameItem->setActive(true);
        const glm::vec3 at = tapped.localPosition();
        frameItem->setLocalPosition(glm::vec3(at.x, at.y, 0.0f));
        if (auto moves = frameItem->get<qm::Animator>()) moves->play("OpenKhungItem");
    }
    if (!farmCenter->listDatas[cell].isEmpty()) {
        ShowFrame_Timer();
        playCellSound(cell);
    }
}

void PlantControlScript::glideTo(int cell) {
    // Groups count from 1 and the points from 0, so group 2, the cages, glides to {130, 150}.
    if (camera) camera->Move(kGroupPoints[FarmCenterScript::groupOfCell(cell) - 1], kGroupGlideSteps);
}

void PlantControlScript::harvestByTap(int cell) {
    // This is a reference into the simulation's own record, so the effects take the name and yield
    // from it before harvest() is called. The cell is redrawn afterwards to show the new state.
    const Breed& breed = farmCenter->listDatas[cell];
    const std::string name = fmt::format("{}.{}", breed.idBreed, breed.nameBreed);
    CreateAnimationHarvest(name, breed.Yield, cell);
    CreateAnimationAddValue(name, fmt::format("+{}", breed.Yield), true, cell);
    farmCenter->harvest(cell, true);
    AudioControl::DPlaySound(kHarvestSound);
    UpdateImgCell(cell);
    WarningTextView::remove(FarmCenterScript::kHarvestWarning);
    if (indexPopup >= 0) closeMenu(true);
}

// Before mission 8 the tap just shows a message. From then on the unlock popup opens if the
// group's startNumber is not 0, and otherwise a refusal is shown. Each path closes an open menu.
void PlantControlScript::lockedTap(int cell) {
    AudioControl::DPlaySound(kClick);
    const int group = FarmCenterScript::groupOfCell(cell);
    if (VariableSystem::mission < kFirstUnlockMission) {
        showMessage("Locked !", "Đang khóa");
    } else if (farmCenter->fieldFarms[group - 1]->startNumber != 0) {
        if (auto confirm = popup()) {
            confirm->object().setActive(true);
            // setPrice() writes the price label itself, so the popup shows this offer's price
            // whatever onEnable() put there. The flag set below sends back presses to the popup
            // until its DeActive() clears it.
            confirm->setPrice(cell, kUnlockPrice, *this);
            if (popupPanel && camera) popupPanel->setLocalPosition(camera->object().localPosition());
            CommonObjectScript::isViewPoppup = true;
            if (indexPopup >= 0) closeMenu(!farmCenter->listDatas[indexPopup].isEmpty());
            return;
        }
    } else {
        showMessage("Unavailabel to unlock !", "Không được mở khóa !");
    }
    if (indexPopup >= 0) closeMenu(!farmCenter->listDatas[indexPopup].isEmpty());
}

void PlantControlScript::showMessage(const std::string& english, const std::string& vietnamese) {
    // One message at a time: while a "textShow" child is present, further taps add no second one.
    if (effects && effects->child("textShow")) return;
    CreateAnimationAddValue("textShow", speaksVietnamese() ? vietnamese : english, false, nindex);
}

// Marks the menu closed at once through indexPopup, while the frame itself just plays its closing
// animation. Callers that still need the cell must read indexPopup before this.
void PlantControlScript::closeMenu(bool hideTimer) {
    if (frameItem)
        if (auto moves = frameItem->get<qm::Animator>()) moves->play("CloseKhungItem");
    if (hideTimer) CollapseFrame_Timer();
    indexPopup = -1;
}

void PlantControlScript::playCellSound(int cell) {
    const int group = FarmCenterScript::groupOfCell(cell);
    const std::string& kind = farmCenter->listDatas[cell].nameBreed;
    if (group == 1)
        AudioControl::DPlaySound("Cuoc dat");
    else if (group == 3)
        AudioControl::DPlaySound("Ca boi");
    else
        AudioControl::DPlaySound(kind == "chicken" ? "Ga keu" : kind == "pig" ? "Lon keu" : "Bo keu");
}

void PlantControlScript::BG_Click() {
    if (CommonObjectScript::isGuide) return;
    if (camera && camera->wasDragged()) return;
    if (camera) camera->Move({0.0f, 0.0f}, kHomeGlideSteps);
    if (indexPopup >= 0) closeMenu(farmCenter && !farmCenter->listDatas[indexPopup].isEmpty());
}

// The menu closes before the price is tested, so a player without a diamond sees it close with
// nothing charged and nothing grown.
void PlantControlScript::Faster_Click() {
    if (!tutorialAllowsSpeedUp()) return;
    tutorialTap();
    if (frameItem)
        if (auto moves = frameItem->get<qm::Animator>()) moves->play("CloseKhungItem");
    CollapseFrame_Timer();
    // Copied before the reset below, because GrowUp() still needs the cell.
    const int cell = indexPopup;
    indexPopup = -1;
    auto common = hud();
    // The tutorial's speed-up is a gift, so that a player with no diamonds still gets the harvest it needs.
    const bool gift = CommonObjectScript::isGuide;
    if (!common || !farmCenter || !FarmCenterScript::isCell(cell) || (!gift && VariableSystem::diamond < 1))
        return;
    if (!gift) {
        common->AddDiamond(-1);
        CreateAnimationDiamond(-1);
    }
    // The simulation carries the speed-up, so it takes effect even when the player leaves the farm at once.
    farmCenter->GrowUp(cell);
}
