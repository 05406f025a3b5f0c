// The store scene as the player sees and taps it: full queues stay readable, a tap fixes a member's problem,
// a member's card fires through the confirmation, and the gift box picks the weather gift.

#include "engine/Animator.h"
#include "scenes/store/StoreSceneFixture.h"
#include "store/CustomerScript.h"
#include "store/EmployeeScript.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::test {
namespace {

constexpr int kBread = 7;

// Boxes are x, y, width, height. The comparisons are strict, so boxes that only share an edge do
// not overlap: one from x 0 with width 10 and one from x 10 give 10 < 10, which is false.
bool overlap(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

class StoreScene : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        useDisplay();
    }
    // False for an object that does not exist as well as for one that is switched off, itself or
    // through a parent. A path checked with EXPECT_FALSE therefore has to be spelled right, or the
    // check passes for nothing.
    static bool shown(const std::string& path) {
        auto found = Object::find(path);
        return found && found->activeInHierarchy();
    }
};

TEST_F(StoreScene, ThreeFullQueuesAreReadableWithNoBubbleOverAnotherOrOverAFace) {
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        VariableSystem::language = language;
        FactoryScenesController::SetLaguage();
        storeRecords({{kBread, 0, 20}, {13, 0, 20}, {16, 0, 20}}, {{1}, {2}, {4}});
        start();
        ShopCenterScript& shop = store();
        // Three rows of five places make the fifteen. The later lookups need every place filled,
        // so a refused customer stops the test here; the remainder keeps the argument within 0 to
        // 9.
        for (int customer = 0; customer < 15; ++customer) ASSERT_TRUE(shop.CreateCustomer(customer % 10));
        EXPECT_FALSE(shop.CreateCustomer(0)) << "fifteen places, all taken";
        seconds(CustomerScript::kWalkInSeconds + 0.2f);  // everybody has walked in from the door
        // Every head customer has waited a while: four stars, and nobody angry yet.
        for (auto& row : shop.cusDatas) row[0].timeWait = 14.0f;
        frames(2);
        std::vector<glm::vec4> bubbles, faces, figures;
        for (int row = 0; row < 3; ++row) {
            const std::string bubble = "UI Root/PanelCustomer/PopupService" + std::to_string(row);
            ASSERT_TRUE(shown(bubble));
            bubbles.push_back(rectOf(*Object::find(bubble)));
            // Places are numbered through all rows, five to a row: row 2, place 3 is Place13.
            for (int place = 0; place < 5; ++place) {
                auto body = Object::find("UI Root/PanelCustomer/Place" + std::to_string(row * 5 + place) +
                                         "/Customer/Body");
                ASSERT_TRUE(body) << row << ", " << place;
                const glm::vec4 box = rectOf(*body);
                figures.push_back(box);
                // The face is taken as the top 45 percent of the figure, with y growing downwards:
                // a body 100 high at y 300 has its face from 300 to 345. A bubble may cover the
                // rest of a body.
                faces.push_back({box.x, box.y, box.z, box.w * 0.45f});
            }
        }
        for (const glm::vec4& box : figures) {
            EXPECT_GE(box.x, 0.0f);
            EXPECT_GE(box.y, 60.0f) << "below the HUD's top bar";
            EXPECT_LE(box.x + box.z, 1280.0f);
            EXPECT_LE(box.y + box.w, 720.0f);
        }
        // Starting b at a + 1 compares each pair of bubbles once (0-1, 0-2, 1-2). The faces are
        // those of all fifteen customers, so a bubble must also keep clear of its own row.
        for (std::size_t a = 0; a < bubbles.size(); ++a) {
            for (std::size_t b = a + 1; b < bubbles.size(); ++b)
                EXPECT_FALSE(overlap(bubbles[a], bubbles[b])) << "bubbles " << a << " and " << b;
            for (std::size_t face = 0; face < faces.size(); ++face)
                EXPECT_FALSE(overlap(bubbles[a], faces[face])) << "bubble " << a << " over face " << face;
        }
        const glm::vec4 shelf = rectOf(*Object::find("UI Root/Shelf/Board"));
        for (const char* button : {"Btn_Farm", "Btn_Factory", "Btn_Shop", "Btn_City", "Btn_Task"})
            EXPECT_FALSE(overlap(shelf, rectOf(*Object::find(std::string("CommonObject/") + button))))
                << button;
        shot(std::string("queues-") + language);
        // Leaves the store, so that the next language begins with new records and a scene started
        // afresh.
        goTo("Mission");
    }
}

TEST_F(StoreScene, ATapFixesAProblemAndAMembersCardFiresThroughTheConfirmation) {
    storeRecords({{kBread, 5, 10}}, {{1}, {2}, {3}});
    start();
    ShopCenterScript& shop = store();
    shop.staffDatas[0].statement = "sleep";
    shop.staffDatas[2].statement = "sick";
    // The states above are written straight into the data, so the change flags are set by hand for
    // the two members touched. Member 1 keeps its state, and its tap further down opens the card
    // instead of starting a fix.
    shop.changeStaffs = {true, false, true};
    frames(1);
    press("UI Root/PanelStaff/Employe0/Member/Body");
    EXPECT_EQ(shop.staffDatas[0].statement, "fix_sleep");
    EXPECT_TRUE(shown("UI Root/PanelStaff/Employe0/Member/ItemStaff"));
    EXPECT_FALSE(shown("UI Root/PanelStaff/Employe2/Member/ItemStaff")) << "a badge only while fixing";
    seconds(0.3f);
    shot("problems");
    // With the 0.3 seconds before the picture this makes 3.5 seconds since the tap, by which time
    // the fix must have ended by itself.
    seconds(3.2f);
    EXPECT_EQ(shop.staffDatas[0].statement, "stand");
    EXPECT_FALSE(shown("UI Root/PanelStaff/Employe0/Member/ItemStaff"));

    auto view = Object::find("UI Root/PanelCustomer")->get<CustomerScript>();
    // The queue's data and the drawn figure are filled in separately, and the firing has to clear
    // both. Row 1, place 0 is the Place5 looked up at the end.
    shop.cusDatas[1][0] = Customer(0);
    shop.cusDatas[1][0].indexProduct = 0;
    view->CreateCustomer(1, 0, 0, 0, true);
    const int money = CommonObjectScript::dollar;
    // The order matters: cancelling leaves the member in place, so the same card can be opened a
    // second time and confirmed. After a firing there would be no member left to tap.
    for (const char* answer : {"Btn_Cancel", EmployeeScript::kOk}) {
        SCOPED_TRACE(answer);
        press("UI Root/PanelStaff/Employe1/Member/Body");
        seconds(0.5f);
        ASSERT_TRUE(shown("UI Root/PanelStaff/Employe1/KhungItem"));
        press("UI Root/PanelStaff/Employe1/KhungItem/BtnFire");
        seconds(0.5f);
        EXPECT_TRUE(shown("UI Root/PopupConfirm"));
        // The flag must follow the confirmation: set while it is open and cleared by either
        // answer.
        EXPECT_TRUE(CommonObjectScript::isViewPoppup);
        press(std::string("UI Root/PopupConfirm/") + answer);
        EXPECT_FALSE(shown("UI Root/PopupConfirm"));
        EXPECT_FALSE(CommonObjectScript::isViewPoppup);
    }
    EXPECT_EQ(shop.numberOfStaff, 2);
    // The slot is emptied in place. If the list closed up, index 1 would hold the third member and
    // this would fail.
    EXPECT_TRUE(shop.staffDatas[1].isEmpty());
    EXPECT_FALSE(shop.listStaffsinShop[1]->isHired);
    EXPECT_TRUE(shop.cusDatas[1][0].isEmpty()) << "the fired member's customers leave";
    // Stricter than shown(): the customer object itself must be gone, not just hidden.
    EXPECT_FALSE(Object::find("UI Root/PanelCustomer/Place5/Customer"));
    EXPECT_FALSE(shown("UI Root/PanelStaff/Employe1/Member"));
    EXPECT_EQ(CommonObjectScript::dollar, money) << "without paying";
}

// A member asleep in the store raises the HUD's store-button badge only once the player is in another scene.
TEST_F(StoreScene, ASleepingMemberFlagsTheStoreButtonInTheNextSceneNotBefore) {
    storeRecords({{kBread, 5, 10}}, {{1}});
    start();
    // Looks the button up again on each call, so the second reading comes from the HUD as it is
    // after the scene change.
    const auto badge = [&] {
        auto button = hud().arrayButton.at(static_cast<size_t>(CommonObjectScript::Button::Shop));
        return button->get<Animator>()->state();
    };
    store().staffDatas[0].statement = "sleep";
    store().changeStaffs[0] = true;
    seconds(1.0f);
    EXPECT_NE(badge(), "Active") << "not while the store is shown";
    goTo("Farm");
    seconds(0.5f);
    EXPECT_EQ(badge(), "Active");
}

TEST_F(StoreScene, TheGiftBoxPicksTheWeatherGiftOnlyWhereTheMissionHasThemAndTheHintLeadsToTown) {
    storeRecords({{kBread, 5, 10}}, {{1}}, 0, true);
    start();
    press("UI Root/GiftBox");
    seconds(0.5f);
    ASSERT_TRUE(shown("UI Root/GiftPopup"));
    press("UI Root/GiftPopup/O");
    seconds(0.5f);
    EXPECT_EQ(hud().itemSelected, "O");
    EXPECT_FALSE(shown("UI Root/GiftPopup"));
    goTo("Mission");
    // Compared with the first half, the last argument is now false, which takes the gift box away,
    // and the only member is not hired, which brings up the hint.
    storeRecords({{kBread, 5, 10}}, {{1, false}}, 0, false);
    start();
    EXPECT_FALSE(shown("UI Root/GiftBox"));
    ASSERT_TRUE(shown("UI Root/TxtNotify")) << "nobody hired: the way to the town";
    shot("hire-hint");
    press("UI Root/TxtNotify/Town");
    settle("Town");
}

// A customer on the way from the door to the front row passes behind the rows it walks by, and stands in
// front of them once it is there.
TEST_F(StoreScene, ACustomerWalkingInIsDrawnAtTheRowItIsPassing) {
    storeRecords({{kBread, 0, 20}}, {{1}});
    start();
    auto queues = Object::find("UI Root/PanelCustomer")->get<CustomerScript>();
    ASSERT_TRUE(queues);
    queues->CreateCustomer(1, 0, 3, kBread, false);
    // The last argument decides how a customer arrives: with false the one in row 1 stands at
    // Place5 at once, with true this one walks in from the door to Place10.
    queues->CreateCustomer(2, 0, 4, kBread, true);
    frames(2);
    // A missing body gives -1. With drawn depths of zero or more it cannot pass both comparisons
    // below, since one wants the walker lower than the standing customer and the other wants it
    // higher.
    const auto depthOf = [](int place) {
        auto body = Object::find("UI Root/PanelCustomer/Place" + std::to_string(place) + "/Customer/Body");
        return body ? body->get<UiSprite>()->depth() : -1;
    };
    // Read once and used for both comparisons, because this customer stays where it is while the
    // other walks.
    const int standing = depthOf(5);
    EXPECT_LT(depthOf(10), standing) << "near the door, behind the row in between";
    seconds(CustomerScript::kWalkInSeconds + 0.2f);
    EXPECT_GT(depthOf(10), standing) << "at the front row, before it";
}

}  // namespace
}  // namespace qm::test
