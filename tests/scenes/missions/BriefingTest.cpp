// The briefing and the booster shop as the player meets them on the map: the requirement lines and the
// checklist rows they make, the power-up and booster prices, and Start, which spends exactly one heart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "BriefingFixture.h"
#include "factory/FactoryScenesController.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "missions/DialogMissionRight.h"
#include "missions/DialogTask.h"
#include "missions/MissionControl.h"
#include "missions/MissionPowerUp.h"
#include "online/AnalyticsManager.h"
#include "online/SdkLogHook.h"
#include "platform/SdkLog.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "town/LotteryController.h"
#include "town/TownScenesController.h"
#include "town/VilageResearchController.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Widget.h"

namespace qm::test {
namespace {

// Works the briefing through its own buttons and reads the results back from static state. The
// helpers look objects up anew at each call, so a test may close and reopen dialogs between them.
class BriefingTest : public BriefingFixture {
  protected:
    // Clicks the Button component directly, with no pointer involved, so a tap lands even while a
    // dialog is closing. The ASSERT leaves only this helper: a wrong path fails the test, but the
    // test's next lines still run.
    void tap(Handle<Object> under, std::string_view path) {
        auto found = under->child(path);
        ASSERT_TRUE(found) << path;
        found->get<Button>()->click();
    }
    // Needs the "AudioControl" object to be in place already, because the lookups are dereferenced
    // at once.
    LoadingScene& overlay() {
        return *Object::find("AudioControl")->child("LoadingScene")->get<LoadingScene>();
    }
    // Counts the cells the checklist's grid holds now. The cast lets the result be compared with
    // plain int literals.
    int checklistRows() {
        return static_cast<int>(DialogTask::instance()->grid->get<Grid>()->cells().size());
    }
};

TEST_F(BriefingTest, EightTargetsGiveEightLinesInTheirOrderInsideTheList) {
    openBriefing();
    // The texts are compared whole, so order, the thousands comma and even the space after "bakery
    // ovens" count.
    const std::vector<std::string> expected{"- Open 6 fields",
                                            "- Upgrade fields to level 3",
                                            "- Harvest 10 tomatoes",
                                            "- Upgrade the bakery oven to level 2",
                                            "- Buy 2 bakery ovens ",
                                            "- Sell 12 loaves of bread",
                                            "- Sell 5 products with a weather gift",
                                            "- Earn 15,000 $"};
    std::vector<std::string> shown;
    // The clip rect is used as limits, not as a size: y is the bottom and w the top, in the list's
    // own coordinates.
    const glm::vec4 window = mid()->child("List")->get<Panel>()->localClipRect();
    for (auto line : lines()) {
        shown.push_back(line->get<Label>()->text());
        // A line's position is relative to its parent, so the parent's offset is added to bring
        // the line's centre into the space of the clip rect. This holds while that parent sits
        // directly under the list, unscaled.
        const glm::vec3 at = line->localPosition() + line->parent()->localPosition();
        const float half = line->get<Label>()->size().y / 2.0f;
        EXPECT_GE(at.y - half, window.y) << shown.back() << " runs out of the bottom of the list";
        EXPECT_LE(at.y + half, window.w) << shown.back() << " runs out of the top of the list";
    }
    EXPECT_EQ(shown, expected);
    // Each line is also a row of the checklist, without its dash.
    EXPECT_EQ(checklistRows(), 8);
    EXPECT_EQ(textAt(mid(), "BackGround/Logo/name"), "MISSION 12");
    EXPECT_EQ(textAt(mid(), "Day"), "12 days");
    EXPECT_EQ(textAt(mid(), "Money"), "1,500 $");
    EXPECT_EQ(textAt(mid(), "LbStar2"), "15,000");
    EXPECT_EQ(textAt(mid(), "LbStar3"), "1,500,000");
    EXPECT_TRUE(briefing().Show);
}

TEST_F(BriefingTest, ACountOfOneNamesOneThing) {
    using Assets::Scripts::Common::MissionData;
    // The counts have to change before openBriefing(), since the texts are read from what that
    // call shows. Each one set to 1 must switch its noun to the singular: "tomatoes" becomes
    // "tomato", "loaves" becomes "loaf", and "12 days" becomes "1 day".
    MissionData::farmDataMission->breedsFarm[0]->targetNumber = 1;
    MissionData::factoryDataMission->machinedatas[0]->targetNumber = 1;
    MissionData::shopDataMission->listProducts[0]->targetSell = 1;
    MissionData::shopDataMission->targetItem = 1;
    MissionData::targetCommon->maxTime = 1;
    openBriefing();
    std::vector<std::string> shown;
    for (auto line : lines()) shown.push_back(line->get<Label>()->text());
    EXPECT_EQ(shown[2], "- Harvest 1 tomato");
    EXPECT_EQ(shown[4], "- Buy 1 bakery oven ");
    EXPECT_EQ(shown[5], "- Sell 1 loaf of bread");
    EXPECT_EQ(shown[6], "- Sell 1 product with a weather gift");
    EXPECT_EQ(textAt(mid(), "Day"), "1 day");
}

TEST_F(BriefingTest, PowerUpsCostTheirPriceOnceAndNeedTheDiamonds) {
    // Ids run from 1 to kCount, and each round opens a fresh briefing, so every power-up is tried
    // from an unselected state.
    for (int id = 1; id <= MissionPowerUp::kCount; ++id) {
        SCOPED_TRACE(id);
        const int price = MissionPowerUp::priceOf(id);
        // Two of the power-ups cost 5 diamonds and the rest 7.
        EXPECT_EQ(price, id == MissionPowerUp::kMoreTime || id == MissionPowerUp::kPriceDrop ? 5 : 7);
        openBriefing();
        // One diamond short: for a price of 7 the player holds 6, and Buy must leave both the 6
        // and the unbought state alone. The cell stays selected, so the later Buy taps need no new
        // selection.
        VariableSystem::diamond = price - 1;
        tap(right(), "Table/Item" + std::to_string(id));
        frames(1);
        tap(right(), "Buy");
        EXPECT_EQ(VariableSystem::diamond, price - 1);
        EXPECT_FALSE(MissionPowerUp::isBought(id));
        // Now exactly the price. The first Buy takes the count to 0 and clears the selection
        // (IdItem goes back to 0, which is no cell's id); the second must not push the count below
        // 0.
        VariableSystem::diamond = price;
        tap(right(), "Buy");
        tap(right(), "Buy");
        EXPECT_EQ(VariableSystem::diamond, 0);
        EXPECT_TRUE(MissionPowerUp::isBought(id));
        EXPECT_EQ(DialogMissionRight::IdItem, 0);
        briefing().HideDialogMission();
        // Lets the closing run out before the next round opens the briefing again.
        seconds(0.6f);
    }
    // Closing the briefing keeps them: a new briefing shows every cell bought.
    openBriefing();
    for (int id = 1; id <= MissionPowerUp::kCount; ++id)
        EXPECT_TRUE(right()->child("Table/Item" + std::to_string(id) + "/Bought")->activeSelf()) << id;
}

TEST_F(BriefingTest, ABuyTapWhileTheBriefingClosesSpendsNothing) {
    openBriefing();
    // 20 diamonds cover either price, 5 or 7, so a lack of money cannot be what stops the
    // purchase.
    VariableSystem::diamond = 20;
    tap(right(), "Table/Item1");
    frames(1);
    // No frame passes between this call and the Buy tap, so the tap arrives at the very start of
    // the closing, with Item1 still picked.
    briefing().HideDialogMission();
    tap(right(), "Buy");
    EXPECT_EQ(VariableSystem::diamond, 20);
    EXPECT_FALSE(MissionPowerUp::MoreMoney);
}

TEST_F(BriefingTest, BoostersCostTheirPriceOnceAndNeedTheDiamonds) {
    openBriefing();
    tap(mid()->parent()->child("DialogRight"), "Shop");
    seconds(0.5f);
    ASSERT_TRUE(shop().Show);
    auto grid = shop().object().child("Main/Scroll View/Grid");
    // The grid holds 17 cells, and the loop below buys those with ids 1 to kBoosters. The ASSERT
    // stops the test here if the grid is not the expected one.
    ASSERT_EQ(grid->get<Grid>()->cells().size(), 17u);
    for (int id = 1; id <= DialogShop::kBoosters; ++id) {
        SCOPED_TRACE(id);
        // Ids start at 1 and the price array at 0, so booster 1 costs prices[0].
        const int price = DialogShop::prices[id - 1];
        tap(grid, std::to_string(id));
        frames(1);
        VariableSystem::diamond = price - 1;
        shop().BuyButton();
        EXPECT_EQ(VariableSystem::diamond, price - 1);
        EXPECT_FALSE(DialogShop::isBought(id));
        // Four more than the price, so the first call must leave 4 and the second must not touch
        // them.
        VariableSystem::diamond = price + 4;
        shop().BuyButton();
        // The handler is called directly, so it runs even though btBuy is hidden after the first
        // purchase. That tests the handler's own refusal and not just the missing button.
        shop().BuyButton();
        EXPECT_EQ(VariableSystem::diamond, 4);
        EXPECT_TRUE(DialogShop::isBought(id));
        EXPECT_FALSE(shop().btBuy->activeSelf());
    }
    shop().HideDialog();
    seconds(0.5f);
    EXPECT_TRUE(briefing().object().activeSelf()) << "closing the shop brings the briefing back";
}

// Three taps on Start and one direct close overlap here: two taps at once, a third 0.2 seconds
// later, then HideDialogMission(). Only the first tap may count, so 3 hearts become 2.
TEST_F(BriefingTest, StartSpendsOneHeartEvenWhenTappedAgainWhileItCloses) {
    VariableSystem::heart = 3;
    openBriefing();
    // 7 is the highest power-up price, so Item6 can be paid for. The purchase has to outlast the
    // start: FillRateMeter is still set at the end, while MoreMoney, which was not bought, stays
    // off.
    VariableSystem::diamond = 7;
    tap(right(), "Table/Item6");
    frames(1);
    tap(right(), "Buy");
    tap(mid(), "Start");
    tap(mid(), "Start");
    seconds(0.2f);
    tap(mid(), "Start");
    briefing().HideDialogMission();
    seconds(0.3f);
    EXPECT_EQ(VariableSystem::heart, 2);
    EXPECT_TRUE(overlay().show);
    EXPECT_EQ(overlay().scene, "Factory");
    EXPECT_TRUE(MissionPowerUp::FillRateMeter);
    EXPECT_FALSE(MissionPowerUp::MoreMoney);
    EXPECT_FALSE(briefing().Show);
}

TEST_F(BriefingTest, StartMakesTheAreasAfreshAndReportsTheMissionStarted) {
    auto analytics = Object::create("Analytics");
    analytics->add<AnalyticsManager>();
    std::vector<std::string> events;
    // The writer keeps a reference to the local events vector, so it must not stay in use after
    // this test returns. It has to be set before Start is tapped, or the event line would be
    // missed.
    setSdkLogWriter([&events](std::string_view line) { events.emplace_back(line); });
    // Every value is first set to something a fresh start does not have, so the checks below can
    // only pass if Start changed it: the three flags go from true to false, countSpin from 0 to 1
    // and the help panel count from 4 to 0.
    FactoryScenesController::isCreat = TownScenesController::isCreat = true;
    VilageResearchController::isCreate = true;
    LotteryController::countSpin = 0;
    CreatAndControlPanelHelp::countClickHelpPanel = 4;
    VariableSystem::heart = 0;  // made afresh whether or not a heart is left
    openBriefing();
    tap(mid(), "Start");
    seconds(0.5f);
    SdkLogHook::install();
    EXPECT_FALSE(FactoryScenesController::isCreat);
    EXPECT_FALSE(TownScenesController::isCreat);
    EXPECT_FALSE(VilageResearchController::isCreate);
    EXPECT_EQ(LotteryController::countSpin, 1);
    EXPECT_EQ(CreatAndControlPanelHelp::countClickHelpPanel, 0);
    // Contains accepts other log lines around the event; only this exact line, with the briefing's
    // own level, has to be among them.
    EXPECT_THAT(events, testing::Contains(
                            fmt::format("analytics: event LevelStart LevelNumber={}", briefing().level)));
}

// The hearts go from 0 to 5, not to 4: the refill takes the place of the start, so no heart is
// spent and the loading overlay stays hidden.
TEST_F(BriefingTest, WithNoHeartStartHandsOverToTheHeartButtonAndLoadsNothing) {
    VariableSystem::heart = 0;
    openBriefing();
    tap(mid(), "Start");
    seconds(0.5f);
    EXPECT_EQ(VariableSystem::heart, 5) << "the map's heart button fills the hearts";
    EXPECT_FALSE(overlay().show);
    EXPECT_FALSE(briefing().object().activeSelf());
}

TEST_F(BriefingTest, WithoutARecordedMissionTheBriefingStaysShut) {
    // Drops the mission data the briefing would be filled from, so the call below has nothing to
    // show.
    Assets::Scripts::Common::MissionData::reset();
    VariableSystem::heart = 4;
    // The error has to be announced before the call that logs it.
    expectError("stays shut");
    briefing().ShowDialogMision(kMission);
    // Waits as long as a normal opening takes in the test of all missions, so a late opening would
    // be noticed too.
    seconds(0.7f);
    EXPECT_FALSE(briefing().object().activeSelf());
    EXPECT_FALSE(briefing().Show);
    EXPECT_EQ(VariableSystem::heart, 4);
    EXPECT_EQ(checklistRows(), 0);
}

// Every mission's briefing, in either language, shows all its targets' lines at once and fills the checklist
// with a row a target; the longest list still lies between the stars' money and the tip, on the paper, and
// every line, row and tip reads whole at a readable size.
TEST_F(BriefingTest, EveryMissionsTargetsShowWholeInTheBriefingAndTheChecklist) {
    using Assets::Scripts::Common::MissionData;
    constexpr int kMissions = 50;
    static constexpr float kReadable = 20.0f;
    static constexpr float kMostFoot = 40.0f;
    // Half of a 1280 by 720 screen, measured from its centre: the left edge is at -640 and the
    // foot at -360.
    static constexpr float kHalfScreen = 640.0f;
    static constexpr float kHalfHeight = 360.0f;
    static constexpr float kEdgeRoom = 8.0f;
    // Every text of the rows, and the tip, whole at a readable size.
    const auto expectReadable = [](Handle<Object> under) {
        // The argument true brings in inactive labels as well, so hidden captions must also fit;
        // empty ones have no text to measure.
        for (const Handle<Label>& label : under->getAllInChildren<Label>(true)) {
            if (label->text().empty()) continue;
            EXPECT_TRUE(label->layout().fits) << label->text();
            EXPECT_GE(label->printedSize(), kReadable) << label->text();
        }
    };
    size_t most = 0;
    for (const char* language : {VariableSystem::kEnglish, VariableSystem::kVietnamese})
        for (int mission = 1; mission <= kMissions; ++mission) {
            SCOPED_TRACE(fmt::format("{} {}", language, mission));
            // The language is chosen before the mission is read and shown, so that the texts
            // measured below are in that language.
            VariableSystem::language = language;
            MissionControl::SelectLanguage();
            // Without a mission that was read, the measurements mean nothing, so a failure here
            // ends the whole test.
            ASSERT_EQ(MissionData::READ_XML(mission), MissionData::ReadResult::Read);
            DialogTask::instance()->RemoveAllItem();  // as the map does before it opens a briefing
            briefing().ShowDialogMision(mission);
            seconds(0.7f);
            // The player sees every target's line at once, without scrolling.
            const glm::vec4 window = mid()->child("List")->get<Panel>()->localClipRect();
            for (auto line : lines()) {
                const float y = line->localPosition().y + line->parent()->localPosition().y;
                const float half = line->get<Label>()->size().y / 2.0f;
                EXPECT_GE(y - half, window.y) << line->get<Label>()->text() << " is below the list's window";
                EXPECT_LE(y + half, window.w) << line->get<Label>()->text() << " is above the list's window";
            }
            auto panel = DialogTask::instance()->panel;
            const auto rows = DialogTask::instance()->grid->get<Grid>()->cells();
            ASSERT_FALSE(rows.empty());
            most = std::max(most, rows.size());
            // A part's bottom and top in px of the panel (nothing between them is scaled).
            const auto edges = [&panel](Handle<Object> part) {
                // Adds up the local heights from the part to the panel, leaving out the panel's
                // own. The result holds the bottom in x and the top in y: a part 40 high whose
                // heights add up to 100 gives (80, 120).
                float y = 0.0f;
                for (auto at = part; at && at != panel; at = at->parent()) y += at->localPosition().y;
                const float half = part->get<Widget>()->size().y / 2.0f;
                return glm::vec2(y - half, y + half);
            };
            const float starsMoney = edges(panel->child("LbStar2")).x;
            const glm::vec2 tip = edges(panel->child("TipBack"));
            const glm::vec2 paper = edges(panel->child("Paper"));
            // Heights grow upwards, so the first row's top must not be above the bottom of the
            // money label.
            EXPECT_LE(edges(rows.front()->child("Back")).y, starsMoney) << "the first row covers the money";
            EXPECT_GE(edges(rows.back()->child("Back")).x, tip.y) << rows.size() << " rows run into the tip";
            EXPECT_GE(tip.x, paper.x) << "the tip hangs out of the paper";
            // The paper ends under its own rows and tip, with no bare stretch, and clear of the screen's
            // edge.
            const float last = edges(rows.back()->child("Back")).x;
            // With no tip text the last row is the lowest thing to read, so the bare paper is
            // measured from that row; otherwise it is measured from the bottom of the tip. tip_en
            // decides this for both languages.
            const float foot = MissionData::tip_en.empty() ? last - paper.x : tip.x - paper.x;
            EXPECT_LE(foot, kMostFoot) << rows.size() << " rows leave bare paper";
            // Together with the check that the last row ends above the tip, this keeps the gap
            // between them from 0 to 40.
            EXPECT_LE(last - tip.y, kMostFoot) << "a gap between the rows and the tip";
            const float left = panel->child("Paper")->localPosition().x -
                               panel->child("Paper")->get<Widget>()->size().x / 2.0f;
            EXPECT_GE(left, -kHalfScreen + kEdgeRoom) << "the paper runs into the screen's edge";
            // The paper's bottom is relative to the panel, so the panel's own height is added
            // before comparing with the screen's foot.
            EXPECT_GE(paper.x + panel->localPosition().y, -kHalfHeight)
                << "the paper runs off the screen's foot";
            expectReadable(mid()->child("List"));
            expectReadable(DialogTask::instance()->grid);
            expectReadable(panel->child("Tip"));
            briefing().HideDialogMission();
            seconds(0.6f);
        }
    // Makes sure the loop really met a list of nine rows; without such a mission the layout checks
    // above would not have covered the longest case.
    EXPECT_GE(most, 9u) << "the longest list of the missions is nine targets";
}

}  // namespace
}  // namespace qm::test
