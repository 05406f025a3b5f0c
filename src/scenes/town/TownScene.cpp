// The scene "Town": the map with its streets and six decoration regions, the six buildings standing under
// the town tutorial's pointers, the note over a locked building, and the popups over them.

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "scenes/common/Look.h"
#include "scenes/frame/FrameScenes.h"
#include "scenes/town/TownLook.h"
#include "scenes/town/TownScenes.h"
#include "town/BGTownsController.h"
#include "town/CreatTownScenesController.h"
#include "town/PanelDecoController.h"
#include "town/TownScenesController.h"
#include "town/TownsController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::scenes::town {
namespace {

constexpr glm::vec2 kScreen{1280.0f, 720.0f};

// The row number in kBuildings is the building's number: it picks the sprite, the entry in
// listTowns and the popup in arrayPoppup. A new order there would open the wrong popups.
struct Place {
    const char* name;
    glm::vec2 at;
    glm::vec2 size;
    void (TownsController::*click)();
};

// Each building stands under its tutorial pointer (the pointers' places are fixed by the tutorial).
constexpr Place kBuildings[] = {
    {"StaffHouse", {54, -170}, {200, 190}, &TownsController::StaffHouse_Click},
    {"SuperMarket", {370, -44}, {220, 190}, &TownsController::SupperMarket_Click},
    {"Multimedia", {-202, -109}, {200, 190}, &TownsController::Mutilmedia_Click},
    {"MaketResearch", {11, 150}, {200, 190}, &TownsController::MaketResearch_Click},
    {"Lottery", {-458, -1}, {170, 180}, &TownsController::Lottery_Click},
    {"Technology", {306, 150}, {200, 190}, &TownsController::Technology_Click},
};

// The name is both the node's name and the start of the sprite names: "center" loads
// Town/Region/center1 and Town/Region/center2.
struct Region {
    const char* name;
    glm::vec2 at;
    glm::vec2 size;
};
constexpr Region kRegions[] = {
    {"centerBottom", {-150, -300}, {420, 130}}, {"leftTop", {-400, 215}, {300, 170}},
    {"center", {-170, 40}, {220, 140}},         {"rightTop", {540, 230}, {220, 170}},
    {"leftBottom", {-470, -270}, {300, 150}},   {"rightBottom", {480, -270}, {320, 150}},
};

// Stores each region's two pictures under its row number in kRegions, so that order is part of
// what PanelDecoController receives. Both pictures share one place and depth, and both are left
// active here.
void decorations(Handle<Object> parent) {
    auto panel = look::node(parent, "PanelDeco");
    auto deco = panel->add<PanelDecoController>();
    for (std::size_t region = 0; region < std::size(kRegions); ++region) {
        const Region& at = kRegions[region];
        auto group = look::node(panel, at.name, at.at);
        const std::string sprite = std::string("Town/Region/") + at.name;
        deco->levelOne[region] =
            look::picture(group, "Level1", sprite + "1", at.size, {0, 0}, look::kDepthBackdrop + 2)
                ->objectHandle();
        deco->levelTwo[region] =
            look::picture(group, "Level2", sprite + "2", at.size, {0, 0}, look::kDepthBackdrop + 2)
                ->objectHandle();
    }
}

// Makes a single note for all the buildings, created at the centre and switched off. Its label is
// put one depth above the bubble so that the text is not covered.
void note(Handle<Object> parent, TownsController& towns) {
    auto pill =
        look::picture(parent, "PanelNote", "Common/Ui/Bubble", {260, 70}, {0, 0}, look::kDepthText + 5);
    towns.panelNote = pill->objectHandle();
    towns.labelNote = look::label(pill->objectHandle(), "Label", look::Text::Body, "", {230, 50}, {0, 4});
    towns.labelNote->setDepth(look::kDepthText + 6);
    pill->object().setActive(false);
}

// Creates the controller first, then the buildings that call it, then the popups it holds. The
// buildings go under the map and the popups under their own parent.
void buildings(Handle<Object> parent, Handle<Object> popups) {
    auto group = look::node(parent, "Towns");
    auto towns = group->add<TownsController>();
    for (std::size_t index = 0; index < std::size(kBuildings); ++index) {
        const Place& place = kBuildings[index];
        // The sprite name comes from the controller for the building's number and level 1, so the
        // scene starts with the first picture of each.
        const std::string sprite = TownsController::picture(static_cast<int>(index), 1);
        auto picture = look::picture(group, place.name, sprite, place.size, place.at, look::kDepthContent);
        picture->object().add<BoxCollider>(place.size);
        auto button = picture->object().add<Button>();
        button->setTarget(picture);
        // The method pointer is copied by value, so the callback does not depend on the loop's
        // reference to the table row.
        auto click = place.click;
        button->onClick.add([towns, click] {
            if (towns) ((*towns).*click)();
        });
        towns->listTowns[index] = button;
    }
    note(group, *towns);
    towns->arrayPoppup[1] = buildSupermarket(popups);
    towns->arrayPoppup[2] = buildMultimedia(popups);
    towns->arrayPoppup[4] = buildLottery(popups);
    towns->arrayPoppup[5] = buildTechnogy(popups);
    // Built out of number order because it is handed the supermarket popup, which has to exist in
    // slot 1 by then.
    towns->arrayPoppup[3] = buildMaketResearch(popups, towns->arrayPoppup[1]);
    // The staff house comes from a template and not from a builder. If the template is not
    // registered, slot 0 is left as it was and the rest of the town is still built.
    if (Templates::has(kStaffHouseTemplate)) {
        auto staff = Templates::instantiate(kStaffHouseTemplate, popups);
        // The other popups switch themselves off in their builders; this instance has to be
        // switched off here.
        staff->setActive(false);
        towns->arrayPoppup[0] = staff;
    }
}

}  // namespace

// The map and the popups are siblings under the UI root. The popups' parent must exist before
// buildings runs, since the popups are made in there while the map is being filled.
void buildTown() {
    SceneCameras cameras = frame::buildMissionFrame("Town");
    auto map = look::node(cameras.uiRoot, "BGTowns");
    // The ground covers the full 1280 by 720 and has the lowest depth used here, so the regions
    // and props are drawn over it.
    look::picture(map, "Ground", "Town/Ground", kScreen, {0, 0}, look::kDepthBackdrop);
    decorations(map);
    streetProps(map);
    auto popups = look::node(cameras.uiRoot, "PopupTown");
    popups->add<CreatTownScenesController>();
    buildings(map, popups);
    // Made after the buildings, so that the tutorial's pointers draw over them.
    look::node(map, "Pointers")->add<BGTownsController>();
}

// Has to run before the scene is loaded. The scene is only registered here: buildTown runs when it
// is opened, and looks for the staff house template at that moment, so templates are registered
// ahead of it.
void registerTownScenes() {
    registerTownTemplates();
    registerVillage();
    Scenes::add("Town", [] { buildTown(); });
}

}  // namespace qm::scenes::town
