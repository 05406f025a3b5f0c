// Town jobs started by taps that end while the player is busy on the farm: the farm keeps following the
// finger, and the town shows the results one after the other on the next visit.

#include "scenes/farm/FarmScenes.h"
#include "scenes/town/TownFixture.h"

#include "engine/Input.h"
#include "store/ShopCenterScript.h"
#include "town/MultimediaResultController.h"
#include "town/TownResultPopup.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;

class JobsWhileAway : public TownFixture {
  protected:
    void SetUp() override {
        TownFixture::SetUp();
        scenes::farm::registerFarmScenes();
    }
    void TearDown() override {
        MultimediaResultController::getBonueResearch = {};
        TownFixture::TearDown();
    }
    static int resultsShown() {
        int count = 0;
        for (auto root : Object::roots())
            if (auto result = root->get<TownResultPopup>(); result && result->shown()) ++count;
        return count;
    }
    static glm::vec3 farmCamera() { return Object::find("UI Root/Camera")->localPosition(); }
    // One stroke of the finger over the farm's ground, 120 px sideways.
    void stroke(float direction) {
        const glm::vec2 from{640.0f - 60.0f * direction, 420.0f};
        Input::pointerDown(from);
        frames(1);
        for (int k = 1; k <= 12; ++k) {
            Input::pointerMove(from + glm::vec2(10.0f * direction * static_cast<float>(k), 0.0f));
            frames(1);
        }
        Input::pointerUp(from + glm::vec2(120.0f * direction, 0.0f));
        frames(1);
    }
};

TEST_F(JobsWhileAway, TwoJobsEndingDuringADragDisturbNothingAndShowInTurn) {
    int customers = 0;
    MultimediaResultController::getBonueResearch = [&](int percent) { customers += percent; };
    enterTown({2, 5}, 5000);
    tap("BGTowns/Towns/Technology");
    seconds(0.5f);
    tap("PopupTown/PopupTechnogy/Body/PanelInfor/Upgrade");
    seconds(1.5f);
    tap("BGTowns/Towns/Multimedia");
    seconds(0.5f);
    tap("PopupTown/PopupMultimedia/Body/Apply");
    seconds(1.5f);
    ASSERT_FALSE(CommonObjectScript::isViewPoppup);

    goTo("Farm");
    const auto field = MissionData::farmDataMission->fieldFarms[0];
    float direction = 1.0f;
    int strokes = 0;
    while (field->currentLevel < 2 && strokes < 400) {
        const glm::vec3 before = farmCamera();
        stroke(direction);
        direction = -direction;
        ++strokes;
        ASSERT_GT(std::abs(farmCamera().x - before.x), 50.0f)
            << "the view stopped following at stroke " << strokes;
        ASSERT_FALSE(CommonObjectScript::isViewPoppup) << "stroke " << strokes;
        ASSERT_EQ(resultsShown(), 0) << "a result showed on the farm";
    }
    EXPECT_EQ(field->currentLevel, 2) << "the upgrade ended on the farm";
    EXPECT_GT(customers, 0) << "the campaign ended on the farm";
    EXPECT_EQ(TownScenesController::queuePopup.size(), 2u);

    goTo("Town");
    seconds(0.5f);
    EXPECT_EQ(resultsShown(), 1);
    back();
    seconds(0.8f);
    EXPECT_EQ(resultsShown(), 1) << "then the other one";
    back();
    seconds(0.8f);
    EXPECT_EQ(resultsShown(), 0);
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
    EXPECT_FALSE(TownScenesController::townsBusy[TownScenesController::kTechnogy]);
    EXPECT_FALSE(TownScenesController::townsBusy[TownScenesController::kMultimedia]);
    MultimediaResultController::getBonueResearch = nullptr;
}

// The campaign's result goes to the store: its owed customers grow by the drawn share of the mission's most
// customers (on top of those the store itself still owes).
TEST_F(JobsWhileAway, AnAdvertisingCampaignBringsTheStoreItsCustomers) {
    enterTown({2}, 5000);
    // The store runs from the mission's first scene and knows the mission's most customers.
    const int most = ShopCenterScript::maxCustomer;
    ASSERT_GT(most, 0);
    int drawn = -1;
    int grown = 0;
    MultimediaResultController::getBonueResearch = [&](int percent) {
        drawn = percent;
        const int before = ShopCenterScript::bonusCustomer;
        ShopCenterScript::getBonueResearch(percent);
        grown = ShopCenterScript::bonusCustomer - before;
    };
    tap("BGTowns/Towns/Multimedia");
    seconds(0.5f);
    tap("PopupTown/PopupMultimedia/Body/Apply");
    goTo("Farm");
    seconds(25.0f);
    MultimediaResultController::getBonueResearch = nullptr;
    // The flyer draws 10 to 20 percent.
    EXPECT_GE(drawn, 10);
    EXPECT_LE(drawn, 20);
    EXPECT_EQ(grown, drawn * most / 100);
}

}  // namespace
}  // namespace qm::test
