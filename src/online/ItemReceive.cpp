/*
 * Turns one message record into the texts and pictures of an inbox row. Fields are read leniently:
 * a missing id, tag or name becomes an empty string, and the row is still filled in.
 */
#include "online/ItemReceive.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "online/Avatar.h"
#include "online/OnlineText.h"
#include "online/ReplyJson.h"
#include "shell/DString.h"
#include "shell/VariableSystem.h"
#include "ui/UiSprite.h"

// Any language other than "Vietnamese" gets the English line.
std::string ItemReceive::messageText(const std::string& tag) {
    const bool vietnamese = VariableSystem::language == "Vietnamese";
    if (tag == DString::DATA_SEND_LIFE)
        return vietnamese ? "tặng bạn 1 tim. Chấp nhận và gửi lại tim!"
                          : "gave you a life. Accept and send back!";
    if (tag == DString::DATA_ASK_LIFE)
        return vietnamese ? "cần giúp đỡ. Chấp nhận để gửi tim!" : "need a life. Accept and send back!";
    return {};
}

void ItemReceive::SetData(const nlohmann::json& record, qm::Component* runner) {
    (void)runner;
    requestId = ReplyJson::text(record, "id").value_or("");
    data = ReplyJson::text(record, "data").value_or("");
    // The sender block is optional, and its presence is tested before it is indexed, because a
    // const JSON object must not be indexed by a missing key.
    if (record.is_object() && record.contains("from")) {
        userId = ReplyJson::text(record["from"], "id").value_or("");
        senderName = ReplyJson::text(record["from"], "name").value_or("");
    }
    if (auto avatar = object().child("Avatar")) Avatar::showCached(*avatar, userId);
    if (auto icon = object().child("IconItem"))
        if (auto sprite = icon->get<qm::UiSprite>()) sprite->setSprite(qm::Runtime::sprite(iconLife));
    // A life sent by "Friend" reads "Friend: gave you a life. Accept and send back!"; an unknown
    // tag leaves just "Friend: ".
    content = senderName + ": " + messageText(data);
    OnlineText::setRaw(objectHandle(), "Content", content);
    OnlineText::set(objectHandle(), "ButtonSend/Label", "Send");
}
