/*
 * Runs one friend list for three purposes, which differ in title, send button and starting state
 * of the select-all toggle. Rows are added from records, and every frame their ticks are read back
 * to set the toggle, the send buttons and the empty notice. The rows hold the ticks themselves;
 * this dialog keeps no list of chosen friends and collects the ids when asked. Closing destroys
 * the rows, so the list must be filled anew for each opening.
 */
#include "online/DialogSelectFriend.h"

#include "engine/Templates.h"
#include "online/ItemSelectFriend.h"
#include "online/OnlineText.h"
#include "shell/DialogMotion.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/ScrollView.h"
#include "ui/Toggle.h"

namespace {
void setUsable(qm::Handle<qm::Object> button, bool usable) {
    if (!button) return;
    if (auto widget = button->get<qm::Button>()) widget->setInteractable(usable);
}
}  // namespace

void DialogSelectFriend::awake() {
    unselectFriend = false;
    gridView = object().child("ScrollView/Grid");
    buttonSendLife = object().child("SendLife");
    buttonSendInvite = object().child("SendInvite");
    buttonSendAskLife = object().child("SendAskLife");
    checkBoxSelectAll = object().child("SelectAll/CheckboxSelectAll");
    if (auto above = object().parent()) dialogLoading = above->child("DialogLoading");
    // Nothing is ticked yet; `update` enables these two once a row is.
    setUsable(buttonSendLife, false);
    setUsable(buttonSendInvite, false);
    object().setActive(false);
}

// The live rows in grid order. Children without the row component and rows being destroyed are
// skipped, so a closed list stops counting at once. Inside the class the name `ItemSelectFriend`
// is the template string, so the body writes `::ItemSelectFriend`.
std::vector<qm::Handle<ItemSelectFriend>> DialogSelectFriend::rows() const {
    std::vector<qm::Handle<::ItemSelectFriend>> found;
    if (!gridView) return found;
    for (const auto& child : gridView->children())
        if (auto row = child->get<::ItemSelectFriend>(); row && !child->destroying()) found.push_back(row);
    return found;
}

// A missing toggle reads as off.
bool DialogSelectFriend::selectAll() const {
    auto toggle = checkBoxSelectAll ? checkBoxSelectAll->get<qm::Toggle>() : qm::Handle<qm::Toggle>();
    return toggle && toggle->value();
}

void DialogSelectFriend::setSelectAll(bool on) {
    if (auto toggle = checkBoxSelectAll ? checkBoxSelectAll->get<qm::Toggle>() : qm::Handle<qm::Toggle>())
        toggle->setValue(on);
}

// The select-all toggle is on exactly when no row is unticked; the send buttons need one ticked row.
void DialogSelectFriend::update() {
    bool anyTicked = false;
    bool anyUnticked = false;
    for (const auto& row : rows()) (row->ticked() ? anyTicked : anyUnticked) = true;
    // Remembers that the toggle is about to go off because of a single row, so that
    // `SelectAllButton` does not clear the others.
    if (anyUnticked) unselectFriend = true;
    // Acts on a mismatch alone. Untick B among ticked A, B and C: the toggle goes off and A and C
    // stay ticked. Tick B again: no row is unticked, so the toggle goes back on.
    if (selectAll() != !anyUnticked) {
        setSelectAll(!anyUnticked);
        SelectAllButton();
    }
    setUsable(buttonSendLife, anyTicked);
    setUsable(buttonSendInvite, anyTicked);
    // An empty list leaves both flags false: the notice shows, the send buttons are off and the
    // toggle stands on.
    OnlineText::show(objectHandle(), "StateFriends", !anyTicked && !anyUnticked);
}

// Applies the toggle to the rows. On ticks them all; off unticks them all, unless `unselectFriend`
// says that an unticked row caused it. The mark is used up by each call, and `update` sets it
// again while an unticked row remains.
void DialogSelectFriend::SelectAllButton() {
    if (selectAll()) {
        for (const auto& row : rows()) row->setTicked(true);
    } else if (!unselectFriend) {
        for (const auto& row : rows()) row->setTicked(false);
    }
    unselectFriend = false;
}

// Joins the ids of ticked rows. For "7" and "9" it gives "7,9," with a comma after each and "7,9"
// without; no ticked row gives an empty string in both forms.
std::string DialogSelectFriend::ticked(bool commaAfterEach) const {
    std::string ids;
    for (const auto& row : rows()) {
        if (!row->ticked()) continue;
        if (!commaAfterEach && !ids.empty()) ids += ',';
        ids += row->UserId;
        if (commaAfterEach) ids += ',';
    }
    return ids;
}

std::string DialogSelectFriend::SendInviteFriend() const {
    return ticked(false);
}
std::string DialogSelectFriend::SendHelpButton() const {
    return ticked(true);
}
std::string DialogSelectFriend::SendAskFriendButton() const {
    return ticked(true);
}

void DialogSelectFriend::scrollBack() {
    if (auto scroll = object().child("ScrollView"))
        if (auto view = scroll->get<qm::ScrollView>()) view->resetPosition();
}

// The picker's own close leaves it at scale 0, so each opening scales it up again.
void DialogSelectFriend::open(Mode mode) {
    Show = true;
    const bool ask = mode == Mode::AskLife;
    // Exactly one of the three send buttons is active in each mode.
    if (buttonSendInvite) buttonSendInvite->setActive(mode == Mode::Invite);
    if (buttonSendLife) buttonSendLife->setActive(mode == Mode::SendLife);
    if (buttonSendAskLife) buttonSendAskLife->setActive(ask);
    if (!ask) scrollBack();
    const auto self = objectHandle();
    OnlineText::set(
        self, "ForeGround/Title",
        mode == Mode::Invite ? "Invite_friend_detail" : (ask ? "Ask_friend_detail" : "Help_friend_detail"));
    OnlineText::set(self, "ForeGround/Logo/name", ask ? "Ask_friend" : "Friend_list");
    OnlineText::set(self, "SelectAll/Label", "Select_all");
    OnlineText::set(self, "StateFriends", "No_friend");
    // Names the button of this mode, so that the label set below is the one on show.
    const char* shown = mode == Mode::Invite ? "SendInvite" : (ask ? "SendAskLife" : "SendLife");
    OnlineText::set(self, std::string(shown) + "/Label", "Send");
    if (ask) {
        // Asking for a life starts with select-all on; the other modes leave the toggle as it was.
        setSelectAll(true);
        scrollBack();
    }
    DialogMotion::open(self, {}, kSeconds);
}

void DialogSelectFriend::CloseButton() {
    // The handle lets the end of the motion find out whether the picker still exists.
    const auto self = handleAs<DialogSelectFriend>();
    DialogMotion::close(
        objectHandle(),
        [self] {
            if (!self) return;
            self->Show = false;
            if (self->dialogLoading) self->dialogLoading->setActive(false);
            // Done after the shrink, so the list does not empty before the player's eyes.
            self->RemoveAllItem();
        },
        kSeconds);
}

void DialogSelectFriend::RemoveAllItem() {
    for (const auto& row : rows()) row->object().destroy();
}

// Adds one friend row. Without a grid or a template instance the record is dropped. `isAppUser`
// decides where the row takes its picture from.
void DialogSelectFriend::AddItemSelectFriendAPI(const nlohmann::json& record, bool isAppUser) {
    if (!gridView) return;
    auto made = qm::Templates::instantiate(ItemSelectFriend, gridView);
    if (!made) return;
    made->setLocalScale(glm::vec3(1.0f));
    if (auto row = made->get<::ItemSelectFriend>()) row->SetDataAPI(record, this, isAppUser);
    // Lays the grid out again to give the new row its place, before the list is scrolled back to
    // its start.
    if (auto grid = gridView->get<qm::Grid>()) grid->reposition();
    scrollBack();
}

void DialogSelectFriend::ShowDialog(CallBackShowDialog) {
    // The base call carries no mode, so there would be no way to choose a title or a send button.
    throw NotImplemented("the friend picker opens through one of its three modes");
}

// The map closes every dialog at once through the base operation; it closes as the close button does.
void DialogSelectFriend::HideDialog(CallBackHideDialog) {
    CloseButton();
}
