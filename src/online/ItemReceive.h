#pragma once
// One row of the inbox: the sender's picture, a line of who gave or asked a life, and a Send button that
// sends nothing.

#include <nlohmann/json.hpp>

#include <string>

#include "online/RowCulling.h"

class ItemReceive : public RowCulling {
  public:
    std::string iconLife = "Online/Inbox/Heart";
    std::string requestId;
    std::string content = "gave you a life. Accept and send back!";
    std::string data;
    std::string userId;
    std::string senderName;

    const std::string& UserId() const { return userId; }
    void SetData(const nlohmann::json& record, qm::Component* runner);
    void SendButton() {}
    void update() override { cull(); }

    // The line for a message tag in the current language; empty for an unknown tag.
    static std::string messageText(const std::string& tag);
};
