/*
 * Runs a mission button from locked to open to current, and keeps the stack of avatars under it.
 * awake takes the number from the object's name and locks the button, SetData opens it from a
 * saved record, and SetCurrentMission then changes the background. A tap reads the mission's file
 * and opens the briefing if that succeeds. The avatar methods work on the "Grid" child alone and
 * do not depend on the mission's state.
 */
#include "missions/ItemMission.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "missions/MapDialogs.h"
#include "missions/MissionData.h"
#include "shell/AudioControl.h"
#include "shell/MissionDataSave.h"
#include "shell/SavedText.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Widget.h"

#include <stdexcept>
#include <string>

using Assets::Scripts::Common::MissionData;

namespace {

constexpr const char* kStarPictures[] = {"Star1", "Star2", "Star3"};
constexpr const char* kBorder = "Border";

void setDepth(qm::Object& object, int depth) {
    if (auto widget = object.get<qm::Widget>()) widget->setDepth(depth);
}

}  // namespace

// Has to run before SetData, because it hides the backgrounds and turns the tap off again.
void ItemMission::awake() {
    gridAvatar = object().child("Grid");
    const std::optional<std::int32_t> number = SavedText::number<std::int32_t>(object().name());
    if (!number) throw std::runtime_error("a mission button's name is not a number: " + object().name());
    Level = *number;
    if (auto level = object().child("Button/Level"))
        if (auto label = level->get<qm::Label>()) label->setText(std::to_string(Level));
    setPart("Button/BgBlue", false);
    setPart("Button/BgRed", false);
    setTappable(false);
}

// Resets everything a former record or a current mark may have left: without hiding all stars
// first, a change from three stars to two would show both pictures. It also removes the current
// mark, so SetCurrentMission must be called after it.
void ItemMission::SetData(const MissionDataSave& data) {
    for (const char* star : kStarPictures) setPart(star, false);
    IsOpen = true;
    IsCurrentLevel = false;
    score = data.Score;
    Star = data.Star;
    Level = data.Mission;
    setPart("Button/BgBlue", true);
    setPart("Button/BgRed", false);
    setPart("Button/BgCurrent", false);
    setTappable(true);
    showStar();
}

// Changes the look only; it is SetData that makes the button take taps.
void ItemMission::SetCurrentMission() {
    IsCurrentLevel = true;
    showStar();
    setPart("Button/BgBlue", false);
    setPart("Button/BgRed", true);
    setPart("Button/BgCurrent", true);
}

void ItemMission::ItemMissionButton() {
    // Happens before the file is read, so the checklist is cleared even when the briefing stays
    // shut.
    MapDialogs::clearChecklist(true);
    AudioControl::DPlaySound("Click 1");
    qm::log::info("READ LEVEL {}", Level);
    // A file that does not read is logged by the reader; the briefing then stays shut.
    if (MissionData::READ_XML(Level) != MissionData::ReadResult::Read) return;
    auto root = qm::Object::find("UI Root");
    MapDialogs::openBriefing(root ? root->child("Mission/Dialog/DialogMission") : qm::Handle<qm::Object>(),
                             Level);
}

void ItemMission::AvatarMissionButton() {
    if (!gridAvatar) return;
    auto grid = gridAvatar->get<qm::Grid>();
    if (!grid) return;
    glm::vec2 cell = grid->cellSize();
    // The exact comparison works because both heights are set from these constants. A height that
    // is neither of them becomes the stacked one.
    cell.y = cell.y == kStackedCell ? kSpreadCell : kStackedCell;
    grid->setCellSize(cell);
    grid->reposition();
}

void ItemMission::AddAvatar(std::string_view avatarTemplate, const std::string& mUserId) {
    if (!gridAvatar) gridAvatar = object().child("Grid");
    auto copy = qm::Templates::instantiate(avatarTemplate);
    copy->setName(mUserId);
    gridAvatar->setActive(true);
    copy->setParent(gridAvatar);
    copy->setLayer(gridAvatar->layer());
    // Counted after the copy has joined the grid, so it includes the copy. The first avatar gets
    // depth 3 and its border 4, the second 5 and 6: each border lies above its own avatar and
    // below the next one.
    const int n = static_cast<int>(gridAvatar->children().size());
    setDepth(*copy, 2 * n + 1);
    if (auto border = copy->child(kBorder)) setDepth(*border, 2 * n + 2);
    copy->setLocalScale(glm::vec3(kAvatarScale));
    if (auto grid = gridAvatar->get<qm::Grid>()) grid->reposition();
}

void ItemMission::RemoveAllAvatar() {
    if (!gridAvatar) gridAvatar = object().child("Grid");
    if (!gridAvatar) return;
    // A copy of the list, because detaching a child changes the grid's own list during the loop.
    const auto children = gridAvatar->children();
    for (const auto& child : children) {
        // Detached first, so the grid's child count, from which AddAvatar derives depths, does not
        // depend on when destroy takes effect.
        child->setParent({});
        child->destroy();
    }
}

void ItemMission::setPart(std::string_view path, bool active) const {
    if (auto part = object().child(path)) part->setActive(active);
}

void ItemMission::setTappable(bool tappable) const {
    if (auto tap = object().child("Button"))
        if (auto button = tap->get<qm::Button>()) {
            button->setInteractable(tappable);
            button->setDip(tappable ? qm::Button::kDefaultDip : 1.0f);
        }
}

// Turns on a single picture: two stars show "Star2" alone. Other counts, such as 0, show none, and
// nothing is hidden here.
void ItemMission::showStar() const {
    if (Star >= 1 && Star <= 3) setPart(kStarPictures[Star - 1], true);
}
