#pragma once
// The friend picker: a scrolling list of friends with check boxes, in three modes (invite, send a life,
// ask for a life). Nothing is sent: the send buttons only read the ticked ids.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/Object.h"
#include "shell/DialogAbs.h"

class ItemSelectFriend;

class DialogSelectFriend : public DialogAbs {
  public:
    static constexpr float kSeconds = 0.3f;
    enum class Mode { Invite, SendLife, AskLife };

    std::string ItemSelectFriend = "Online/ItemSelectFriend";
    qm::Handle<qm::Object> gridView;
    qm::Handle<qm::Object> buttonSendLife;
    qm::Handle<qm::Object> buttonSendInvite;
    qm::Handle<qm::Object> buttonSendAskLife;
    qm::Handle<qm::Object> dialogLoading;
    qm::Handle<qm::Object> checkBoxSelectAll;
    bool unselectFriend = false;

    void awake() override;
    void update() override;

    void ShowDialogInviteFriend() { open(Mode::Invite); }
    void ShowDialogHelpFriend() { open(Mode::SendLife); }
    void ShowDialogAskFriend() { open(Mode::AskLife); }
    void SelectAllButton();
    std::string SendInviteFriend() const;
    std::string SendHelpButton() const;
    std::string SendAskFriendButton() const;
    void CloseButton();
    void RemoveAllItem();
    void AddItemSelectFriendAPI(const nlohmann::json& record, bool isAppUser);

    // Opened only through the modes; the base close is `CloseButton`.
    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;

  private:
    void open(Mode mode);
    void scrollBack();
    std::vector<qm::Handle<::ItemSelectFriend>> rows() const;
    bool selectAll() const;
    void setSelectAll(bool on);
    std::string ticked(bool commaAfterEach) const;
};
