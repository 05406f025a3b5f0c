/*
 * Runs a countdown on an object of its own: Create fills in the numbers, update counts, and
 * CreatResult picks the outcome by the object's name, which must therefore stay one of the three
 * kinds. The meaning of minRation and maxRation changes with the kind: they are handed on as a
 * range for advertising and research, while for a technology maxRation is its id. Speeding up only
 * moves the count to its end, so both ways of finishing go through the same branch of update.
 */
#include "town/TimerController.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"

using Assets::Scripts::Common::MissionData;
#include "shell/VariableSystem.h"
#include "town/CoinEfectController.h"
#include "town/CreatTownScenesController.h"
#include "town/MaketResearchResultController.h"
#include "town/MultimediaResultController.h"
#include "town/TechnogyResultController.h"
#include "town/TownPopups.h"
#include "town/TownResultPopup.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <fmt/format.h>

qm::Handle<TimerController> TimerController::Create(const std::string& kind, float hours, int least,
                                                    int most) {
    auto made = qm::Templates::instantiate(kTemplate);
    made->setName(kind);
    auto timer = made->get<TimerController>();
    timer->time = hours;
    timer->minRation = least;
    timer->maxRation = most;
    return timer;
}

void TimerController::awake() {
    object().keepAcrossLoads();
}

void TimerController::start() {
    timeCount = 0;
    timeDelay = kSpeedUpDelay;
    countTimeDelay = 0;
    isEfect = false;
}

void TimerController::SetVisible() {
    if (qm::Scenes::loading() || !panel) return;
    panel->setActive(qm::Scenes::current() == CreatTownScenesController::kScene);
}

void TimerController::update() {
    if (qm::Scenes::current() == TownResultPopup::kMissionScene) object().destroy();
    SetVisible();
    // A job does not end after the mission's judgement.
    if (ended_ || CommonObjectScript::isEndGame) return;
    // Tested before the clock moves, so a job of 0 hours ends on its first update. ended_ stops a
    // second result should update run again on this object.
    if (timeCount >= time) {
        ended_ = true;
        object().destroy();
        CreatResult();
        return;
    }
    // In the guide the clock stands still and the label shows the full time, but the speed-up
    // below still runs, so a diamond can end the job there.
    if (CommonObjectScript::isGuide) {
        if (labelTimeLeft) labelTimeLeft->setText(ChangeTimeToText(time));
    } else {
        timeLeft = time - timeCount;
        if (labelTimeLeft) labelTimeLeft->setText(ChangeTimeToText(timeLeft));
        // One hour of the job is one second of delta: 48 hours take 48 seconds.
        timeCount += qm::Time::delta();
        if (valTime) valTime->setFillAmount(time > 0 ? timeCount / time : 1.0f);
    }
    if (isEfect) {
        if (countTimeDelay < timeDelay)
            countTimeDelay += qm::Time::delta();
        else
            timeCount = time;
    }
}

// Drops the fraction and splits by 24: 50.9 becomes 50, so 2 days and 2 hours. A part that is zero
// is left out, and below one hour the text is empty. The day part brings its own trailing space.
std::string TimerController::ChangeTimeToText(float timeLeftClone) {
    const int whole = static_cast<int>(timeLeftClone);
    hourLeft = whole % kHoursADay;
    dayLeft = whole / kHoursADay;
    textTimeProductHour.clear();
    if (hourLeft == 1) textTimeProductHour = "1 " + TownPopups::factoryText("HOUR");
    if (hourLeft > 1) textTimeProductHour = fmt::format("{} {}", hourLeft, TownPopups::factoryText("HOURS"));
    textTimeProductDay.clear();
    if (dayLeft == 1) textTimeProductDay = "1 " + TownPopups::factoryText("DAY") + " ";
    if (dayLeft > 1) textTimeProductDay = fmt::format("{} {} ", dayLeft, TownPopups::factoryText("DAYS"));
    return textTimeProductDay + textTimeProductHour;
}

void TimerController::UseDiamond() {
    if (qm::Scenes::current() != CreatTownScenesController::kScene) return;
    TownPopups::play(TownPopups::kClick);
    // The click sounds even when the press is refused. isEfect bars a second payment during the
    // delay.
    if (isEfect || VariableSystem::diamond < 1) return;
    auto effect = qm::Templates::instantiate(CoinEfectController::kTemplate, object().handle());
    effect->setLocalPosition({50.0f, -50.0f, 0.0f});
    auto label = effect->get<CoinEfectController>();
    label->costProduct = 1;
    label->isDiamond = true;
    isEfect = true;
    AddCommonObject(0, -1);
}

void TimerController::AddCommonObject(int dollar, int diamond) {
    TownPopups::AddCommonObject(dollar, diamond);
}

// Raises the first machine with this index and leaves its new level in levelNext.
// factoryDataMission must be set; raiseLevel tests it before calling.
void TimerController::UpdateLevelForMachine(int index) {
    auto& machines = MissionData::factoryDataMission->machinedatas;
    for (auto& machine : machines) {
        if (machine->index != index) continue;
        levelNext = ++machine->currentLevel;
        auto& queue = FactoryScenesController::ListQueue;
        // The queue keeps levels by machine index, so its entry must follow the raise; an index
        // outside it is passed over.
        if (index >= 0 && index < static_cast<int>(queue.size()))
            queue[static_cast<std::size_t>(index)] = levelNext;
        qm::log::info("vao day -------------");
        return;
    }
}

// Ids below 4 are fields, matched by idField; from 4 on they are machines numbered from 1, so id 6
// means iDMachine 3. Without mission data or a match nothing is raised and levelNext keeps its
// value.
void TimerController::raiseLevel() {
    const int id = maxRation;
    if (id < kFirstMachineId) {
        if (!MissionData::farmDataMission) return;
        for (auto& field : MissionData::farmDataMission->fieldFarms)
            if (field->idField == id) {
                levelNext = ++field->currentLevel;
                return;
            }
        return;
    }
    if (!MissionData::factoryDataMission) return;
    for (auto& machine : MissionData::factoryDataMission->machinedatas) {
        if (machine->iDMachine + kFirstMachineId - 1 != id) continue;
        if (!FactoryScenesController::ListQueue.empty()) {
            UpdateLevelForMachine(machine->index);
        } else {
            levelNext = ++machine->currentLevel;
        }
        return;
    }
}

void TimerController::CreatResult() {
    const std::string& kind = object().name();
    if (kind == kMultimedia) {
        auto popup = qm::Templates::instantiate(kMultimediaResult);
        auto result = popup->get<MultimediaResultController>();
        result->minRation = minRation;
        result->maxRation = maxRation;
        result->Draw();
        result->queue();
    } else if (kind == kMaketResearch) {
        auto popup = qm::Templates::instantiate(kMaketResearchResult);
        popup->setName(kMaketResearchResult);
        auto result = popup->get<MaketResearchResultController>();
        result->precisionMin = minRation;
        result->precisionMax = maxRation;
        result->Draw();
        result->queue();
    } else if (kind == kTechnogy) {
        // Must come before the popup is filled, because it sets the levelNext passed on below.
        raiseLevel();
        auto popup = qm::Templates::instantiate(kTechnogyResult);
        auto result = popup->get<TechnogyResultController>();
        result->IDObject = maxRation;
        result->levelObject = levelNext;
        result->SetImage(maxRation, levelNext);
        result->queue();
    }
    // Outside the town the result stays hidden in the queue, so the HUD is told to warn on its
    // City button.
    if (qm::Scenes::current() != CreatTownScenesController::kScene)
        if (auto hud = TownPopups::hud()) hud->WarningVisible(CommonObjectScript::Button::City);
}
