/*
 * Lets the player pick one advertising medium, pay for it and start its timed campaign. start
 * locks or opens the buttons and selects medium 0; each tap then goes through select, which keeps
 * the highlight, the details and `idType` in step. Apply_Click reads the row at `idType`, marks
 * the building busy, creates the timer and takes the money. It leaves the popup open for a moment
 * so that the coin effect can be seen, and update closes it when the delay has run out.
 */
#include "town/MutilmediaController.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "town/CoinEfectController.h"
#include "town/OptionButtons.h"
#include "town/TimerController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Button.h"
#include "ui/Label.h"

#include <fmt/format.h>
#include <algorithm>

using Assets::Scripts::Common::MissionData;

void MutilmediaController::start() {
    for (int medium = 0; medium < kMedia; ++medium) {
        const auto at = static_cast<std::size_t>(medium);
        if (listType[at]) OptionButtons::locked(*listType[at], listLabelNameType[at], texttureLockForms[at]);
        if (listLabelNameType[at] && at < TownScenesController::ListMutilmediaInfomation.size())
            listLabelNameType[at]->setText(
                TownScenesController::text(TownScenesController::ListMutilmediaInfomation[at].engName));
    }
    // Every button was locked above, so a medium opens only if the mission lists it. Ids outside 0
    // to 4 are ignored.
    if (MissionData::townDataMission)
        for (const int medium : MissionData::townDataMission->typesMedia)
            if (medium >= 0 && medium < kMedia && listType[static_cast<std::size_t>(medium)])
                OptionButtons::open(*listType[static_cast<std::size_t>(medium)],
                                    listLabelNameType[static_cast<std::size_t>(medium)],
                                    texttureLockForms[static_cast<std::size_t>(medium)]);
    if (textFrame[0]) textFrame[0]->setText(TownScenesController::text("MULTIMEDIA"));
    if (textFrame[1]) textFrame[1]->setText(TownScenesController::text("Apply"));
    // The first key is null because details writes that label for each medium; the loop therefore
    // starts at 1.
    const char* keys[] = {nullptr, "IncreaseCustomer", "Time", "Cost"};
    for (std::size_t at = 1; at < labelDescription.size(); ++at)
        if (labelDescription[at]) labelDescription[at]->setText(TownScenesController::text(keys[at]));
    isApply = false;
    // Runs last, since it needs the locks settled to choose between the details and the lock note.
    // It is silent because no one tapped.
    select(0, kOpeningLockNote, false);
}

// A medium without a table row leaves the labels as they were.
void MutilmediaController::details(int medium) {
    const auto& media = TownScenesController::ListMutilmediaInfomation;
    if (medium >= static_cast<int>(media.size())) return;
    const MutilmediaInfomation& row = media[static_cast<std::size_t>(medium)];
    if (labelDescription[0])
        labelDescription[0]->setText(TownScenesController::text("TextTypeMul") +
                                     TownScenesController::text(row.engName));
    if (listlabelData[0]) listlabelData[0]->setText(fmt::format("{}-{}%", row.minRation, row.maxRation));
    // Whole days, rounded down: 36 hours shows 1 with the singular word, and the plural starts at
    // 48 hours.
    if (listlabelData[1])
        listlabelData[1]->setText(std::to_string(row.time / kHoursADay) + " " +
                                  TownPopups::factoryText(row.time >= 2 * kHoursADay ? "DAYS" : "DAY"));
    if (listlabelData[2]) listlabelData[2]->setText(std::to_string(row.cost));
    if (listlabelData[3]) listlabelData[3]->setText(TownScenesController::text(row.engName));
}

void MutilmediaController::select(int medium, int lockNote, bool sound) {
    if (sound) TownPopups::play(TownPopups::kClick);
    auto& button = listType[static_cast<std::size_t>(medium)];
    if (!button) return;
    // Returns the previously highlighted button to its plain open look; with `iDPre` at -1 it does
    // nothing.
    auto deselect = [this] {
        if (iDPre >= 0 && listType[static_cast<std::size_t>(iDPre)])
            OptionButtons::open(*listType[static_cast<std::size_t>(iDPre)],
                                listLabelNameType[static_cast<std::size_t>(iDPre)],
                                texttureLockForms[static_cast<std::size_t>(iDPre)]);
    };
    if (OptionButtons::isLocked(*button)) {
        if (labelLock) {
            labelLock->setText(TownScenesController::text("Unlock") + std::to_string(lockNote));
            labelLock->object().setActive(true);
        }
        if (PanelLabel) PanelLabel->setActive(false);
        deselect();
        // Reset only after deselect has read it. Nothing is highlighted now, so the next selection
        // has no button to restore.
        iDPre = -1;
        return;
    }
    if (labelLock) labelLock->object().setActive(false);
    if (PanelLabel) PanelLabel->setActive(true);
    details(medium);
    idType = medium;
    // Tapping the highlighted medium again must not open it first. `iDPre` is updated last because
    // deselect still needs the old index.
    if (iDPre != medium) deselect();
    OptionButtons::selected(*button, listLabelNameType[static_cast<std::size_t>(medium)]);
    iDPre = medium;
}

void MutilmediaController::Apply_Click() {
    TownPopups::play(TownPopups::kClick);
    // `isApply` stays set through the closing delay, so a second tap cannot pay twice.
    if (isApply || closing_) return;
    const auto& media = TownScenesController::ListMutilmediaInfomation;
    if (idType >= static_cast<int>(media.size())) {
        qm::log::error("{}: no row for medium {}; nothing is charged", TownScenesController::kMultimediaTable,
                       idType);
        return;
    }
    const MutilmediaInfomation& row = media[static_cast<std::size_t>(idType)];
    auto hud = TownPopups::hud();
    if (!hud) return;
    // Too little money closes the popup and passes on the shortfall: a cost of 500 with 320 in
    // hand gives 180. Nothing is started or charged.
    if (CommonObjectScript::dollar < row.cost) {
        ButtonCloseClick();
        hud->ChangeDolar(row.cost - CommonObjectScript::dollar);
        return;
    }
    timeDelay = kCloseDelay;
    timeCount = 0;
    // Stays set while the campaign runs; MultimediaResultController::Destroy clears it when the
    // result is closed.
    TownScenesController::townsBusy[TownScenesController::kMultimedia] = true;
    isApply = true;
    // The effect hangs under the details panel, or under the popup itself if there is no panel.
    auto label = qm::Templates::instantiate(CoinEfectController::kTemplate,
                                            PanelLabel ? PanelLabel : object().handle());
    label->setLocalPosition(kCostAt);
    label->get<CoinEfectController>()->costProduct = row.cost;
    auto timer = TimerController::Create(TimerController::kMultimedia, static_cast<float>(row.time),
                                         row.minRation, row.maxRation);
    timer->object().setPosition(kTimerAt);
    hud->AddDollar(-row.cost);
}

// Adds up frame time until it reaches 0.8. With frames of 0.25 the fourth brings it to 1.0 and the
// fifth closes the popup. `isApply` is cleared first, so the close is asked for once.
void MutilmediaController::update() {
    TownPopup::update();
    if (!isApply) return;
    if (timeCount < timeDelay) {
        timeCount += qm::Time::delta();
        return;
    }
    isApply = false;
    ButtonCloseClick();
}

// Hiding the popup during the delay also drops the pending close and lets Apply work at the next
// opening.
void MutilmediaController::Invisible() {
    isApply = false;
    TownPopup::Invisible();
}
