/*
 * Fills the buttons of a newly opened ring from the mission's data and takes the ring down again
 * at the end. awake() settles which kind of ring this is from the last click, and start() then
 * fills it with machine types or with products. What a button stands for is written into its
 * ButtonInPopupController. The static animator handle is set to the ring started last, and other
 * controllers close the ring through it.
 */
#include "factory/ButtonViewController.h"

#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "factory/ButtonInPopupController.h"
#include "factory/CountController.h"
#include "factory/FactoryPictures.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "missions/MissionPowerUp.h"
#include "missions/data/FactoryDataMission.h"
#include "shell/VariableSystem.h"

using Assets::Scripts::Common::MissionData;

void ButtonViewController::awake() {
    // nameClick is shared and changes with later taps, so it is read once here; start() relies on
    // the stored result.
    isSlotRing = FactoryScenesController::nameClick != FactoryScenesController::kMachineClick;
    if (buttonSell) buttonSell->setActive(!isSlotRing && VariableSystem::mission >= kSellFromMission);
}

void ButtonViewController::start() {
    animator = object().get<qm::Animator>();
    if (isSlotRing) {
        CreatButtonMachine();
        return;
    }
    // An id outside the lists leaves the ring's buttons unfilled.
    const auto& lists = FactoryScenesController::ListProductAllowedOfMachine;
    if (idMachineTypeForReadProduct >= 0 && idMachineTypeForReadProduct < static_cast<int>(lists.size()))
        CreatButtonProduct(lists[static_cast<size_t>(idMachineTypeForReadProduct)]);
}

void ButtonViewController::update() {
    if (qm::Scenes::current() != MachineController::kFactory) object().destroy();
}

void ButtonViewController::CreatButtonMachine() {
    if (!MissionData::factoryDataMission) return;
    const auto& machines = MissionData::factoryDataMission->machinedatas;
    // Stops at the shorter of the two lists: machine types beyond the last button are not offered,
    // and spare buttons are left untouched.
    for (size_t i = 0; i < machines.size() && i < listButtonView.size(); ++i) {
        auto& button = listButtonView[i];
        if (!button) continue;
        const int type = machines[i]->iDMachine;
        // ListQueue is indexed by the machine's place in the mission's list, not by its type id.
        const int level = FactoryScenesController::ListQueue.at(i);
        if (auto picture = button->get<qm::SpriteRenderer>())
            picture->setSprite(FactoryPictures::machine(type, level));
        button->add<qm::BoxCollider>(kMachineButtonBox, kMachineButtonOffset);
        const MachineInfomation& info = FactoryScenesController::machineType(type);
        costMachine = info.machineCost;
        // The drop is applied before the price is handed on, so the button and its label carry the
        // same amount.
        if (MissionPowerUp::PriceDrop) costMachine = FactoryScenesController::priceAfterDrop(costMachine);
        if (auto press = button->get<ButtonInPopupController>()) {
            press->IDbutton = type;
            press->levelMachine = level;
            press->costMachine = costMachine;
            press->nameMachine = VariableSystem::isVietnamese() ? info.machineNameVie : info.machineNameEng;
            press->indextInList = static_cast<int>(i);
        }
        button->setActive(true);
        CreatCountLabel(costMachine, button);
    }
}

void ButtonViewController::CreatButtonProduct(const std::vector<ProductForMachine>& products) {
    count = 0;
    const auto machine = MachineController::machineSelect;
    // With no machine selected, the products are judged as for a level 1 machine.
    const int level = machine ? machine->levelMachine : 1;
    // Walks the list backwards, so the last product takes the first button: products A, B, C land
    // on buttons 0, 1, 2 as C, B, A.
    for (auto it = products.rbegin();
         it != products.rend() && count < static_cast<int>(listButtonView.size()); ++it) {
        auto& button = listButtonView[static_cast<size_t>(count++)];
        if (!button) continue;
        const auto info = FactoryScenesController::product(it->iDType);
        // An unknown product counts as unusable, and info is tested first because the level test
        // reads it. The stock check also writes isEnoughtMaterial, so that field holds the result
        // for the last product checked, not for the whole ring.
        const bool usable = info && level >= info->levelMachineUnlock && CheckEnoughtCreatProduct(it->iDType);
        if (auto picture = button->get<qm::SpriteRenderer>())
            picture->setSprite(FactoryPictures::product(it->iDType, !usable));
        button->add<qm::CircleCollider>(kProductButtonRadius);
        if (auto press = button->get<ButtonInPopupController>()) {
            press->IDbutton = it->iDType;
            press->indextInList = it->indextInList;
        }
        button->setActive(true);
    }
}

// With a base of "BTView", three buttons at slot 1 give "BTView3High", three at slot 2 give
// "BTView3", and two at slot 1 give "BTView2".
std::string ButtonViewController::ringTemplate(const char* base, size_t buttons, int slot) {
    std::string name = base + std::to_string(buttons);
    if (standsHigh(slot) && buttons >= static_cast<size_t>(kFlatFrom)) name += kHighSuffix;
    return name;
}

// Compares stock and need one material kind at a time and stops at the first shortage. Stock equal
// to the need is enough: 3 held for 3 needed passes, 2 held fails.
bool ButtonViewController::hasMaterials(int productId) {
    const auto info = FactoryScenesController::product(productId);
    if (!info) return false;
    for (int kind = 0; kind < info->kinds(); ++kind)
        if (CommonObjectScript::material(info->materialId(kind)) < info->quantity(kind)) return false;
    // A product without material kinds would pass the loop unchecked, so it is refused here.
    return info->kinds() > 0;
}

bool ButtonViewController::CheckEnoughtCreatProduct(int productId) {
    isEnoughtMaterial = hasMaterials(productId);
    return isEnoughtMaterial;
}

void ButtonViewController::CreatCountLabel(int price, qm::Handle<qm::Object> button) {
    if (!qm::Templates::has(kCountTemplate)) return;
    auto label = qm::Templates::instantiate(kCountTemplate, button);
    label->setName("Count");
    label->setTag("Count");
    label->setLocalPosition(kCountAt);
    if (auto count = label->get<CountController>()) count->costMachine = price;
}

// Reaches the ring and its companions by name through the parent, since they hang beside each
// other there. A companion that is already gone is skipped. The names must match those given when
// the objects were created.
void ButtonViewController::CollapThisObject() {
    if (auto parent = object().parent())
        for (const char* name : {"Cicle", "buttonView", "ProductQueue"})
            if (auto found = parent->child(name)) found->destroy();
    if (auto text = qm::Object::find("FactoryText")) text->destroy();
}
