/*
 * Handles selecting and buying a power-up cell. The selection is one shared id,
 * `DialogMissionRight::IdItem`: ButtonSelect writes it and each cell's update compares its own id
 * with it, so cells need not know one another. SetBuy is for a purchase made now, while
 * CheckItemBuy restores the mark from a flag raised earlier.
 */
#include "missions/ItemPowerUp.h"

#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "missions/BriefingText.h"
#include "missions/DialogMissionRight.h"
#include "missions/MissionPowerUp.h"

void ItemPowerUp::awake() {
    select = object().child("Select");
}

// Yields an empty handle if a parent is absent, so callers test it.
qm::Handle<qm::Object> ItemPowerUp::buyButton() const {
    auto table = object().parent();
    auto panel = table ? table->parent() : qm::Handle<qm::Object>();
    return panel ? panel->child("Buy") : qm::Handle<qm::Object>();
}

void ItemPowerUp::update() {
    if (!select) return;
    const bool selected = Id == DialogMissionRight::IdItem;
    // A selected cell that is bought keeps its frame as it is; once another cell is selected, the
    // frame goes off.
    if (selected && isBought) return;
    select->setActive(selected);
}

void ItemPowerUp::ButtonSelect() {
    if (!isBought && select) select->setActive(true);
    if (auto buy = buyButton()) buy->setActive(!isBought);
    DialogMissionRight::IdItem = Id;
}

// Takes no diamonds itself; it hides the Buy button, shows the marks and raises the flag.
void ItemPowerUp::SetBuy() {
    if (auto buy = buyButton()) buy->setActive(false);
    showMarker();
    if (auto bought = object().child("Bought")) bought->setActive(true);
    isBought = true;
    if (bool* flag = MissionPowerUp::flag(Id)) *flag = true;
}

// Shows no price marker, as nothing is being paid at this point.
void ItemPowerUp::CheckItemBuy() {
    if (!MissionPowerUp::isBought(Id)) return;
    if (auto bought = object().child("Bought")) bought->setActive(true);
    isBought = true;
}

void ItemPowerUp::showMarker() {
    auto marker = qm::Templates::instantiate(SubDiamond, objectHandle());
    marker->setLocalPosition(glm::vec3(0.0f));
    marker->setLocalScale(glm::vec3(1.0f));
    BriefingText::set(marker, "Count", "-" + std::to_string(Price));
    qm::Tween::moveLocalY(marker, kMarkerRise, kMarkerSeconds)
        .ease(qm::Ease::OutSine)
        .unscaled()
        .onComplete([marker] {
            // The marker is a child of the cell and may be gone before the tween completes, hence
            // the test.
            if (marker) marker->destroy();
        });
}
