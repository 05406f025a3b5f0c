/*
 * Starts missions through the shared fixture and checks what the HUD makes of them: opening money,
 * days and stars, the day clock, and the pictures in the new-items popup. Many expectations read
 * static state on CommonObjectScript, which lasts across scene changes, so a test that starts a
 * second mission goes back to the "Mission" scene first. The seat tests build both the mission's
 * items and the expected sprite paths from one table, so its row order is the seat order.
 */
#include "scenes/frame/FrameTest.h"

#include "missions/DialogResult.h"
#include "missions/MissionPowerUp.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;

std::string labelText(const char* path) {
    return Object::find(path)->get<Label>()->text();
}

class MissionStart : public FrameTest {};

TEST_F(MissionStart, TakesMoneyAndDaysFromTheMissionAndAppliesThePowerUps) {
    struct Bought {
        bool MoreMoney = false, MoreTime = false, FillRateMeter = false;
    };
    struct Case {
        int money, days, rating;
        Bought bought;
        int dollars, daysLeft, stars;
    };
    // MoreMoney adds 500 (1001 becomes 1501) and MoreTime adds 5 days (9 becomes 14), but a
    // mission with 0 days stays at 0 even with MoreTime. FillRateMeter gives 40 stars at a rating
    // of 100 and 160 at a rating of 0; without it the count starts at 0.
    const Case cases[] = {
        {1000, 9, 100, {}, 1000, 9, 0},
        {1001, 9, 100, {.MoreMoney = true, .MoreTime = true}, 1501, 14, 0},
        {500, 10, 100, {.MoreTime = true, .FillRateMeter = true}, 500, 15, 40},
        {500, 0, 0, {.MoreTime = true, .FillRateMeter = true}, 500, 0, 160},
    };
    for (const Case& c : cases) {
        MissionPowerUp::Reset();
        MissionPowerUp::MoreMoney = c.bought.MoreMoney;
        MissionPowerUp::MoreTime = c.bought.MoreTime;
        MissionPowerUp::FillRateMeter = c.bought.FillRateMeter;
        startMission({.startMoney = c.money, .days = c.days, .rating = c.rating});
        EXPECT_EQ(CommonObjectScript::dollar, c.dollars);
        EXPECT_EQ(CommonObjectScript::maxTimeOfMission, c.daysLeft);
        EXPECT_EQ(hud().currentStar, c.stars);
        // With MoreMoney the common target is credited with the whole opening sum, 1501 in the
        // second row; otherwise it starts at 0 although the player has money.
        EXPECT_EQ(MissionData::targetCommon->currentNumber, c.bought.MoreMoney ? c.dollars : 0);
        EXPECT_EQ(CommonObjectScript::rewardCustomerRate, 0);
        goTo("Mission");
        EXPECT_FALSE(hudAlive());
    }
}

TEST_F(MissionStart, MovingBetweenScenesKeepsOneHudAndItsState) {
    startMission({.startMoney = 800});
    // This handle is compared after the tour, because a count of one would also hold if a scene
    // had destroyed the HUD and built another.
    auto first = Object::findWithTag(CommonObjectScript::kTag);
    hud().AddDollar(-300);
    CommonObjectScript::material(3) = 4;
    tap(std::string("CommonObject/Btn_Factory"));
    settle("Factory");
    tap(std::string("CommonObject/Btn_Shop"));
    settle("Store");
    tap(std::string("CommonObject/Btn_City"));
    settle("Town");
    EXPECT_EQ(Object::findAllWithTag(CommonObjectScript::kTag).size(), 1u);
    EXPECT_TRUE(Object::findWithTag(CommonObjectScript::kTag) == first);
    EXPECT_EQ(CommonObjectScript::dollar, 500);
    EXPECT_EQ(labelText("CommonObject/FrameObject/Fr_dollar/Pill/Label"), "500");
    EXPECT_EQ(CommonObjectScript::material(3), 4);
    tap(std::string("CommonObject/Btn_City"));  // the button of the scene shown does nothing
    frames(30);
    EXPECT_EQ(Scenes::current(), "Town");
}

TEST_F(MissionStart, TwentyFourSecondsMakeADayAndTheResultOpensWhenDaysRunOut) {
    startMission({.days = 2});
    auto result = Object::find("DialogResult");
    ASSERT_TRUE(result);
    auto bgMain = result->get<DialogResult>()->bgMain;
    EXPECT_EQ(labelText("CommonObject/FrameObject/Fr_days/Pill/Weekday"), "Mon");
    EXPECT_EQ(labelText("CommonObject/FrameObject/Fr_days/Pill/DaysLeft"), "2 Days to go!");
    // The waits straddle the 24-second day: 23.5 s is still day 1, 24.5 s is day 2, and the later
    // 24 s brings the total to 48.5 s, past the end of the second and last day.
    seconds(23.5f);
    EXPECT_EQ(CommonObjectScript::idDay, 1);
    seconds(1.0f);
    EXPECT_EQ(CommonObjectScript::idDay, 2);
    EXPECT_EQ(labelText("CommonObject/FrameObject/Fr_days/Pill/Weekday"), "Tue");
    EXPECT_EQ(labelText("CommonObject/FrameObject/Fr_days/Pill/DaysLeft"), "1 Day to go!");
    EXPECT_FALSE(CommonObjectScript::isEndGame);
    EXPECT_FALSE(bgMain->activeSelf());
    seconds(24.0f);
    EXPECT_TRUE(CommonObjectScript::isEndGame);
    EXPECT_TRUE(bgMain->activeSelf()) << "the result opens when the days run out";
    EXPECT_EQ(CommonObjectScript::maxTimeOfMission, 0);
    EXPECT_EQ(labelText("CommonObject/FrameObject/Fr_days/Pill/DaysLeft"), "Time out");
    for (const auto& button : hud().buttonsCommon) EXPECT_FALSE(button->interactable());
    const int day = CommonObjectScript::idDay;
    // Longer than a whole day, so a clock still running would have moved idDay on and changed the
    // days left.
    seconds(30.0f);
    EXPECT_EQ(CommonObjectScript::idDay, day) << "the clock stops for good at 0 days";
    EXPECT_EQ(CommonObjectScript::maxTimeOfMission, 0);
}

TEST_F(MissionStart, TheWeekdayRollsOverSundayAndTheClockHoldsWhileNewItemsShow) {
    startMission({.days = 9});
    // Seven days pass: idDay climbs from 1 to 7 and wraps to 1, while the days left fall from 9 to
    // 2.
    for (int day = 1; day < 8; ++day) seconds(24.0f);
    EXPECT_EQ(CommonObjectScript::idDay, 1);
    EXPECT_EQ(CommonObjectScript::maxTimeOfMission, 2);
    goTo("Mission");
    Assets::Scripts::Common::NewItem machine;
    machine.type = "machine";
    startMission({.days = 9, .newItems = {machine}});
    ASSERT_TRUE(Object::find("CommonObject/NewItemsPopup"));
    // Thirty seconds would cost a day if the clock ran under the popup. Once it is closed, 1 s and
    // 24 s make 25 s, one day and not two, so 9 becomes 8.
    seconds(30.0f);
    EXPECT_EQ(CommonObjectScript::maxTimeOfMission, 9);
    back();
    seconds(1.0f);
    EXPECT_FALSE(Object::find("CommonObject/NewItemsPopup"));
    seconds(24.0f);
    EXPECT_EQ(CommonObjectScript::maxTimeOfMission, 8);
}

struct SeatCase {
    std::string type;
    std::int32_t id;
    std::int32_t level;
    std::vector<std::string> pictures;
};

// The pictures that each seat of the new-items popup shows, its texture and the sprite over it.
void expectSeatPictures(const std::vector<SeatCase>& cases) {
    for (size_t seat = 0; seat < cases.size(); ++seat) {
        const std::string at = "CommonObject/NewItemsPopup/Main/Item" + std::to_string(seat) + "/";
        std::vector<std::string> shown;
        // The layer order fixes the order of the paths compared. A layer that is absent, inactive
        // or without a sprite adds nothing, so an item drawn with one picture matches a list of
        // one, and a missing seat fails as an empty list.
        for (const char* layer : {"Texture", "Sprite"})
            if (auto picture = Object::find(at + layer))
                if (picture->activeInHierarchy() && picture->get<UiSprite>()->sprite())
                    shown.push_back(picture->get<UiSprite>()->sprite()->path);
        EXPECT_EQ(shown, cases[seat].pictures) << cases[seat].type << " " << cases[seat].id;
    }
}

std::vector<Assets::Scripts::Common::NewItem> itemsOf(const std::vector<SeatCase>& cases) {
    std::vector<Assets::Scripts::Common::NewItem> items;
    for (const SeatCase& one : cases) {
        Assets::Scripts::Common::NewItem item;
        item.type = one.type;
        item.id = one.id;
        item.level = one.level;
        items.push_back(item);
    }
    return items;
}

// A mission that unlocks the items of `cases`: each seat of its new-items popup shows its own picture.
class NewItemSeats : public MissionStart {
  protected:
    void expectSeats(const std::vector<SeatCase>& cases) {
        startMission({.days = 9, .newItems = itemsOf(cases)});
        frames(2);
        expectSeatPictures(cases);
    }
};

TEST_F(NewItemSeats, FieldsAndMachines) {
    // The level picks the picture as well as the id: field 1 at level 2 expects dat2. Field 2 is
    // the one row here that fills both layers.
    expectSeats({{"field", 1, 2, {"Farm/Ground/dat2"}},
                 {"field", 2, 1, {"Farm/Ground/chuong1-0", "Farm/Ground/chuong1-1"}},
                 {"field", 3, 1, {"Farm/Ground/chuongca1"}},
                 {"machine", 1, 1, {"Factory/Machine/Type1/Level1"}},
                 {"machine", 4, 2, {"Factory/Machine/Type4/Level2"}}});
}

TEST_F(NewItemSeats, StaffMediaAndResearchForms) {
    expectSeats({{"staff", 2, 1, {"Store/Portrait/peter1"}},
                 {"medium", 20, 1, {"Town/Media/Flyer"}},
                 {"medium", 24, 1, {"Town/Media/TV"}},
                 {"research", 12, 1, {"Town/ImageMaketReseachForm/2"}}});
}

}  // namespace
}  // namespace qm::test
