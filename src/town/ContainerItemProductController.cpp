#include "town/ContainerItemProductController.h"

#include "engine/Object.h"
#include "engine/Templates.h"
#include "frame/CommonObjectScript.h"
#include "frame/StorageController.h"
#include "town/CoinEfectController.h"
#include "town/MaketController.h"
#include "town/TownPopups.h"

void ContainerItemProductController::onEnable() {
    // Labels cut short by closing the popup do not come back at the next opening.
    if (auto parent = object().parent())
        for (auto child : parent->children())
            if (child && child->name() == "coin") child->destroy();
}

void ContainerItemProductController::OnClick() {
    TownPopups::play(kSound);
    auto hud = TownPopups::hud();
    if (CommonObjectScript::dollar < costProduct) {
        if (maket) maket->ButtonCloseClick();
        if (hud) hud->ChangeDolar(costProduct - CommonObjectScript::dollar);
        return;
    }
    if (!hud) return;
    auto label = qm::Templates::instantiate(CoinEfectController::kTemplate, object().parent());
    label->setLocalPosition(object().localPosition());
    label->setName("coin");
    auto effect = label->get<CoinEfectController>();
    effect->costProduct = costProduct;
    effect->timeDelay = kLabelDelay;
    StorageController::checknewProduct(IDProduct - CommonObjectScript::kFirstProduct);
    ++CommonObjectScript::product(IDProduct);
    hud->AddDollar(-costProduct);
    if (hud) hud->Storage_Active();
}
