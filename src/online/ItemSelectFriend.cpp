/*
 * Fills one row of the friend picker, exposes its check box as a plain tick and can blank the
 * row's drawing. The picture comes from the avatar cache for app users and from a download for
 * other friends. The picker reads and sets the tick through this class, so the check box is its
 * single store.
 */
#include "online/ItemSelectFriend.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "online/Avatar.h"
#include "online/DFB.h"
#include "online/OnlineText.h"
#include "online/ReplyJson.h"
#include "platform/Http.h"
#include "ui/Toggle.h"

void ItemSelectFriend::SetDataAPI(const nlohmann::json& record, qm::Component* runner, bool isAppUser) {
    (void)runner;  // the download runs on the row itself and ends with it
    UserId = ReplyJson::text(record, "id").value_or("");
    UserName = ReplyJson::text(record, "name").value_or("");
    OnlineText::setRaw(objectHandle(), "Name", UserName);
    auto avatar = object().child("Avatar");
    if (!avatar) return;
    if (isAppUser) {
        Avatar::showCached(*avatar, UserId);
        return;
    }
    std::string url;
    // The address sits at picture, data, url. Each level is tested before the next is read, and a
    // record without it keeps the avatar it has.
    if (record.is_object() && record.contains("picture") && record["picture"].is_object()) {
        const auto& picture = record["picture"];
        if (picture.contains("data")) url = ReplyJson::text(picture["data"], "url").value_or("");
    }
    if (url.empty()) return;
    const auto face = avatar;
    // The reply comes later, so the closure holds its own copies of the avatar handle and address.
    // A failed download is logged and leaves the picture unchanged.
    startRoutine(DFB::LoadPictureEnumerator(url, [face, url](const qm::HttpRequest* picture) {
        qm::log::info("MyPictureCallback");
        if (!picture || !picture->ok()) {
            qm::log::error("the friend's picture did not arrive: {}", url);
            return;
        }
        if (face && !Avatar::showPicture(*face, picture->body(), url))
            qm::log::error("the friend's picture could not be shown: {}", url);
    }));
}

// A row without a check box counts as unticked, which also keeps the picker's select-all off.
bool ItemSelectFriend::ticked() const {
    auto box = object().child("Checkbox");
    auto toggle = box ? box->get<qm::Toggle>() : qm::Handle<qm::Toggle>();
    return toggle && toggle->value();
}

void ItemSelectFriend::setTicked(bool on) {
    if (auto box = object().child("Checkbox"))
        if (auto toggle = box->get<qm::Toggle>()) toggle->setValue(on);
}

// Switches the drawn parts and not the row or "Checkbox" itself, so a hidden row keeps its tick.
void ItemSelectFriend::setWidgets(bool enabled) {
    for (const char* path :
         {"Background", "KhungAvatar", "Avatar", "Name", "Checkbox/Background", "Checkbox/Checkmark"})
        OnlineText::show(objectHandle(), path, enabled);
}

void ItemSelectFriend::Hide() {
    // Repeated calls end here; the widgets are touched just when the state changes.
    if (hide) return;
    hide = true;
    setWidgets(false);
}

void ItemSelectFriend::Show() {
    if (!hide) return;
    hide = false;
    setWidgets(true);
}
