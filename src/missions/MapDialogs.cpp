#include "missions/MapDialogs.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "shell/DialogAbs.h"

namespace MapDialogs {
namespace {

DialogAbs* dialogOn(qm::Handle<qm::Object> object) {
    if (!object) return nullptr;
    return object->get<DialogAbs>().get();
}

qm::Handle<qm::Object> shopOf(qm::Handle<qm::Object> briefing) {
    if (!briefing || !briefing->parent()) return {};
    return briefing->parent()->child(kShopName);
}

}  // namespace

void openBriefing(qm::Handle<qm::Object> briefing, std::int32_t level) {
    (void)briefing;
    qm::log::info("the briefing of mission {} is not in this build", level);
}

bool briefingOpen(qm::Handle<qm::Object> briefing) {
    DialogAbs* dialog = dialogOn(briefing);
    return dialog && dialog->Show;
}

void closeBriefing(qm::Handle<qm::Object> briefing) {
    (void)briefing;
}

bool shopOpen(qm::Handle<qm::Object> briefing) {
    DialogAbs* shop = dialogOn(shopOf(briefing));
    return shop && shop->Show;
}

void closeShop(qm::Handle<qm::Object> briefing) {
    if (DialogAbs* shop = dialogOn(shopOf(briefing))) shop->HideDialog();
}

void clearChecklist(bool newMission) {
    (void)newMission;
}

void resetItems() {}

}  // namespace MapDialogs
