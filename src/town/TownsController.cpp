/*
 * Paints the town's building buttons and decides what a tap on one does. At start the pictures are
 * loaded if needed, the buttons are greyed, and the ones the mission opens get their normal
 * colours back. The lock has no flag of its own: it is the button's normal colour, which click()
 * reads back through isLocked(). A tap then ends in the unlock note, in nothing while a timed job
 * is busy, or in the popup; while isHelp is set it goes through the tutorial table instead. The
 * loaded pictures are static, so they outlast one instance of the controller.
 */
#include "town/TownsController.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "missions/MissionControl.h"
#include "missions/MissionData.h"

using Assets::Scripts::Common::MissionData;
#include "shell/VariableSystem.h"
#include "town/CreatTownScenesController.h"
#include "town/TownScenesController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

// Doubles as the lock marker: isLocked() compares against these exact values, so an open building
// must not be given this colour.
constexpr glm::vec4 kLock{70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1.0f};
constexpr glm::vec4 kPressed{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1.0f};
constexpr glm::vec4 kHover{225 / 255.0f, 200 / 255.0f, 150 / 255.0f, 1.0f};
constexpr glm::vec4 kDisabled{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1.0f};
constexpr glm::vec4 kNormal{1.0f};

// The tutorial step each building answers in its mission: mission, step before.
struct HelpStep {
    int building;
    int mission;
    int step;
    bool holdsResults;
};
// Searched in order, and the first match wins. Buildings 0 and 3 have two rows because they answer
// in two missions: building 3 at step 1 of mission 50 and at step 3 of mission 11.
constexpr HelpStep kHelpSteps[] = {{0, 2, 1, false}, {0, 26, 2, false}, {1, 21, 2, true}, {2, 18, 2, true},
                                   {3, 50, 1, true}, {3, 11, 3, true},  {4, 7, 2, true},  {5, 15, 2, true}};

}  // namespace

bool TownsController::isLocked(const qm::Button& button) {
    return button.color(qm::Button::State::Normal) == kLock;
}

// The threshold itself still counts as level 1: for building 0 (threshold 3), progress 3 gives 1
// and progress 4 gives 2.
int TownsController::levelOf(int building, int progress) {
    return progress > kBuilding[static_cast<std::size_t>(building)].threshold ? 2 : 1;
}

std::string TownsController::picture(int building, int level) {
    return fmt::format("Town/Deco/{}{}", kBuilding[static_cast<std::size_t>(building)].folder, level);
}

void TownsController::start() {
    if (!TownScenesController::isCreat || !arrayTexttureTown[0]) SetImageTown(MissionControl::max_mission);
    // The order matters: this greys the buttons and the next call lifts that for the open ones.
    // Swapped, all would end up locked.
    setLockTowns();
    setUnLockTowns();
}

void TownsController::SetImageTown(int curentLevel) {
    qm::log::info("town level {}", curentLevel);
    for (int building = 0; building < kBuildings; ++building)
        arrayTexttureTown[static_cast<std::size_t>(building)] =
            qm::Runtime::sprite(picture(building, levelOf(building, curentLevel)));
}

void TownsController::setLockTowns() {
    for (std::size_t building = 0; building < listTowns.size(); ++building) {
        auto& button = listTowns[building];
        if (!button) continue;
        if (arrayTexttureTown[building])
            if (auto sprite = button->object().get<qm::UiSprite>())
                sprite->setSprite(arrayTexttureTown[building]);
        button->setColors(kLock, kLock, kLock, kLock);
        button->setDip(1.0f);
    }
}

void TownsController::setUnLockTowns() {
    // Without mission data the buildings stay as setLockTowns() left them.
    if (!MissionData::townDataMission) return;
    for (const int building : MissionData::townDataMission->buildingsOpen) {
        if (building < 0 || building >= kBuildings || !listTowns[static_cast<std::size_t>(building)])
            continue;
        auto& button = listTowns[static_cast<std::size_t>(building)];
        button->setColors(kNormal, kHover, kPressed, kDisabled);
        button->setDip(qm::Button::kDefaultDip);
    }
}

void TownsController::open(int building, bool holdResults) {
    auto& popup = arrayPoppup[static_cast<std::size_t>(building)];
    if (!popup) {
        qm::log::error("town: building {} has no popup", building);
        return;
    }
    popup->setActive(true);
    if (holdResults) CreatTownScenesController::isDenyContinue = true;
}

void TownsController::click(int building) {
    if (TownScenesController::isHelp) {
        clickInHelp(building);
        return;
    }
    const auto index = static_cast<std::size_t>(building);
    if (listTowns[index] && isLocked(*listTowns[index])) {
        CreatNote(listTowns[index]->objectHandle(), kBuilding[index].unlockMission);
        return;
    }
    const bool timed = building == TownScenesController::kMultimedia ||
                       building == TownScenesController::kMaketResearch ||
                       building == TownScenesController::kTechnogy;
    if (timed && TownScenesController::townsBusy[index]) return;
    open(building, true);
}

void TownsController::clickInHelp(int building) {
    const int step = CreatAndControlPanelHelp::countClickHelpPanel;
    for (const HelpStep& help : kHelpSteps) {
        if (help.building != building || help.mission != VariableSystem::mission || help.step != step)
            continue;
        const bool timed =
            building == TownScenesController::kMultimedia || building == TownScenesController::kTechnogy;
        if (!(timed && TownScenesController::townsBusy[static_cast<std::size_t>(building)]))
            open(building, help.holdsResults);
        CreatAndControlPanelHelp::setStep(step + 1);
        return;
    }
}

void TownsController::CreatNote(qm::Handle<qm::Object> parent, int missionUnlock) {
    // A note already showing is left alone, so a second tap neither moves it nor starts another
    // timer.
    if (!panelNote || panelNote->activeSelf()) return;
    if (labelNote) labelNote->setText(TownScenesController::text("Unlock") + std::to_string(missionUnlock));
    panelNote->setParent(parent);
    // Shifts the note right only for a parent left of -400: at x -450 the offset is 50, at x -300
    // the maximum keeps it at 0.
    panelNote->setLocalPosition({std::max(0.0f, kNoteLeftmost - parent->localPosition().x), 0.0f, 0.0f});
    panelNote->setLocalScale(glm::vec3(1.0f));
    panelNote->setActive(true);
    auto note = panelNote;
    invoke(
        [note] {
            // The captured handle is tested again, since the note may be gone by the time this
            // runs.
            if (note) note->setActive(false);
        },
        kNoteSeconds, true);
}
