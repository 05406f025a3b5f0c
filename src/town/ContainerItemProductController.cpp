/*
 * Sells one unit of a product in the market popup. A tap either closes the market and passes the
 * missing sum to the HUD, or buys: a price label, an icon in the panel, one more in stock and the
 * money taken. The label and icon are found again by name when the popup reopens.
 */
#include "town/ContainerItemProductController.h"

#include "engine/Object.h"
#include "engine/Templates.h"
#include "frame/CommonObjectScript.h"
#include "frame/StorageController.h"
#include "town/CoinEfectController.h"
#include "town/MaketController.h"
#include "town/ProductEfectController.h"
#include "town/TownPopups.h"

void ContainerItemProductController::onEnable() {
    // Labels and icons cut short by closing the popup do not come back at the next opening.
    if (auto parent = object().parent())
        for (auto child : parent->children())
            if (child && child->name() == "coin") child->destroy();
    if (maket && maket->panelFrame)
        for (auto child : maket->panelFrame->children())
            if (child && child->name() == "product") child->destroy();
}

void ContainerItemProductController::OnClick() {
    TownPopups::play(kSound);
    auto hud = TownPopups::hud();
    if (CommonObjectScript::dollar < costProduct) {
        if (maket) maket->ButtonCloseClick();
        // Passes on only the shortfall: with 30 dollars and a price of 50, that is 20.
        if (hud) hud->ChangeDolar(costProduct - CommonObjectScript::dollar);
        return;
    }
    // Without the HUD the money could not be taken, so nothing is bought.
    if (!hud) return;
    auto label = qm::Templates::instantiate(CoinEfectController::kTemplate, object().parent());
    label->setLocalPosition(object().localPosition());
    // onEnable finds leftovers by this name, as it does with "product" for the icon, so the names
    // must match.
    label->setName("coin");
    auto effect = label->get<CoinEfectController>();
    effect->costProduct = costProduct;
    effect->timeDelay = kLabelDelay;
    const bool flies = flyToStorage();
    // Called before the count goes up, with the product's index counted from the first product.
    StorageController::checknewProduct(IDProduct - CommonObjectScript::kFirstProduct);
    ++CommonObjectScript::product(IDProduct);
    hud->AddDollar(-costProduct);
    // Without a flying icon to land on it, the storage button pulses at once.
    if (!flies) hud->Storage_Active();
}

bool ContainerItemProductController::flyToStorage() {
    if (!maket || !maket->panelFrame || !qm::Templates::has(ProductEfectController::kTemplate)) return false;
    auto icon = qm::Templates::instantiate(ProductEfectController::kTemplate, maket->panelFrame);
    // The item and the panel have different parents, so the item's world position is converted
    // into the panel's space; the icon keeps its template's depth.
    const glm::vec3 at = maket->panelFrame->worldToLocal() * glm::vec4(object().position(), 1.0f);
    icon->setLocalPosition({at.x, at.y, icon->localPosition().z});
    icon->setLocalScale(glm::vec3(1.0f));
    icon->setName("product");
    icon->get<ProductEfectController>()->IDProduct = IDProduct;
    return true;
}
