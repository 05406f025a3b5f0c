/*
 * Turns the map's calls into calls on the dialog components. The briefing's object is the key to
 * both dialogs: its own component is the briefing, and the shop is reached from it. The checklist
 * and the item flags are static state and need no object.
 */
#include "missions/MapDialogs.h"

#include "engine/Object.h"
#include "missions/DialogMission.h"
#include "missions/DialogShop.h"
#include "missions/DialogTask.h"
#include "missions/MissionPowerUp.h"

namespace MapDialogs {
namespace {

DialogMission* briefingOf(qm::Handle<qm::Object> object) {
    return object ? object->get<DialogMission>().get() : nullptr;
}

DialogShop* shopOf(qm::Handle<qm::Object> briefing) {
    if (!briefing || !briefing->parent()) return nullptr;
    // The shop is a sibling of the briefing, so the search goes through the parent.
    auto shop = briefing->parent()->child(kShopName);
    return shop ? shop->get<DialogShop>().get() : nullptr;
}

}  // namespace

void openBriefing(qm::Handle<qm::Object> briefing, std::int32_t level) {
    if (DialogMission* dialog = briefingOf(briefing)) dialog->ShowDialogMision(level);
}

bool briefingOpen(qm::Handle<qm::Object> briefing) {
    const DialogMission* dialog = briefingOf(briefing);
    // Either sign counts as open, so the back key does not leave the map while the briefing is
    // still on screen.
    return dialog && (dialog->Show || dialog->onScreen());
}

void closeBriefing(qm::Handle<qm::Object> briefing) {
    if (DialogMission* dialog = briefingOf(briefing)) dialog->HideDialogMission();
}

bool shopOpen(qm::Handle<qm::Object> briefing) {
    const DialogShop* shop = shopOf(briefing);
    return shop && shop->Show;
}

void closeShop(qm::Handle<qm::Object> briefing) {
    if (DialogShop* shop = shopOf(briefing)) shop->HideDialog();
}

void clearChecklist(bool newMission) {
    // The flag is static and is cleared even when no checklist exists.
    if (newMission) DialogTask::complete = false;
    if (auto checklist = DialogTask::instance()) checklist->RemoveAllItem();
}

void resetItems() {
    MissionPowerUp::Reset();
    DialogShop::ResetBoughtItem();
}

}  // namespace MapDialogs
