/*
 * Keeps the state of the two tabs and the handles that the dialog fills in on first need.
 * `isInbox` selects which grid is shown and counted.
 */
#pragma once
// The inbox: a Receive tab and a Request tab of life messages. Nothing is sent: accepting only reads ids.

#include <nlohmann/json.hpp>

#include <string>

#include "engine/Object.h"
#include "shell/DialogAbs.h"

class DialogMessage : public DialogAbs {
  public:
    static constexpr float kSeconds = 0.3f;

    // Template name of a row. Inside this class it hides the row class of the same name, which
    // must be written `::ItemReceive`.
    std::string ItemReceive = "Online/ItemReceive";
    qm::Handle<qm::Object> gridViewReceive;
    qm::Handle<qm::Object> gridViewRequest;
    qm::Handle<qm::Object> dialogLoading;
    qm::Handle<qm::Object> lbInbox;
    bool isInbox = true;

    void start() override;
    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;
    void ReceiveButton();
    void RequestButton();
    std::string AcceptAllButton();
    void ShowNoMessage();
    void AddItemReceive(const nlohmann::json& record);
    void AddItemRequest(const nlohmann::json& record);
    void RemoveAllItem();
    // Live rows of one grid; 0 when the grid is missing.
    int rows(bool receive) const;

  private:
    void findParts();
    void openTab(bool receive);
    void add(qm::Handle<qm::Object> grid, const nlohmann::json& record);
};
