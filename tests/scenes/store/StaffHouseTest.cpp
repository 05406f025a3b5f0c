// The staff house of the town, played by taps: hiring into the store, the training offer, one course at a
// time with its badge, finishing it for a diamond, and the kinds the mission does not offer.

#include "scenes/store/StoreSceneFixture.h"
#include "store/EmployeeScript.h"
#include "store/StaffHouseControllScript.h"
#include "store/StaffTimerScript.h"
#include "store/StoreFigure.h"
#include "ui/Label.h"

namespace qm::test {
namespace {

constexpr const char* kPopup = "PopupTown/StaffHouse";
// One button serves both purposes: it hires a kind not yet in the store and trains one that is,
// and its label tells which a press will do.
constexpr const char* kButton = "PopupTown/StaffHouse/Body/BtnHire";

class StaffHouse : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        useDisplay();
    }
    // Needs the Town scene to be current; the wait covers the popup's opening.
    void openHouse() {
        press("BGTowns/Towns/StaffHouse");
        seconds(0.6f);
        ASSERT_TRUE(Object::find(kPopup)) << "the staff house opened";
    }
    // A missing label gives a text that no check expects, and std::stoi throws on it, so a wrong
    // path fails the test. message() returns an empty text instead, as having no message is a
    // normal state.
    static std::string text(const char* label) {
        auto found = Object::find(std::string(kPopup) + "/Body/" + label);
        return found ? found->get<Label>()->text() : "(none)";
    }
    static std::string message() {
        auto found = Object::find(std::string(kPopup) + "/Body/Messages/textShow");
        return found ? found->get<Label>()->text() : "";
    }
};

TEST_F(StaffHouse, HiresIntoTheStoreThenTrainsOneCourseAtATimeAndFinishesItForADiamond) {
    // Kinds 1, 2 and 4 are on offer and none is hired yet.
    storeRecords({{7, 5, 10}}, {{1, false}, {2, false}, {4, false}});
    start(3, 3000);
    goTo("Town");
    openHouse();
    EXPECT_EQ(text("Details/Name"), "Sakura");
    EXPECT_EQ(text("BtnHire/Label"), "Hire");
    // The price is read from the popup, so the check ties what the player was shown to what was
    // taken.
    const int price = std::stoi(text("Details/Cost"));
    const int money = CommonObjectScript::dollar;
    press(kButton);
    EXPECT_EQ(CommonObjectScript::dollar, money - price);
    // Kind 1 lands in slot 0, which is why staffDatas[0] stands for this member from here on.
    ASSERT_EQ(store().slotOf(1), 0);
    EXPECT_EQ(store().numberOfStaff, 1);
    EXPECT_EQ(text("BtnHire/Label"), "Train");
    store().dataElement.select(1);
    EXPECT_EQ(std::stoi(text("Details/Cost")), store().dataElement.trainingCost(1))
        << "the offer of the new member's first course";

    const int focus = store().staffDatas[0].speed;
    // Drops the leading sign, so +3 gives 3. It is read before the course starts, to be compared
    // with the real gain at the end.
    const int gain = std::stoi(text("Details/Gain0").substr(1));
    press(kButton);
    // The tolerance is needed because press() runs two frames, and the countdown may already have
    // moved.
    EXPECT_NEAR(store().countTimeTraining, ShopCenterScript::kTrainingSeconds, 0.1f);
    EXPECT_EQ(store().staffDatas[0].statement, "training_stand");
    // The first press hires kind 2 and turns the button into Train. The second asks for a course
    // and is refused, as the first member is still in training.
    press("PopupTown/StaffHouse/Body/Staff2");
    press(kButton);
    ASSERT_EQ(store().numberOfStaff, 2);
    press(kButton);
    EXPECT_EQ(message(), "Unable to train more staff!");
    shot("house-refused");
    press("PopupTown/StaffHouse/Body/Close");
    seconds(0.6f);

    // The handle is kept so that this same object can be asked later whether it has been hidden.
    auto badge = Object::find("StaffTimer/Badge");
    ASSERT_TRUE(badge && badge->activeInHierarchy());
    // The closing wait and the frames of the presses count towards the course as well as these 12
    // seconds, and the label drops the fraction.
    seconds(12.0f);
    EXPECT_EQ(Object::find("StaffTimer/Badge/Label")->get<Label>()->text(), "35 Hours");
    shot("training-badge");
    const int diamonds = VariableSystem::diamond;
    press("StaffTimer/Badge/BtnFaster");
    EXPECT_EQ(VariableSystem::diamond, diamonds - 1);
    auto spent = Object::find("StaffTimer/DiamondFall/Label");
    ASSERT_TRUE(spent && spent->activeInHierarchy()) << "the spent diamond is shown, though the badge hides";
    EXPECT_EQ(spent->get<Label>()->text(), "-1");
    seconds(0.4f);
    shot("training-finished-now");
    EXPECT_EQ(store().staffDatas[0].levelStaff, 2);
    EXPECT_EQ(store().staffDatas[0].speed, focus + gain) << "the gain that was shown";
    EXPECT_FALSE(badge->activeInHierarchy());
    EXPECT_EQ(store().countTimeTraining, 0.0f);
    openHouse();
    press("PopupTown/StaffHouse/Body/Staff1");
    EXPECT_EQ(text("Details/Level"), "2") << "the popup shows the new level";
    shot("house-trained");
    press("PopupTown/StaffHouse/Body/Close");
    seconds(0.6f);
    // The level rose while the town was showing, so the store has to pick it up when its own scene
    // is entered.
    press("CommonObject/Btn_Shop");
    settle("Store");
    auto staff = Object::find("UI Root/PanelStaff")->get<EmployeeScript>();
    EXPECT_EQ(staff->figures[0]->pictures, "Store/Staff/sakura1/") << "the figure of the second level";
    EXPECT_EQ(store().indexTraining, -1) << "the store drew the new level";
    shot("trained-in-store");
}

TEST_F(StaffHouse, AFullStoreAndAKindTheMissionLacksAreRefusedWithTheirReason) {
    // Staff are hired unless the record says otherwise, so kinds 1, 2 and 4 fill the store. Kind 3
    // has no record, and its page shows the unlock text in place of the button.
    storeRecords({{7, 5, 10}}, {{1}, {2}, {4}});
    start(3, 3000);
    goTo("Town");
    openHouse();
    press("PopupTown/StaffHouse/Body/Staff3");
    EXPECT_EQ(text("Unlock"), " Unlock in level 4!");
    EXPECT_FALSE(Object::find(kButton));
    // Leaves the running mission before its records are replaced. Now kind 4 is the one on offer,
    // with three others already hired.
    goTo("Mission");
    storeRecords({{7, 5, 10}}, {{1}, {2}, {3}, {4, false}});
    start(3, 3000);
    goTo("Town");
    openHouse();
    press("PopupTown/StaffHouse/Body/Staff4");
    EXPECT_EQ(text("BtnHire/Label"), "Hire");
    const int money = CommonObjectScript::dollar;
    press(kButton);
    EXPECT_EQ(message(), "Unable to hire more staff!");
    // A refusal must cost nothing and leave the staff as it was.
    EXPECT_EQ(CommonObjectScript::dollar, money);
    EXPECT_EQ(store().numberOfStaff, 3);
}

TEST(StaffTimerText, WholeHoursLeftInEitherLanguage) {
    const struct {
        float seconds;
        bool vietnamese;
        // The fraction is cut, not rounded: 12.9 gives 12. English uses the singular for 1 alone,
        // so 0.4 reads 0 Hours; the Vietnamese text carries its own word.
        const char* shown;
    } cases[] = {{12.9f, false, "12 Hours"},
                 {1.5f, false, "1 Hour"},
                 {0.4f, false, "0 Hours"},
                 {48.0f, true, "48 giờ"}};
    for (const auto& test : cases)
        EXPECT_EQ(StaffTimerScript::hoursLeft(test.seconds, test.vietnamese), test.shown) << test.seconds;
}

}  // namespace
}  // namespace qm::test
