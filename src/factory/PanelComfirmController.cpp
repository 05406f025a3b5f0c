/*
 * Carries out the sale of the machine that was selected when the confirmation opened. opened keeps
 * that machine in a member, and ControlOKClick works on the member, so a later change of selection
 * does not change what is sold. The sale updates the shared factory lists, the slot's mark, the
 * money and the selection before the machine object is destroyed. flyRefund only makes the visible
 * effect; the money itself is added by AddDollar.
 */
#include "factory/PanelComfirmController.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "factory/FactoryScenesController.h"
#include "factory/FactoryTutorial.h"
#include "factory/MachineController.h"
#include "frame/AddValueScript.h"
#include "frame/CommonObjectScript.h"
#include "frame/HarvestPlantScript.h"
#include "ui/Label.h"

bool PanelComfirmController::tutorialAccepts() const {
    return FactoryTutorial::at(kTutorialMission, kTutorialStep);
}

void PanelComfirmController::tutorialDone() {
    FactoryTutorial::end();
}

void PanelComfirmController::opened() {
    machine = MachineController::machineSelect;
    if (tutorialAccepts()) showPointers();
    // These three texts are the same for each opening, so they are set only once.
    if (!titled_) {
        titled_ = true;
        const char* keys[] = {"SELLMACHINE", "AGREE", "CANCEL"};
        for (size_t i = 0; i < 3; ++i)
            if (labelComfirm[i]) labelComfirm[i]->setText(FactoryScenesController::text(keys[i]));
    }
    if (labelComfirm[3]) labelComfirm[3]->setText(FactoryScenesController::text("COMFIRMSELLMACHINE"));
    if (labelCoin)
        labelCoin->setText(machine ? std::to_string(refundOf(machine->costMachine)) : std::string());
}

bool PanelComfirmController::ControlOKClick() {
    // Both refusals come before any change, so a false return leaves the lists, the money and the
    // machine as they were.
    if (!machine || machine->isFail) return false;
    auto hud = qm::Object::findWithTag(CommonObjectScript::kTag);
    auto common = hud ? hud->get<CommonObjectScript>() : qm::Handle<CommonObjectScript>();
    if (!common) return false;
    // The fraction is dropped: a price of 255 gives 76.5 and pays back 76.
    const int refund = refundOf(machine->costMachine);
    const int slot = machine->idMachinePosition;
    flyRefund(refund, slot);
    auto& owned = FactoryScenesController::ListMachineHaved;
    // The owned list holds type numbers one above idMachineType. Only the first match is erased,
    // so another machine of the same type stays listed.
    const auto type = std::find(owned.begin(), owned.end(), machine->idMachineType + 1);
    if (type != owned.end()) owned.erase(type);
    auto& taken = FactoryScenesController::IDCreatMachine;
    const auto placed = std::find(taken.begin(), taken.end(), slot);
    if (placed != taken.end()) taken.erase(placed);
    if (!ButtonBG) ButtonBG = qm::Object::find("ButtonBG");
    if (ButtonBG)
        if (auto slotObject = ButtonBG->child(std::to_string(slot))) {
            // The new mark takes the name "Lock" as well, so the next lookup of that child finds
            // it.
            if (auto old = slotObject->child("Lock")) old->destroy();
            if (qm::Templates::has("Factory/Button/Prefabs/UnLock")) {
                auto mark = qm::Templates::instantiate("Factory/Button/Prefabs/UnLock", slotObject);
                mark->setName("Lock");
                mark->setLocalPosition({0.0f, 0.0f, mark->localPosition().z});
            }
        }
    common->AddDollar(refund);
    // The shared selection is cleared before the object goes, so other code does not find the sold
    // machine there.
    if (MachineController::machineSelect == machine) MachineController::machineSelect = {};
    machine->object().destroy();
    machine = {};
    return true;
}

void PanelComfirmController::flyRefund(int refund, int slot) {
    // Slot ids start at 1 and the table at 0; the clamp keeps an id outside 1 to 6 within the
    // table, so 0 uses the first place and 7 the last.
    const glm::vec2 at = kRefundAt[static_cast<size_t>(std::clamp(slot, 1, 6) - 1)];
    localPositionCoin = at;
    auto parent = object().parent();
    if (qm::Templates::has(kRefundTemplate)) {
        auto label = qm::Templates::instantiate(kRefundTemplate, parent);
        label->setName("coin");
        label->setLocalPosition({at.x, at.y, 0.0f});
        if (auto value = label->get<AddValueScript>()) value->setValue(std::to_string(refund), true);
    }
    if (!qm::Templates::has(kCoinTemplate)) return;
    for (int i = 0; i < kCoins; ++i) {
        auto coin = qm::Templates::instantiate(kCoinTemplate, parent);
        // Each coin is scattered around the refund's place, up to about 40 units sideways and 20
        // up or down, so the coins do not lie on one another.
        coin->setLocalPosition({at.x + qm::Random::range(-40, 40), at.y + qm::Random::range(-20, 20), 0.0f});
        if (auto fly = coin->get<HarvestPlantScript>()) fly->setValue(kCoinPicture, kDollarIcon, kCoinSize);
    }
}
