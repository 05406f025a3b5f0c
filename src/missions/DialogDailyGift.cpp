/*
 * Keeps a gift calendar in the preferences: the start date and one collected flag per day. On each
 * map load start() works out how many tiles are open, hands each open tile its flag, and opens the
 * dialog if one of them is still uncollected. ShowDialog only fills in texts and shows the panels,
 * so the tiles' state comes from start().
 */
#include "missions/DialogDailyGift.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "missions/BoolArrayPreference.h"
#include "missions/GiftDate.h"
#include "missions/ItemDailyGift.h"
#include "platform/WallClock.h"
#include "shell/DialogCaption.h"
#include "shell/DialogMotion.h"
#include "shell/LoadingStartMenu.h"
#include "shell/TextTable.h"

#include <algorithm>

std::int32_t DialogDailyGift::OpenedDays(std::int32_t startDay, std::int32_t startYear, std::int32_t today,
                                         std::int32_t year) {
    if (year > startYear) return kDays;
    if (year < startYear) return 1;
    // The start day itself counts, hence the + 1: begun on day 100, day 103 gives 103 - 100 + 1 =
    // 4 tiles, and day 98 gives -1, for which the loop in start() opens none.
    return std::min(today - startDay + 1, kDays);
}

std::vector<bool> DialogDailyGift::LoadCollected() {
    std::vector<bool> collected = BoolArrayPreference::GetBoolArray(key_data_daily_gift);
    // The padding is made in memory only; the stored value stays as it was. It lets start() index
    // any day below kDays.
    if (collected.size() < std::size_t(kDays)) collected.resize(kDays, false);
    return collected;
}

void DialogDailyGift::findParts() {
    if (bgMain) return;
    bgMain = object().child("Main");
    bgBlack = object().child("Black");
    grid = bgMain->child("Scroll View/Grid");
}

void DialogDailyGift::start() {
    // Static, so it outlives the map scene and must be worked out anew on each load.
    hasGift = false;
    findParts();
    qm::Preferences& store = qm::Runtime::preferences();
    const GiftDate today = GiftDate::of(qm::Runtime::clock().localTime());
    // Has to come before the dates are read below: on the first run they then equal today, and
    // OpenedDays gives 1.
    if (!store.has(key_start_day)) {
        store.setInt(key_start_day, today.dayOfYear());
        store.setInt(key_start_year, today.year);
    }
    const std::int32_t count =
        OpenedDays(store.getInt(key_start_day), store.getInt(key_start_year), today.dayOfYear(), today.year);
    if (!store.has(key_data_daily_gift))
        BoolArrayPreference::SetBoolArray(key_data_daily_gift, std::vector<bool>(kDays, false));
    const std::vector<bool> collected = LoadCollected();
    const auto& tiles = grid->children();
    for (std::int32_t i = 0; i < count && i < static_cast<std::int32_t>(tiles.size()); ++i) {
        if (auto tile = tiles[i]->get<ItemDailyGift>()) tile->SetData(collected[i]);
        if (!collected[i]) hasGift = true;
    }
    // showGift is used up here, so later map loads do not open the dialog by themselves until
    // something sets it again.
    if (hasGift && LoadingStartMenu::showGift) {
        qm::log::info("SHOW gift ");
        LoadingStartMenu::showGift = false;
        ShowDialog();
    }
}

void DialogDailyGift::ShowDialog(CallBackShowDialog) {
    if (Show) return;
    findParts();
    Show = true;
    bgMain->setActive(true);
    bgBlack->setActive(true);
    const TextTable& texts = DialogCaption::table();
    DialogCaption::set(bgMain, "Logo/Title", texts["DAILY_GIFT"]);
    const auto& tiles = grid->children();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        DialogCaption::set(tiles[i], "Day", texts["Day"] + " " + std::to_string(i + 1));
        DialogCaption::set(tiles[i], "ButtonGet/Label", texts["Get"]);
    }
    DialogMotion::open(bgMain);
}

void DialogDailyGift::HideDialog(CallBackHideDialog) {
    findParts();
    auto self = handleAs<DialogDailyGift>();
    DialogMotion::close(bgMain, [self] {
        if (!self) return;
        self->bgMain->setActive(false);
        self->bgBlack->setActive(false);
        // Show falls only now, so a ShowDialog during the closing animation returns without
        // effect.
        self->Show = false;
    });
}
