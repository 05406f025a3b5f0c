/*
 * Builds the two kinds of row that the online lists are filled with, one for a friend to pick and
 * one for a message, and registers them as templates. Both start from the same card and avatar,
 * add their own named parts around them and get their item component last, when those parts exist.
 * Positions count from the row's centre and derive from kRowSize, which the list window also uses
 * for its grid.
 */
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "online/ItemReceive.h"
#include "online/ItemSelectFriend.h"
#include "scenes/common/Look.h"
#include "scenes/online/OnlineDialogs.h"
#include "scenes/online/OnlineLook.h"
#include "ui/Label.h"
#include "ui/Toggle.h"
#include "ui/UiSprite.h"
#include "ui/UiTexture.h"

namespace qm::scenes::online {

using look::ButtonKind;
using look::Text;

void avatar(Handle<Object> row, glm::vec2 at, float size) {
    // The face is smaller than its frame so that the ring stays visible: a frame of 84 holds a
    // face of 72, with 6 units of ring on each side.
    constexpr float kFace = 72.0f / 84.0f;
    look::picture(row, "KhungAvatar", "Online/AvatarFrame", glm::vec2(size), at, look::kDepthContent + 3);
    auto face = look::picture(row, "Avatar", "Online/AvatarSilhouette", glm::vec2(size * kFace), at,
                              look::kDepthContent + 2);
    // The texture sits on the silhouette's own object with the same size and depth, so a loaded
    // picture fills exactly the same round opening under the frame.
    auto picture = face->object().add<UiTexture>();
    picture->setSize(glm::vec2(size * kFace));
    picture->setDepth(look::kDepthContent + 2);
}

void buildFriendRow(Object& root) {
    root.setLayer(Camera::kUiLayer);
    auto row = root.handle();
    look::picture(row, "Background", "Common/Ui/Card", {kRowSize.x, kRowSize.y}, {0, 0}, look::kDepthContent);
    avatar(row, {-kRowSize.x / 2 + 56, 0});
    // The name runs from -170 to 130, between the avatar's edge at -182 and the checkbox, which
    // begins at 200.
    auto name = look::label(row, "Name", Text::Body, "", {300, 44}, {-20, 0});
    name->setAlign(Label::Align::Left);
    auto box = look::picture(row, "Checkbox", "Common/Ui/ButtonTile", {60, 60}, {kRowSize.x / 2 - 50, 0},
                             look::kDepthContent + 1);
    box->object().add<BoxCollider>(glm::vec2(64.0f));
    look::picture(box->objectHandle(), "Background", "Common/Ui/ButtonTile", {60, 60}, {0, 0},
                  look::kDepthContent + 1);
    auto mark = look::picture(box->objectHandle(), "Checkmark", "Common/Icon/Check", {44, 44}, {0, 2},
                              look::kDepthContent + 2);
    box->object().add<Toggle>()->setCheckmark(mark);
    root.add<ItemSelectFriend>();
}

void buildMessageRow(Object& root) {
    root.setLayer(Camera::kUiLayer);
    auto row = root.handle();
    look::picture(row, "Background", "Common/Ui/Card", {kRowSize.x, kRowSize.y}, {0, 0}, look::kDepthContent);
    avatar(row, {-kRowSize.x / 2 + 56, 0});
    look::picture(row, "IconItem", "Online/Inbox/Heart", {44, 44}, {-kRowSize.x / 2 + 126, 0},
                  look::kDepthContent + 2);
    // The parts follow closely: the icon ends at -132, this text runs from -123 to 139, and the
    // button begins at 148. A wider text would run into one of them.
    auto content = look::label(row, "Content", Text::Small, "", {262, 76}, {8, 0});
    content->setAlign(Label::Align::Left);
    // No handler is attached here; the button is only made and named.
    look::button(row, "ButtonSend", ButtonKind::Go, {120, 60}, {kRowSize.x / 2 - 72, 0});
    root.add<ItemReceive>();
}

void registerRowTemplates() {
    Templates::add(kFriendRowTemplate, buildFriendRow);
    Templates::add(kMessageRowTemplate, buildMessageRow);
}

}  // namespace qm::scenes::online
