// The two taps of a ring button: buying a machine and queueing a product. Money and materials are taken only
// once the action is sure to happen.

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "factory/ButtonInPopupController.h"
#include "factory/CoinsFallController.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "factory/ProductQueueController.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "missions/data/FactoryDataMission.h"
#include "shell/AudioControl.h"

using Assets::Scripts::Common::MissionData;

namespace {

// Gives an empty handle when the tagged object is not there, so callers have to test the result.
qm::Handle<CommonObjectScript> hud() {
    auto found = qm::Object::findWithTag(CommonObjectScript::kTag);
    return found ? found->get<CommonObjectScript>() : qm::Handle<CommonObjectScript>();
}

}  // namespace

// All refusals come before or at the placing of the machine, so false means that no money was
// taken and no record changed.
bool ButtonInPopupController::CreatMachine() {
    auto common = hud();
    if (!common) return false;
    const int slot = FactoryScenesController::IDBackGroundButton;
    if (CommonObjectScript::dollar < costMachine) {
        // Passes the shortfall, not the price: with a cost of 500 and 320 in hand it is 180.
        // Having exactly the cost is enough to buy.
        common->ChangeDolar(costMachine - CommonObjectScript::dollar);
        return false;
    }
    // Gives the reference an empty list to bind to when there is no mission data; the range check
    // below then refuses any index.
    static const std::vector<std::shared_ptr<Assets::Scripts::Factory::ReadDataMission::MachineInData>> kNone;
    const auto& records =
        MissionData::factoryDataMission ? MissionData::factoryDataMission->machinedatas : kNone;
    if (indextInList < 0 || indextInList >= static_cast<int>(records.size())) {
        qm::log::error("No mission machine record {} for the machine bought", indextInList);
        return false;
    }
    auto machine =
        FactoryScenesController::placeMachine(IDbutton, indextInList, slot, levelMachine, costMachine, false);
    if (!machine) return false;
    machine->nameMachine = nameMachine;
    const auto& record = records[static_cast<size_t>(indextInList)];
    // Counted only after placeMachine() has succeeded, so a failed placement does not change the
    // mission's tally.
    record->currentNumber += 1;
    // The coins are only a picture of the cost. A missing template or controller does not stop the
    // purchase.
    if (qm::Templates::has(kCoinsTemplate)) {
        auto coins = qm::Templates::instantiate(kCoinsTemplate, machine->objectHandle());
        coins->setLocalPosition({0.0f, 0.0f, 0.0f});
        if (auto fall = coins->get<CoinsFallController>()) fall->value = costMachine;
    }
    // Clears the empty slot's own pictures now that a machine stands there; for slot 3 the object
    // is "ButtonBG/3". Children already gone are skipped.
    if (auto slotObject = qm::Object::find("ButtonBG/" + std::to_string(slot)))
        for (const char* name : {"buttonView", "Lock", "Cicle"})
            if (auto found = slotObject->child(name)) found->destroy();
    // Only a type that can still rise above its starting level is listed. Duplicates are not
    // filtered, so buying two of one type adds its id twice.
    if (record->startLevel < record->maxLevel) FactoryScenesController::ListMachineHaved.push_back(IDbutton);
    common->AddDollar(-costMachine);
    return true;
}

bool ButtonInPopupController::CreatProduct() {
    // Played before the checks, so a refused tap is heard as well.
    if (auto sound = qm::Object::find(AudioControl::tag))
        if (auto control = sound->get<AudioControl>()) control->PlaySound(kPickSound);
    if (!machineSelected) return false;
    MachineController& machine = *machineSelected;
    const auto info = FactoryScenesController::product(IDbutton);
    if (!info) {
        qm::log::error("{}: no product {}", FactoryScenesController::kProductTable, IDbutton);
        return false;
    }
    const qm::Handle<qm::Object> at = machine.objectHandle();
    // Tested ahead of the materials, because CheckAllowCreatProduct() takes them and a full queue
    // could not use them.
    if (machine.isFull()) {
        CreatNote(at, kNoteScale, kNoteAt, FactoryScenesController::text("FULLQUEU"));
        return false;
    }
    bool queued = false;
    // A failed machine queues nothing and gets no note. The empty branch also keeps the tests
    // below, the last of which takes materials, from running.
    if (machine.isFail) {
    } else if (machine.levelMachine < info->levelMachineUnlock) {
        CreatNote(at, kNoteScale, kNoteAt,
                  FactoryScenesController::text("UNLOCKPRODUCT") + std::to_string(info->levelMachineUnlock));
    } else if (CheckAllowCreatProduct()) {
        // The materials are already gone by this point, so the product has to be queued without a
        // further condition.
        machine.enqueue(info, indextInList);
        CreateMaterialFall(IDbutton);
        queued = true;
    } else {
        CreatNote(at, kNoteScale, kNoteAt, FactoryScenesController::text("LACKOFMATERIAL"));
    }
    // Reached by refusals in the chain above as well as by success; the early returns skip it.
    SetDataProductQueue();
    return queued;
}

// More than a test: a true result means the stock has been reduced, so call it once for each
// product to be queued. An unknown product, or one with no materials listed, counts as not enough.
bool ButtonInPopupController::CheckAllowCreatProduct() {
    const auto info = FactoryScenesController::product(IDbutton);
    bool enough = info && info->kinds() > 0;
    for (int kind = 0; enough && kind < info->kinds(); ++kind)
        enough = CommonObjectScript::material(info->materialId(kind)) >= info->quantity(kind);
    // Taking is a second pass, so nothing is taken unless all kinds passed. Needing 2 and 3 with 5
    // and 1 in stock, the second kind fails and the stock stays 5 and 1. On failure the button
    // pressed last is greyed.
    if (enough)
        for (int kind = 0; kind < info->kinds(); ++kind)
            CommonObjectScript::material(info->materialId(kind)) -= info->quantity(kind);
    else if (buttonProductSelect)
        buttonProductSelect->greyOut();
    isAllowCreatProduct = enough;
    return enough;
}

// The template is chosen by the number of material kinds: two kinds give
// "Factory/Material/MaterialFall02". Without such a template the picture is left out and the
// queued product stands.
void ButtonInPopupController::CreateMaterialFall(int productId) {
    const auto info = FactoryScenesController::product(productId);
    if (!info || !machineSelected) return;
    const std::string path = kFallTemplate + std::to_string(info->kinds());
    if (!qm::Templates::has(path)) return;
    auto fall = qm::Templates::instantiate(path);
    fall->setPosition(machineSelected->object().position());
}

// Looks the panel up by name on each call and does nothing when it is absent.
void ButtonInPopupController::SetDataProductQueue() {
    if (auto queue = qm::Object::find("ProductQueue"))
        if (auto controller = queue->get<ProductQueueController>()) controller->CreatProductInQueue();
}
