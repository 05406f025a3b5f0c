/*
 * Sells the unlocking of one farm cell. lockedTap() activates the popup and calls setPrice();
 * OK_Click() then pays, opens the cell in the simulation, asks the screen for a redraw and counts
 * the unlock for the mission. Closing has two stages: closing_ is set while the animation plays,
 * and DeActive() ends it. In the mission 8 tutorial Cancel has no effect, and a completed purchase
 * closes the popup.
 */
#include "farm/PopupImproveField.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "farm/FarmCenterScript.h"
#include "farm/PlantControlScript.h"
#include "frame/CommonObjectScript.h"
#include "frame/GuideFarmScript.h"
#include "missions/MissionData.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/FieldFarm.h"
#include "shell/AudioControl.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"

namespace {

bool inTutorial() {
    return CommonObjectScript::isGuide && VariableSystem::mission == PopupImproveField::kTutorialMission;
}

}  // namespace

void PopupImproveField::onEnable() {
    // Both flags start afresh here, which is what allows one purchase per opening.
    closing_ = false;
    acted_ = false;
    const bool vietnamese =
        VariableSystem::language.empty() || VariableSystem::language == VariableSystem::kVietnamese;
    const char* english[] = {"IMPROVE", "You want to improve this?", "", "Ok", "Cancel"};
    const char* viet[] = {"MỞ RỘNG", "Bạn muốn cải tạo không?", "", "Đồng ý", "Hủy bỏ"};
    // Stops at the shorter of the two lists, so a popup with fewer labels still works. Entry 2 is
    // the price, hence the blank texts in that place.
    for (size_t k = 0; k < labelsinPopup.size() && k < 5; ++k) {
        if (!labelsinPopup[k]) continue;
        if (k == 2)
            labelsinPopup[k]->setText(std::to_string(price));
        else
            labelsinPopup[k]->setText(vietnamese ? viet[k] : english[k]);
    }
}

void PopupImproveField::setPrice(int cell, int cost, PlantControlScript& screen) {
    index = cell;
    price = cost;
    plantScript = screen.handleAs<PlantControlScript>();
    if (screen.farmCenter) common = screen.farmCenter->common;
    if (!common)
        if (auto hud = qm::Object::findWithTag(CommonObjectScript::kTag))
            common = hud->get<CommonObjectScript>();
    if (labelsinPopup.size() > 2 && labelsinPopup[2]) labelsinPopup[2]->setText(std::to_string(price));
}

void PopupImproveField::close() {
    // The tutorial waits for the unlock, so the popup cannot be dismissed before it.
    if (inTutorial()) return;
    closing_ = true;
    // With no animator there is no animation to call DeActive() at its end, so it is called
    // directly.
    if (auto moves = object().get<qm::Animator>())
        moves->play("ClosePopup");
    else
        DeActive();
}

void PopupImproveField::Cancel_Click() {
    if (!CommonObjectScript::isEndGame) AudioControl::DPlaySound(PlantControlScript::kClick);
    close();
}

void PopupImproveField::OK_Click() {
    // Read before Cancel_Click(), which sets closing_ and would make the first tap look like a
    // repeat. acted_ covers the tutorial, where close() returns without setting closing_.
    const bool first = !closing_ && !acted_;
    Cancel_Click();
    // One opening, one unlock: a second tap while it closes pays nothing more.
    if (!first) return;
    acted_ = true;
    if (!common || VariableSystem::diamond < price) return;
    // The cell and the simulation are checked before payment, so no diamonds go without a cell
    // being opened.
    auto farm = FarmCenterScript::find();
    if (!farm || !FarmCenterScript::isCell(index)) return;
    common->AddDiamond(-price);
    farm->isOpenCells[index] = true;
    // PlantControlScript::update() sees this, redraws the cells and resets it to -1.
    farm->idNeedUpdate = index;
    if (plantScript) plantScript->CreateAnimationDiamond(-price);
    const int group = FarmCenterScript::groupOfCell(index);
    if (auto mission = Assets::Scripts::Common::MissionData::farmDataMission)
        for (const auto& record : mission->fieldFarms)
            if (record && record->idField == group) {
                record->currentNumber += 1;
                break;
            }
    // close() did nothing in the tutorial, so the closing is done here, after the guide moves on.
    if (inTutorial()) {
        if (plantScript && plantScript->guidefarmScript) plantScript->guidefarmScript->NextGuideText(false);
        closing_ = true;
        if (auto moves = object().get<qm::Animator>()) moves->play("ClosePopup");
    }
}

void PopupImproveField::DeActive() {
    CommonObjectScript::isViewPoppup = false;
    closing_ = false;
    object().setActive(false);
}
