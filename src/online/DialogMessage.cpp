/*
 * Fills two grids with message rows built from a template and shows one of them at a time.
 * Incoming records are added to a grid, which is laid out again, and the "nothing here" notice is
 * then recomputed for the open tab. Both tabs go through one switch that keeps grids, tab
 * pictures, notice and scroll position together. Closing empties both grids, so the records have
 * to be added again for the next opening.
 */
#include "online/DialogMessage.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "missions/MissionControl.h"
#include "online/ItemReceive.h"
#include "online/OnlineText.h"
#include "shell/DialogMotion.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

// Each handle is looked up just while it is empty, so this can be called at the top of any method,
// including the add calls that may come before `start`. The loading overlay is a sibling, found
// through the parent.
void DialogMessage::findParts() {
    if (!gridViewReceive) gridViewReceive = object().child("ScrollView/GridReceive");
    if (!gridViewRequest) gridViewRequest = object().child("ScrollView/GridRequest");
    if (!lbInbox) lbInbox = object().child("StateInbox");
    if (!dialogLoading)
        if (auto above = object().parent()) dialogLoading = above->child("DialogLoading");
}

void DialogMessage::start() {
    isInbox = true;
    findParts();
    if (lbInbox) lbInbox->setActive(true);
    if (gridViewRequest) gridViewRequest->setActive(false);
    OnlineText::show(objectHandle(), "TabReceiveOff", false);
    OnlineText::show(objectHandle(), "TabRequestOff", true);
    // Comes last: the dialog prepares its Receive tab first and then hides itself until it is
    // opened.
    object().setActive(false);
}

// Rows already marked for destruction still hang under the grid, so they are left out; otherwise a
// grid just emptied would still count as filled.
int DialogMessage::rows(bool receive) const {
    const auto& grid = receive ? gridViewReceive : gridViewRequest;
    if (!grid) return 0;
    int count = 0;
    for (const auto& child : grid->children()) count += child->destroying() ? 0 : 1;
    return count;
}

// Its close leaves it at scale 0, so each opening scales it up again.
void DialogMessage::ShowDialog(CallBackShowDialog) {
    findParts();
    OnlineText::set(objectHandle(), "StateInbox", isInbox ? "No_message" : "No_request");
    Show = true;
    const auto self = objectHandle();
    OnlineText::set(self, "Request", "Request");
    OnlineText::set(self, "Receive", "Receive");
    OnlineText::set(self, "Logo/name", "Your_Message");
    OnlineText::set(self, "AcceptAll/Label", "Accept_all");
    // Reopens the tab that was last in use, since `isInbox` outlives a close.
    openTab(isInbox);
    DialogMotion::open(self, {}, kSeconds);
}

void DialogMessage::openTab(bool receive) {
    findParts();
    isInbox = receive;
    if (gridViewReceive) gridViewReceive->setActive(receive);
    if (gridViewRequest) gridViewRequest->setActive(!receive);
    const auto self = objectHandle();
    OnlineText::show(self, "TabReceiveOff", !receive);
    OnlineText::show(self, "TabReceiveOn", receive);
    OnlineText::show(self, "TabRequestOff", receive);
    OnlineText::show(self, "TabRequestOn", !receive);
    OnlineText::set(self, "StateInbox", receive ? "No_message" : "No_request");
    // The notice depends on the tab being opened alone: with 0 receive rows and 2 request rows it
    // shows on Receive and hides on Request.
    if (lbInbox) lbInbox->setActive(rows(receive) == 0);
    // Both grids share one scroll view, so an offset left from a long tab could put a short one
    // out of sight.
    if (auto scroll = object().child("ScrollView"))
        if (auto view = scroll->get<qm::ScrollView>()) view->resetPosition();
}

void DialogMessage::ReceiveButton() {
    openTab(true);
}

void DialogMessage::RequestButton() {
    openTab(false);
}

// Gives the sender ids of the request rows, each followed by a comma: rows "7" and "9" give
// "7,9,". On the Receive tab the result is empty.
std::string DialogMessage::AcceptAllButton() {
    auto on = object().child("TabReceiveOn");
    if (on && on->activeSelf()) {
        if (lbInbox) lbInbox->setActive(true);
        return {};
    }
    std::string ids;
    if (gridViewRequest)
        for (const auto& child : gridViewRequest->children())
            if (auto row = child->get<::ItemReceive>()) ids += row->UserId() + ",";
    return ids;
}

void DialogMessage::HideDialog(CallBackHideDialog) {
    // The map recounts before the closing motion starts, while the rows are still in their grids;
    // they are removed when the motion ends.
    if (auto map = object().getInParent<MissionControl>()) map->CountMessage();
    const auto self = handleAs<DialogMessage>();
    DialogMotion::close(
        objectHandle(),
        [self] {
            if (!self) return;
            self->Show = false;
            // Removing the rows here, not at the start, keeps the list filled while the dialog
            // shrinks.
            self->RemoveAllItem();
            if (self->dialogLoading) self->dialogLoading->setActive(false);
        },
        kSeconds);
}

void DialogMessage::ShowNoMessage() {
    // Looks at the open tab, so a row added to the hidden one leaves the notice as it is.
    if (lbInbox) lbInbox->setActive(rows(isInbox) == 0);
}

void DialogMessage::add(qm::Handle<qm::Object> grid, const nlohmann::json& record) {
    if (!grid) return;
    auto made = qm::Templates::instantiate(ItemReceive, grid);
    // A template that cannot be made adds no row, and the notice stays unchanged.
    if (!made) return;
    made->setLocalScale(glm::vec3(1.0f));
    if (auto row = made->get<::ItemReceive>()) row->SetData(record, this);
    if (auto layout = grid->get<qm::Grid>()) layout->reposition();
    ShowNoMessage();
}

void DialogMessage::AddItemReceive(const nlohmann::json& record) {
    findParts();
    add(gridViewReceive, record);
}

void DialogMessage::AddItemRequest(const nlohmann::json& record) {
    findParts();
    add(gridViewRequest, record);
    qm::log::info("them vao ---------- {}", rows(true));
}

void DialogMessage::RemoveAllItem() {
    for (const auto& grid : {gridViewReceive, gridViewRequest})
        if (grid)
            for (const auto& child : grid->children()) child->destroy();
}
