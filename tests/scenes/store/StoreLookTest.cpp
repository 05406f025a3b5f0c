/*
 * Drives the store by writing straight into its running data, then saves a picture of each stage
 * and checks a few results. enterStore builds the mission's town and shop records and enters the
 * scene; a test then changes queues or staff states, runs some time so that the view follows, and
 * calls shoot. Without an offscreen display shoot does nothing and the checks still run.
 */
#include <filesystem>
#include <iostream>

#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/RenderPass.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "missions/data/ProductData.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/StaffData.h"
#include "missions/data/TownDataMission.h"
#include "platform/Display.h"
#include "scenes/frame/FrameTest.h"
#include "scenes/store/StoreScenes.h"
#include "shell/VariableSystem.h"
#include "store/ShopCenterScript.h"

namespace qm::test {
namespace {

// The store with three hired members and full queues, drawn for real without a display in both languages
// and saved beside the tests' build to be looked at; and the tap that fixes a member's problem.
class StoreLook : public FrameTest {
  protected:
    std::unique_ptr<Display> display;
    void SetUp() override {
        FrameTest::SetUp();
        scenes::store::registerStoreScenes();
        try {
            display = std::make_unique<Display>(DisplayOptions{.offscreen = true});
        } catch (const DisplayError& error) {
            std::cout << "no offscreen display: " << error.what() << "\n";
        }
    }
    void shoot(const std::string& name) {
        if (!display) return;
        RenderPass pass;
        pass.render(*display);
        const auto file = std::filesystem::path(QM_TEST_BIN_DIR) / ("store-" + name + ".png");
        display->readPixels().savePng(file);
        std::cout << "saved " << file.string() << "\n";
    }
    // Kinds 1 up to hired are already in the store: 3 leaves kind 4 on offer, and 0 leaves all
    // four.
    void enterStore(int hired) {
        MissionSetup setup;
        setup.startMoney = 2000;
        setup.days = 10;
        setup.startScene = 3;
        // Comes first because starting a mission replaces its records; the ones built below must
        // be in place before the Store scene is entered.
        startMission(setup);
        using namespace Assets::Scripts;
        auto town = std::make_shared<Town::TownDataMission>();
        for (int kind = 1; kind <= 4; ++kind)
            town->staffsData.push_back(std::make_shared<Town::StaffData>(kind, kind == 2 ? 3 : 1, 4, 2, kind <= hired));
        Common::MissionData::townDataMission = town;
        auto shop = std::make_shared<Store::ShopDataMission>();
        // Sixteen products with list places 0 to 15. The formula spreads the stock over 0 to 12:
        // id 7 gets 49 % 13 = 10, id 8 gets 4, and id 13 gets 0, an empty shelf.
        for (int id = 7; id <= 22; ++id) {
            auto product = std::make_shared<Store::ProductData>(id, id - 7, false);
            product->startNumber = (id * 7) % 13;
            shop->listProducts.push_back(product);
        }
        shop->isUsingItem = true;
        Common::MissionData::shopDataMission = shop;
        goTo("Store");
    }
    // Looked up on each call, since the scene is entered anew for each language and a kept handle
    // would belong to the earlier store.
    static Handle<ShopCenterScript> store() { return ShopCenterScript::find(); }
};

TEST_F(StoreLook, FullQueuesStaffStatesAndTheShelfInBothLanguages) {
    for (const char* language : {VariableSystem::kEnglish, VariableSystem::kVietnamese}) {
        SCOPED_TRACE(language);
        VariableSystem::language = language;
        // The same seed in both rounds, so the pictures of the two languages can be compared.
        Random::seed(11);
        enterStore(3);
        ASSERT_TRUE(store());
        for (int made = 0; made < 15; ++made) EXPECT_TRUE(store()->CreateCustomer(made % 10));
        EXPECT_FALSE(store()->CreateCustomer(-1)) << "three queues of five are full";
        // Gives the customers at the head of two queues different waiting times, so one picture
        // shows more than one stage of waiting.
        store()->cusDatas[1][0].timeWait = 9.0f;
        store()->cusDatas[2][0].timeWait = 3.0f;
        seconds(0.5f);
        shoot(std::string("Queues-") + language);
        store()->staffDatas[0].statement = "sleep";
        store()->staffDatas[1].statement = "lazy";
        store()->staffDatas[2].statement = "sick";
        // Raised for each slot because the states were written from outside, and the panel has to
        // take them up.
        store()->changeStaffs.fill(true);
        seconds(0.3f);
        shoot(std::string("Problems-") + language);
        tap("PanelStaff/StaffSlot0/Member/Body");
        seconds(0.2f);
        EXPECT_EQ(store()->staffDatas[0].statement, "fix_sleep") << "a tap starts the fix";
        shoot(std::string("Fixing-") + language);
        seconds(3.2f);
        // rfind with position 0 tests the start of the text alone, so npos means that no fix is
        // running. The state that follows is left open.
        EXPECT_EQ(store()->staffDatas[0].statement.rfind("fix_", 0), std::string::npos);
        tap("GiftBox");
        seconds(0.3f);
        shoot(std::string("Gifts-") + language);
        tap("GiftPopup/Kem");
        seconds(0.2f);
        auto hud = Object::findWithTag(CommonObjectScript::kTag);
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->get<CommonObjectScript>()->itemSelected, "Kem");
        // Leaves the store so that the next language starts from a fresh entry.
        goTo("Mission");
        seconds(0.2f);
    }
}

TEST_F(StoreLook, NobodyHiredShowsTheHint) {
    enterStore(0);
    seconds(0.3f);
    auto hint = Object::find("TxtNotify");
    EXPECT_TRUE(hint) << "the hint to hire in town shows";
    shoot("Empty");
}

}  // namespace
}  // namespace qm::test
