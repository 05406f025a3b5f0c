/*
 * Checks the exchange that gives dollars for diamonds when the player is short: how many diamonds
 * it asks, that it trades once per opening, and that the day clock waits for it. Each test starts
 * a mission, opens the exchange with ChangeDolar and lets time pass, so that the panel is up
 * before it is read or tapped and gone before the result is checked.
 */
#include "scenes/frame/FrameTest.h"

#include "frame/PanelChangeDolarController.h"
#include "ui/Label.h"

namespace qm::test {
namespace {

class Exchange : public FrameTest {
  protected:
    PanelChangeDolarController& panel() { return *hud().panelChangeDolar; }
    std::string shown(const char* name) {
        return Object::find(std::string("PanelChangeDolar/Main/Offer/") + name)->get<Label>()->text();
    }
};

TEST_F(Exchange, OffersTheFewestDiamondsThatCoverTheShortfall) {
    startMission();
    // A diamond brings 200 dollars and the count is rounded up: 200 takes one, 201 takes two and
    // brings 400.
    const std::pair<int, int> cases[] = {{1, 1}, {200, 1}, {201, 2}, {401, 3}, {601, 4}, {602, 4}, {800, 4}};
    for (const auto& [shortfall, diamonds] : cases) {
        hud().ChangeDolar(shortfall);
        seconds(0.5f);
        EXPECT_EQ(panel().diamondChange, diamonds) << shortfall;
        EXPECT_GE(panel().coinAdd, shortfall);
        EXPECT_EQ(shown("Diamonds"), std::to_string(diamonds));
        EXPECT_EQ(shown("Dollars"), std::to_string(diamonds * 200));
        EXPECT_TRUE(hud().isOpennew);
        tap(std::string("PanelChangeDolar/Main/Cancel"));
        seconds(0.6f);
        EXPECT_FALSE(hud().isOpennew);
        EXPECT_FALSE(CommonObjectScript::isViewPoppup);
    }
}

TEST_F(Exchange, OkTradesOncePerOpeningAndOnlyWithEnoughDiamonds) {
    startMission({.startMoney = 100});
    VariableSystem::diamond = 5;
    // A shortfall of 350 takes 2 diamonds for 400 dollars: 5 become 3 and 100 become 500. The
    // repeated OK must change neither.
    hud().ChangeDolar(350);
    seconds(0.5f);
    tap(std::string("PanelChangeDolar/Main/Ok"));
    tap(glm::vec2(130, -140));  // a second tap while it closes
    panel().OKButton_Click();
    seconds(0.6f);
    EXPECT_EQ(VariableSystem::diamond, 3);
    EXPECT_EQ(CommonObjectScript::dollar, 500);
    // Refusing the trade still closes the panel.
    hud().ChangeDolar(1000);
    seconds(0.5f);
    tap(std::string("PanelChangeDolar/Main/Ok"));
    seconds(0.6f);
    EXPECT_EQ(VariableSystem::diamond, 3) << "5 diamonds asked, 3 held: nothing traded";
    EXPECT_EQ(CommonObjectScript::dollar, 500);
    EXPECT_FALSE(hud().isOpennew);
}

TEST_F(Exchange, TheDayClockStandsStillWhileItIsUpAndTheBackKeyCancels) {
    startMission();
    hud().ChangeDolar(10);
    const float t = hud().countTimeOneDay;
    seconds(3.0f);
    // Exact equality is meant: the clock must not advance at all, not merely slow down.
    EXPECT_EQ(hud().countTimeOneDay, t);
    back();
    seconds(0.6f);
    EXPECT_FALSE(Object::find("CommonObject/PanelChangeDolar"));
    EXPECT_FALSE(Object::find("CommonObject/PanelPause")) << "the back key closed only the exchange";
    seconds(1.0f);
    EXPECT_GT(hud().countTimeOneDay, t);
}

}  // namespace
}  // namespace qm::test
