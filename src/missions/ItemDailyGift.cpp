/*
 * Maps a calendar day to its reward and picture, draws the tile's open and collected states, and
 * pays a day once. The day comes from the object's name and is the index into the tables and into
 * the saved array of collected days. ButtonGet loads that array, stores it with the day set and
 * then calls grant, which adds diamonds or raises a shop or power-up flag.
 */
#include "missions/ItemDailyGift.h"

#include "engine/Object.h"
#include "missions/BoolArrayPreference.h"
#include "missions/DialogDailyGift.h"
#include "missions/DialogShop.h"
#include "missions/MissionPowerUp.h"
#include "shell/AudioControl.h"
#include "shell/SavedText.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace {

using Kind = ItemDailyGift::Kind;

// Days 1 to 12: diamonds on days 1, 4, 8 and 12, boosters and power-ups on the others.
constexpr ItemDailyGift::Reward kRewards[] = {{Kind::Diamonds, 1},
                                              {Kind::Booster, 0},
                                              {Kind::Booster, 2},
                                              {Kind::Diamonds, 2},
                                              {Kind::Booster, 4},
                                              {Kind::Booster, 5},
                                              {Kind::Booster, 3},
                                              {Kind::Diamonds, 4},
                                              {Kind::PowerUp, MissionPowerUp::kFillRateMeter},
                                              {Kind::PowerUp, MissionPowerUp::kPriceDrop},
                                              {Kind::PowerUp, MissionPowerUp::kMoreTime},
                                              {Kind::Diamonds, 8}};

// Element day - 1, in step with `kRewards` and with the amounts in `rewards`. Day 4, for example,
// pays two diamonds, shows the diamond picture and reads "x2", so a change to one table has to be
// carried into the others.
constexpr const char* kPictures[] = {"Common/Icon/Diamond",  "Gift/Reward/Seeds",     "Gift/Reward/Machine",
                                     "Common/Icon/Diamond",  "Gift/Reward/Radio",     "Gift/Reward/PiggyBank",
                                     "Gift/Reward/Glove",    "Common/Icon/Diamond",   "Gift/Reward/Meter",
                                     "Gift/Reward/PriceTag", "Gift/Reward/Hourglass", "Common/Icon/Diamond"};

}  // namespace

// Day 1 takes the fallback, which equals the table's first element. Day 9 reads element 8, the
// fill rate meter. The table has twelve entries, so `kDays` may not grow past that without new
// ones.
ItemDailyGift::Reward ItemDailyGift::rewardOf(std::int32_t day) {
    if (day < 2 || day > DialogDailyGift::kDays) return {Kind::Diamonds, 1};
    return kRewards[day - 1];
}

// A day outside the calendar gets the diamond picture, matching the diamond that rewardOf gives
// it.
const char* ItemDailyGift::pictureOf(std::int32_t day) {
    if (day < 1 || day > DialogDailyGift::kDays) return kPictures[0];
    return kPictures[day - 1];
}

void ItemDailyGift::awake() {
    findParts();
}

// The name is read once, on the first call, so the tile must carry its day's name before awake or
// SetData runs. A name that is not a number gives id 0: the label reads "Day 0", no amount is
// written and ButtonGet pays nothing.
void ItemDailyGift::findParts() {
    if (lbDay) return;
    id = SavedText::number<std::int32_t>(object().name()).value_or(0);
    lbDay = object().child("Day")->get<qm::Label>();
    lbReward = object().child("Reward/Label")->get<qm::Label>();
    finish = object().child("Finish");
    buttonGet = object().child("ButtonGet");
    glow = object().child("Glow");
    lbDay->setText("Day " + std::to_string(id));
    if (id >= 1 && id <= DialogDailyGift::kDays) lbReward->setText("x" + std::to_string(rewards[id - 1]));
}

void ItemDailyGift::SetData(bool isFinish) {
    findParts();
    finish->setActive(isFinish);
    buttonGet->setActive(!isFinish);
    glow->setActive(!isFinish);
    if (auto picture = object().get<qm::UiSprite>()) picture->setColor(glm::vec4(1.0f));
}

// The array is loaded afresh on each tap, so the decision rests on what is stored and not on how
// the tile looks.
void ItemDailyGift::ButtonGet() {
    findParts();
    std::vector<bool> collected = DialogDailyGift::LoadCollected();
    // Day 5 is element 4. For id 0 the cast wraps to a huge index, but the test below returns
    // before the array is read.
    const std::size_t at = static_cast<std::size_t>(id - 1);
    // A day pays once, however many taps reach its button while it disappears.
    if (id < 1 || at >= collected.size() || collected[at]) return;
    // The day is stored as collected before the reward is granted, so a repeated tap finds it
    // already set.
    collected[at] = true;
    BoolArrayPreference::SetBoolArray(DialogDailyGift::key_data_daily_gift, collected);
    SetData(true);
    grant(rewardOf(id));
    AudioControl::DPlaySound("Kim cuong roi xuong");
}

void ItemDailyGift::grant(const Reward& reward) {
    switch (reward.kind) {
        case Kind::Diamonds:
            VariableSystem::AddDiamond(reward.value);
            VariableSystem::isNeedUpdateValueDiamond = true;
            return;
        case Kind::Booster:
            // The value is already an element, not a shop id: day 5 raises element 4, the flag
            // that the shop cell with id 5 raises when bought. The flag holds no count, so raising
            // it twice gives one booster.
            DialogShop::BoughtItem[static_cast<std::size_t>(reward.value)] = true;
            return;
        case Kind::PowerUp:
            // An id without a flag yields null and the grant does nothing.
            if (bool* flag = MissionPowerUp::flag(reward.value)) *flag = true;
            return;
    }
}
