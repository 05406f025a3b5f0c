/*
 * Lists the upgradable fields and machines, shows the selected one and sells its next level.
 * Opening the popup rebuilds parallel lists in which one index means the same object in iDChange,
 * levelOfObject, levelMax and icon. SetDataButtonItem works out the cost that Upgrade_Click later
 * charges, so a selection must come before a purchase. After a purchase isUpgrade blocks a second
 * one while update() counts down to closing, and a TimerController job carries the upgrade on.
 */
#include "town/TechnogyController.h"

#include "factory/FactoryTutorial.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "shell/VariableSystem.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogShop.h"
#include "missions/MissionData.h"
#include "town/CoinEfectController.h"
#include "town/TechnogyResultController.h"
#include "town/TimerController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <algorithm>

using Assets::Scripts::Common::MissionData;

// The rise starts only at level 3. For 2 objects, base 100 and deltaCost 50, levels 1 and 2 both
// cost 200, level 3 costs 300 and level 4 costs 400.
int TechnogyController::price(int count, int base, int deltaCost, int level) {
    return level >= 3 ? count * (base + deltaCost * (level - 2)) : count * base;
}

qm::SpritePtr TechnogyController::picture(int id, int level) {
    // The clamp keeps the name within pictures 1 to 4, so a level of 0 asks for picture 1 and a
    // level of 5 for picture 4.
    return qm::Runtime::sprite(TechnogyResultController::picture(id, std::clamp(level, 1, kLevels)));
}

void TechnogyController::onEnable() {
    TownPopup::onEnable();
    isUpgrade = false;
    iDChange.clear();
    // The order matters: ChangeID builds the ids from the lists that ReadID fills, and CreateIcon
    // draws those ids with their levels.
    ReadID();
    ChangeID();
    CreateIcon();
    // With nothing to upgrade there is no entry 0 to select, so both panels are hidden and the
    // selection is left alone.
    if (iDChange.empty()) {
        if (panelInfor) panelInfor->setActive(false);
        if (panelMax) panelMax->setActive(false);
        return;
    }
    iDSelected = iDChange[0];
    levelSelected = levelOfObject[0];
    maxSelected = levelMax[0];
    SetDataButtonItem(iDSelected, levelSelected, maxSelected);
}

void TechnogyController::start() {
    if (labelInfor[9]) labelInfor[9]->setText(TownScenesController::text("Upgrade"));
    if (labelInfor[10]) labelInfor[10]->setText(TownScenesController::text("TECHNOGY"));
}

// Fills the levels with fields first and machines after them, the same order in which ChangeID
// joins the ids. A change to one order needs the same change in the other, or icons would show the
// levels of other objects.
void TechnogyController::ReadID() {
    listFarm.clear();
    listMachine.clear();
    levelOfObject.clear();
    levelMax.clear();
    if (MissionData::farmDataMission)
        for (const auto& field : MissionData::farmDataMission->fieldFarms) {
            listFarm.push_back(field->idField);
            levelOfObject.push_back(field->currentLevel);
            levelMax.push_back(field->maxLevel);
        }
    // Without factory data listMachine stays empty and the popup offers only fields.
    if (!MissionData::factoryDataMission) return;
    // A machine that stands but that the mission does not list has no level to raise: it gets no icon, so
    // that the icons after it keep their own levels.
    for (const int type : FactoryScenesController::ListMachineHaved)
        if (std::find(listMachine.begin(), listMachine.end(), type) == listMachine.end())
            listMachine.push_back(type);
    // Sorting comes before the levels are read, so icons follow the machine type and not the order
    // in which the machines are held.
    std::sort(listMachine.begin(), listMachine.end());
    std::vector<int> listed;
    for (const int type : listMachine)
        for (const auto& machine : MissionData::factoryDataMission->machinedatas)
            if (machine->iDMachine == type) {
                listed.push_back(type);
                levelOfObject.push_back(machine->currentLevel);
                levelMax.push_back(machine->maxLevel);
                // One entry per type is enough; a second match would push an extra level and shift
                // the ones after it.
                break;
            }
    // Only types that got a level remain, which keeps the ids and the levels the same length.
    listMachine = listed;
}

void TechnogyController::ChangeID() {
    iDChange = listFarm;
    // Machine ids follow the field ids: type 1 becomes id 4 and type 3 becomes id 6.
    // SetDataButtonItem relies on this when it takes an id below 4 for a field.
    for (const int type : listMachine) iDChange.push_back(type + kFirstMachineId - 1);
    // An id without a level is cut off, so an index valid in iDChange is valid in levelOfObject
    // too.
    iDChange.resize(std::min(iDChange.size(), levelOfObject.size()));
}

void TechnogyController::CreateIcon() {
    for (std::size_t slot = 0; slot < icon.size(); ++slot) {
        if (!icon[slot]) continue;
        // Spare icons are hidden; objects beyond the last icon simply get none.
        const bool used = slot < iDChange.size();
        icon[slot]->setActive(used);
        if (!used) continue;
        const int id = iDChange[slot];
        // The local handle hides the static picture() of the same name, hence the qualified call
        // below.
        if (auto picture = icon[slot]->child("IconObject"))
            picture->get<qm::UiSprite>()->setSprite(TechnogyController::picture(id, levelOfObject[slot]));
        if (auto label = icon[slot]->child("Label"))
            if (const Technogy* row = TownScenesController::technogy(id))
                label->get<qm::Label>()->setText(TownScenesController::text(row->name));
    }
}

// Fills the details of one object and stores its price in cost. At the ceiling the other panel is
// shown, yet the rest is still filled in behind it.
void TechnogyController::SetDataButtonItem(int id, int level, int ceiling) {
    const bool room = level < ceiling;
    if (panelInfor) panelInfor->setActive(room);
    if (panelMax) panelMax->setActive(!room);
    if (!room) ShowTopLevel(id, level);
    const Technogy* row = TownScenesController::technogy(id);
    if (!row) {
        qm::log::error("{}: no row for technology {}", TownScenesController::kTechnologyTable, id);
        if (panelInfor) panelInfor->setActive(false);
        // Returning here leaves cost at its former value; Upgrade_Click also refuses an object
        // without a row, so that value is not charged for it.
        return;
    }
    if (id < kFirstMachineId) {
        for (const auto& field : MissionData::farmDataMission->fieldFarms)
            if (field->idField == id) {
                // The price covers all the fields of the kind at once, and a count of 0 is charged
                // as 1.
                cost = price(std::max(1, field->currentNumber), row->cost, row->deltaCost, level);
                break;
            }
        if (labelInfor[2]) labelInfor[2]->setText(TownScenesController::text("Productivity"));
        if (labelInfor[4]) labelInfor[4]->object().setActive(false);
    } else {
        for (const auto& machine : MissionData::factoryDataMission->machinedatas) {
            // This is the id mapping of ChangeID again: machine type 2 matches id 5.
            if (machine->iDMachine + kFirstMachineId - 1 != id) continue;
            // Entry 0 belongs to level 2, so a machine at level 1 reads entry 0 and one at level 3
            // reads entry 2. Level 4 has no next level and would read past the array. The level
            // must be at least 1.
            const int unlocks = machine->currentLevel < kLevels
                                    ? row->newProducts[static_cast<std::size_t>(machine->currentLevel - 1)]
                                    : -1;
            if (labelInfor[4]) labelInfor[4]->object().setActive(unlocks >= 0);
            // Picture 0 is a real product, so only a negative number means that nothing is
            // unlocked.
            if (unlocks >= 0 && iconProduct)
                iconProduct->setSprite(
                    TownPopups::productSprite(unlocks + CommonObjectScript::kFirstProduct));
            cost = price(std::max(1, machine->currentNumber), row->cost, row->deltaCost, level);
            break;
        }
        if (labelInfor[2]) labelInfor[2]->setText(TownScenesController::text("Queue"));
    }
    if (iconObject) iconObject->setSprite(picture(id, level));
    auto set = [this](std::size_t at, const std::string& text) {
        if (labelInfor[at]) labelInfor[at]->setText(text);
    };
    set(7, TownScenesController::text(row->name));
    set(8, TownScenesController::text("Level") + std::to_string(level));
    set(0, TownScenesController::text("NextLevel"));
    set(1, TownScenesController::text("Level") + std::to_string(level + 1));
    set(3, "+ 2");
    set(5, TownScenesController::text("Cost"));
    set(6, std::to_string(cost));
}

void TechnogyController::ShowTopLevel(int id, int level) {
    // A dimmed star for a level that is not reached.
    constexpr float kUnlitAlpha = 0.25f;
    // This tests the overall top level, not the mission's ceiling. An object at level 3 of 3 gets
    // the NoUpgradeHere text and the note about later missions; at level 4 it gets MaxLevel and no
    // note.
    const bool top = level >= kLevels;
    if (maxLevel) maxLevel->setText(TownScenesController::text(top ? "MaxLevel" : "NoUpgradeHere"));
    // Stars count from 0, so level 3 lights stars 0, 1 and 2 and dims star 3.
    for (std::size_t star = 0; star < levelStars.size(); ++star)
        if (levelStars[star]) levelStars[star]->setAlpha(static_cast<int>(star) < level ? 1.0f : kUnlitAlpha);
    const Technogy* row = TownScenesController::technogy(id);
    // The description's text key is the row's name with "About" added; an unknown object clears
    // the text.
    if (maxAbout) maxAbout->setText(row ? TownScenesController::text(row->name + "About") : "");
    if (maxLater) {
        maxLater->object().setActive(!top);
        maxLater->setText(TownScenesController::text("LaterMissions"));
    }
}

namespace {

// The pointers on the popup, in px: a small circle and a hand of natural size.
constexpr float kHelpCircle = 40.0f;
constexpr float kHelpHand = 100.0f;

// True only while the town tutorial runs, in the technology mission and at exactly this step.
bool helpAt(int step) {
    return TownScenesController::isHelp && VariableSystem::mission == TechnogyController::kHelpMission &&
           CreatAndControlPanelHelp::countClickHelpPanel == step;
}

void unpoint(qm::Handle<qm::Object> owner) {
    FactoryTutorial::hide(owner, FactoryTutorial::kCircle);
    FactoryTutorial::hide(owner, FactoryTutorial::kHand);
}

void point(qm::Handle<qm::Object> owner, glm::vec2 at) {
    FactoryTutorial::show(owner, FactoryTutorial::kCircle, glm::vec3(kHelpCircle), glm::vec3(at, 0.0f));
    FactoryTutorial::show(owner, FactoryTutorial::kHand, glm::vec3(kHelpHand),
                          glm::vec3(at.x, at.y - 10.0f, 0.0f));
}

}  // namespace

// Called on each update, so the pointers follow the shared step counter: step 3 marks the first
// icon, step 4 moves them to the upgrade button.
void TechnogyController::ControlHelp() {
    if (!TownScenesController::isHelp || VariableSystem::mission != kHelpMission) return;
    const int step = CreatAndControlPanelHelp::countClickHelpPanel;
    auto item = icon.empty() ? qm::Handle<qm::Object>() : icon[0];
    if (step == kHelpItemStep && item) point(item, {0.0f, 0.0f});
    if (step == kHelpItemStep + 1 && buttonUpgrade) {
        unpoint(item);
        // The step stays at 4 until the popup goes, so without this test the pointers that
        // Upgrade_Click removed would be back on the next update.
        if (!isUpgrade) point(buttonUpgrade, {0.0f, 0.0f});
    }
}

void TechnogyController::BtnItem_Click(int index) {
    if (index < 0 || index >= static_cast<int>(iDChange.size())) return;
    if (TownScenesController::isHelp) {
        // The tutorial accepts only the first icon, and only at step 3; other presses neither
        // select nor sound.
        if (index != 0 || !helpAt(kHelpItemStep)) return;
        CreatAndControlPanelHelp::setStep(kHelpItemStep + 1);
    }
    TownPopups::play(TownPopups::kClick);
    const auto at = static_cast<std::size_t>(index);
    iDSelected = iDChange[at];
    levelSelected = levelOfObject[at];
    maxSelected = levelMax[at];
    SetDataButtonItem(iDSelected, levelSelected, maxSelected);
}

void TechnogyController::Upgrade_Click() {
    if (TownScenesController::isHelp && !helpAt(kHelpItemStep + 1)) return;
    if (buttonUpgrade) unpoint(buttonUpgrade);
    // isUpgrade covers the delay after a purchase, when the popup is still open and a second press
    // would pay again.
    if (isUpgrade || closing_ || levelSelected >= maxSelected || !TownScenesController::technogy(iDSelected))
        return;
    auto hud = TownPopups::hud();
    if (!hud) return;
    if (CommonObjectScript::dollar < cost) {
        // Too little money closes the popup and passes on what is missing: with a cost of 300 and
        // 120 dollars that is 180.
        ButtonCloseClick();
        hud->ChangeDolar(cost - CommonObjectScript::dollar);
        return;
    }
    timeDelay = kCloseDelay;
    timeCount = 0;
    // The building stays busy beyond this popup; TechnogyResultController::Destroy clears the
    // flag.
    TownScenesController::townsBusy[TownScenesController::kTechnogy] = true;
    isUpgrade = true;
    // The flying cost hangs on the cost label, or on the popup itself when that label is not set.
    auto label = qm::Templates::instantiate(
        CoinEfectController::kTemplate, labelInfor[5] ? labelInfor[5]->objectHandle() : object().handle());
    label->setLocalPosition(kCostAt);
    label->get<CoinEfectController>()->costProduct = cost;
    // With the booster the job still goes through the timer, only with 0 hours.
    const float hours = DialogShop::BoughtItem[kBoosterInstant] ? 0.0f : kUpgradeHours;
    qm::log::info("technology upgrade of {}", iDSelected);
    auto timer = TimerController::Create(TimerController::kTechnogy, hours, iDSelected, iDSelected);
    timer->object().setPosition(kTimerAt);
    hud->AddDollar(-cost);
    TownPopups::play(TownPopups::kClick);
}

void TechnogyController::update() {
    TownPopup::update();
    ControlHelp();
    // closing_ keeps ButtonCloseClick from being called again once the popup is on its way out.
    if (!isUpgrade || closing_) return;
    // The popup stays open for 0.8 seconds after a purchase before it closes itself.
    if (timeCount < timeDelay) {
        timeCount += qm::Time::delta();
        return;
    }
    ButtonCloseClick();
}

void TechnogyController::Invisible() {
    // The tutorial moves from step 4 to 5 here, when the popup goes, and not at the press on
    // Upgrade.
    if (helpAt(kHelpItemStep + 1)) CreatAndControlPanelHelp::setStep(kHelpItemStep + 2);
    isUpgrade = false;
    TownPopup::Invisible();
}
