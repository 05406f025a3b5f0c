/*
 * Turns a list of unlocked items into seats with pictures. setDataShow takes the count,
 * setItemPosition switches and places the seats, and fillSeat then picks each seat's picture by
 * item type and sizes it. A seat has two layers, a texture and a sprite over it; fillSeat notes in
 * spriteChosen_ whether the second is used and start() applies that, so setDataShow has to run
 * before start(). Closing plays the dialog's motion and then destroys the popup, which also clears
 * the HUD's isOpennew flag.
 */
#include "frame/PanelNewItemScript.h"

#include "engine/Atlas.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "factory/FactoryPictures.h"
#include "frame/CommonObjectScript.h"
#include "shell/AudioControl.h"
#include "shell/DialogMotion.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <fmt/format.h>

using Assets::Scripts::Common::NewItem;

namespace {

// A marker in the x place of a layout entry, not a coordinate; setItemPosition tests it before it
// moves a seat.
constexpr int kNone = 9999;
constexpr const char* kFarmGrounds = "Farm/Ground/";
// Seat sizes that keep the pictures' own proportions.
constexpr glm::ivec2 kGroundSize{130, 97};
constexpr glm::ivec2 kBarnSize{140, 112};
constexpr glm::ivec2 kMachineSize{124, 130};
// The staff's portraits, as the staff house shows them.
constexpr const char* kPortraits = "Store/Portrait/";
constexpr glm::ivec2 kPortraitSize{100, 112};
// The advertising media and research forms are square pictures.
constexpr glm::ivec2 kMethodSize{96, 96};
constexpr int kMachineKinds = 4;
// Seat places by the number of items shown; kNone marks a seat that is off.
constexpr glm::ivec2 kLayouts[6][6] = {
    {{0, -60}, {kNone, 0}, {kNone, 0}, {kNone, 0}, {kNone, 0}, {kNone, 0}},
    {{-100, -60}, {100, -60}, {kNone, 0}, {kNone, 0}, {kNone, 0}, {kNone, 0}},
    {{-180, -60}, {0, -60}, {180, -60}, {kNone, 0}, {kNone, 0}, {kNone, 0}},
    {{-100, 15}, {100, 15}, {-100, -140}, {100, -140}, {kNone, 0}, {kNone, 0}},
    {{-180, 15}, {0, 15}, {180, 15}, {-100, -140}, {100, -140}, {kNone, 0}},
    {{-180, 15}, {0, 15}, {180, 15}, {-180, -140}, {0, -140}, {180, -140}},
};
constexpr const char* kBreedNames[] = {"wheat",   "tomato", "grapes", "strawberry",
                                       "chicken", "pig",    "cow",    "fish"};

// The table starts at id 1, so id 1 gives "wheat" and id 8 "fish"; an id outside 1 to 8 falls to
// "shrimp".
std::string breedName(int id) {
    return id >= 1 && id <= 8 ? kBreedNames[id - 1] : "shrimp";
}

// "00" to "15" for products 7 to 22.
std::string productNumber(int id) {
    // Id 9 gives "02" as it is; id 18 gives "011", three characters, and loses its leading zero to
    // become "11".
    std::string number = "0" + std::to_string(id - 7);
    return number.size() == 3 ? number.substr(1) : number;
}

}  // namespace

// Asks the atlas first so that a missing path yields null, which fillSeat takes as a sign to try
// another picture or hide the texture.
qm::SpritePtr PanelNewItemScript::find(const std::string& path) {
    return qm::Runtime::atlas().has(path) ? qm::Runtime::sprite(path) : nullptr;
}

void PanelNewItemScript::setDataShow(const std::vector<NewItem>& datas, qm::Handle<CommonObjectScript> hud) {
    common = hud;
    countSeat = static_cast<int>(datas.size());
    setItemPosition();
    // Items past the sixth are dropped here, while countSeat keeps the full number.
    for (int i = 0; i < kSeats && i < countSeat; ++i) fillSeat(i, datas[i]);
}

void PanelNewItemScript::setItemPosition() {
    // Clamped to a valid row: 8 items use row 5, the six-seat layout, and 0 items use row 0, where
    // the test against countSeat below still turns its one seat off.
    const int layout = std::min(std::max(countSeat, 1), kSeats) - 1;
    for (int i = 0; i < kSeats; ++i) {
        if (!listItems[i]) continue;
        const glm::ivec2 at = kLayouts[layout][i];
        const bool on = at.x != kNone && i < countSeat;
        listItems[i]->setActive(on);
        if (on) listItems[i]->setLocalPosition(glm::vec3(glm::vec2(at), 0.0f));
    }
}

void PanelNewItemScript::setSeat(int number) {
    countSeat = number;
    setItemPosition();
}

void PanelNewItemScript::setSize(int index, int width, int height) {
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    if (listSprites[index]) listSprites[index]->setSize(size);
    if (listTextures[index]) listTextures[index]->setSize(size);
}

void PanelNewItemScript::fillSeat(int seat, const NewItem& item) {
    qm::SpritePtr picture;
    qm::SpritePtr over;
    glm::ivec2 size{120, 120};
    const std::string level = std::to_string(item.level);
    if (item.type == NewItem::kField) {
        // The farm's own ground pictures: a field, a pond, or a barn's floor with its back fence over it.
        const std::string stem = item.id == 1 ? "dat" : item.id == 2 ? "chuong" : "chuongca";
        // A barn of level 2 takes "chuong2-0" for the floor and "chuong2-1" for the fence; a field
        // of that level is the single picture "dat2".
        picture = find(kFarmGrounds + stem + level + (item.id == 2 ? "-0" : ""));
        size = item.id == 2 ? kBarnSize : kGroundSize;
        if (item.id == 2) over = find(kFarmGrounds + stem + level + "-1");
    } else if (item.type == NewItem::kBreed) {
        picture = find(fmt::format("Farm/Icon/{}.{}", item.id, breedName(item.id)));
        // The breeds are the farm's goods, so their material picture stands in until the farm has its icons.
        if (!picture)
            picture = find(fmt::format("Factory/Button/Images/Material/{}.{}", item.id, breedName(item.id)));
    } else if (item.type == NewItem::kMachine) {
        if (item.id >= 1 && item.id <= kMachineKinds) picture = FactoryPictures::machine(item.id, item.level);
        size = kMachineSize;
    } else if (item.type == NewItem::kStaff) {
        if (item.id >= 1 && item.id <= 4) picture = find(kPortraits + staffNames[item.id - 1] + level);
        size = kPortraitSize;
    } else if (item.type == NewItem::kProduct) {
        const int k = item.id - CommonObjectScript::kFirstProduct;
        // The HUD's list is read at even places, so k = 3 takes entry 6; without a HUD, or past
        // the list's end, the picture is looked up by number instead.
        if (common && k >= 0 && 2 * k < static_cast<int>(common->spriteProducts.size()))
            picture = common->spriteProducts[2 * k];
        else
            picture = find("Factory/Button/Images/Product/" + productNumber(item.id));
    } else if (item.type == NewItem::kBuilding) {
        if (item.id >= 0 && item.id < static_cast<int>(houseNames.size()))
            picture = find("Town/Deco/" + houseNames[item.id] + "/1");
        size = {105, 130};
    } else {
        const auto& methods =
            item.id >= NewItem::kFirstMedium && item.id < 30 ? methodMultimedia : methodResearchs;
        // The last digit is the place in the chosen list, so an id ending in 2 reads entry 2. A
        // negative remainder becomes a huge unsigned number and fails the size test.
        const size_t index = static_cast<size_t>(item.id % 10);
        if (index < methods.size()) picture = find(methods[index]);
        size = kMethodSize;
    }
    // The texture shows the picture; the sprite, drawn over it, shows a second layer when there is one.
    spriteChosen_[seat] = over != nullptr;
    if (listTextures[seat]) {
        listTextures[seat]->setSprite(picture);
        listTextures[seat]->object().setActive(picture != nullptr);
    }
    if (over && listSprites[seat]) listSprites[seat]->setSprite(over);
    setSize(seat, size.x, size.y);
}

void PanelNewItemScript::onEnable() {
    closing_ = false;
    DialogMotion::open(object().child("Main"));
}

void PanelNewItemScript::start() {
    if (VariableSystem::isVietnamese()) {
        const char* texts[] = {"CHÚC MỪNG!", "Bạn đã được mở khóa:", "Đóng"};
        for (int i = 0; i < 3; ++i)
            if (listLabels[6 + i]) listLabels[6 + i]->setText(texts[i]);
        for (int i = 0; i < kSeats; ++i)
            if (listLabels[i]) listLabels[i]->setText("MỚI!");
        ischangeLanguage = true;
    }
    // A seat with a single picture has its upper layer switched off, so that nothing covers the
    // texture.
    for (int i = 0; i < kSeats; ++i)
        if (listSprites[i]) listSprites[i]->object().setActive(spriteChosen_[i]);
}

void PanelNewItemScript::OK_Click() {
    if (closing_) return;
    closing_ = true;
    AudioControl::DPlaySound(CommonObjectScript::kClick);
    auto self = handleAs<PanelNewItemScript>();
    DialogMotion::close(object().child("Main"), [self] {
        if (self) self->Destroy();
    });
}

void PanelNewItemScript::Destroy() {
    if (common) common->isOpennew = false;
    object().destroy();
}
