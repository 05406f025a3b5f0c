/*
 * Queues talks with village houses, leaves for the farm while they run, and returns to check the
 * finished frames and the products found. The queue and its results are statics of the panel
 * controllers, which lets them outlast a change of scene.
 */
#include "scenes/town/TownFixture.h"

#include "engine/RenderPass.h"
#include "platform/Display.h"
#include "town/FrameController.h"
#include "town/PanelFrameController.h"
#include "town/PanelHouseController.h"
#include "town/VilageResearchController.h"

#include <filesystem>
#include <iostream>

namespace qm::test {
namespace {

class Village : public TownFixture {
  protected:
    void SetUp() override {
        TownFixture::SetUp();
        // Reset before and after the test, since the village's static state would otherwise leak
        // in either direction.
        VilageResearchController::ResetVilage();
    }
    void TearDown() override {
        VilageResearchController::ResetVilage();
        TownFixture::TearDown();
    }
};

TEST_F(Village, TalksRunInTurnAndFindProductsOfTheSupermarket) {
    enterTown({3});
    goTo("VilageResearch");
    for (const char* house : {"House2", "House0", "House3"}) tap(std::string("Village/PanelHouse/") + house);
    // A house already chosen is not queued twice.
    tap("Village/PanelHouse/House2");
    EXPECT_EQ(PanelHouseController::listIDHouseSelected, (std::vector<int>{2, 0, 3}));
    // Time for one talk but not two; with the 9 s below, 13.3 s covers all three.
    seconds(4.3f);
    EXPECT_EQ(PanelFrameController::iDFinishTalk, (std::vector<int>{2}));
    goTo("Farm");
    seconds(9.0f);
    EXPECT_EQ(PanelFrameController::iDFinishTalk, (std::vector<int>{2, 0, 3}));
    const auto& shop = Assets::Scripts::Common::MissionData::townDataMission->itemsInShop;
    for (const int found : PanelFrameController::iDProductResearch)
        EXPECT_NE(std::find(shop.begin(), shop.end(), found), shop.end()) << found;
    goTo("VilageResearch");
    for (const int house : {2, 0, 3}) {
        auto frame = Object::find("Village/PanelFrame/Frame" + std::to_string(house));
        ASSERT_TRUE(frame) << house;
        EXPECT_TRUE(frame->get<FrameController>()->finished);
    }
    // The picture is an extra: a machine without an offscreen display just logs that and the test
    // goes on.
    try {
        Display display(DisplayOptions{.offscreen = true});
        RenderPass pass;
        pass.render(display);
        const auto file = std::filesystem::path(QM_TEST_BIN_DIR) / "town-Village.png";
        display.readPixels().savePng(file);
        std::cout << "saved " << file.string() << "\n";
    } catch (const DisplayError& error) {
        std::cout << "no offscreen display: " << error.what() << "\n";
    }
    tap("Village/Close");
    settle(PanelHouseController::nameScreenPre.c_str());
}

}  // namespace
}  // namespace qm::test
