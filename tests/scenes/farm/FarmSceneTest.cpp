/*
 * Plays the farm scene through simulated pointer input and checks what planting, harvesting,
 * digging up, healing, unlocking and speeding up leave in the simulation, the money and the
 * popups. The fixture loads mission 8 before each test, and its helpers turn a cell number into a
 * screen point, tap there and run frames, so the tests act mostly as a player would. Results are
 * read back from the farm simulation, from the planting screen and from static fields for dollars
 * and diamonds. Those statics are shared by the whole program, which is why the fixture sets them
 * anew. Frames must run between an input and its check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/RenderPass.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "farm/CameracontrollerScript.h"
#include "farm/FarmCenterScript.h"
#include "farm/FarmUpgradeImageScript.h"
#include "farm/PlantControlScript.h"
#include "farm/PopupImproveField.h"
#include "frame/CommonObjectScript.h"
#include "frame/PanelChangeDolarController.h"
#include "missions/DialogShop.h"
#include "missions/MissionData.h"
#include "missions/data/FarmDataMission.h"
#include "missions/data/FieldFarm.h"
#include "platform/Display.h"
#include "scenes/farm/FarmScenes.h"
#include "scenes/frame/FrameScenes.h"
#include "shell/GameRuntimeTest.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;

// Half of a 1280 by 720 screen, in px. The place of the farm the camera stands on is drawn at this
// point.
constexpr glm::vec2 kScreenMiddle{640.0f, 360.0f};

// Mission 8 on the farm scene, as the briefing starts it: eight fields and three cages open, wheat, tomato,
// grapes, chicken and cow to plant, and cells that can be unlocked for a diamond.
class FarmScene : public GameRuntimeTest {
  protected:
    void SetUp() override {
        GameRuntimeTest::SetUp();
        DialogShop::ResetBoughtItem();
        // A mission that cannot be read is a fatal failure here, which ends SetUp and keeps the
        // test body from running; TearDown still runs.
        ASSERT_EQ(MissionData::READ_XML(8), MissionData::ReadResult::Read);
        VariableSystem::mission = 8;
        // The new-items popup of the mission would cover the farm; the farm is what these tests look at.
        MissionData::itemsInNew.clear();
        expectError("AudioControl");
        VariableSystem::guidedLevels.assign(50, true);
        // The tests count from this balance: a single charge of one diamond must leave 4, a double
        // one would leave 3.
        VariableSystem::diamond = 5;
        // A display made before the scene, so that its labels are drawn from their first frame.
        try {
            // When no display can be made the pointer stays null and shot() does nothing, so the
            // checks on state still run on a machine without graphics.
            display_ = std::make_unique<Display>(DisplayOptions{.offscreen = true});
        } catch (const DisplayError&) {
        }
        Time::setScale(1.0f);
        scenes::farm::registerFarmScenes();
        scenes::frame::registerFrameScenes();
        Scenes::load("Farm");
        frames(3);
        // Set after the load and its first frames, so that a test starts from these values
        // whatever the load left in them.
        CommonObjectScript::isGuide = false;
        CommonObjectScript::dollar = 2000;
    }
    void TearDown() override {
        // The objects go first, with one more frame run, and only then is the mission data reset:
        // whatever still runs in that frame finds the mission in place.
        for (auto& root : Object::roots()) root->destroy();
        frames(1);
        MissionData::reset();
        Scenes::clear();
        GameRuntimeTest::TearDown();
    }

    FarmCenterScript& farm() { return *FarmCenterScript::find(); }
    PlantControlScript& screen() { return *PlantControlScript::find(); }
    glm::vec3 cameraAt() { return Object::find("UI Root/Camera")->localPosition(); }
    // The screen point of a place of the farm, px from the top left.
    glm::vec2 onScreen(glm::vec2 farmPoint) {
        // The farm's y grows upwards and the screen's downwards, hence the minus. With the camera
        // at (100, 50), the farm point (160, 80) lands on (700, 330). The camera is read at each
        // call, so a point worked out before the view moved is stale.
        const glm::vec3 camera = cameraAt();
        return {kScreenMiddle.x + farmPoint.x - camera.x, kScreenMiddle.y - (farmPoint.y - camera.y)};
    }
    void tap(glm::vec2 screenPoint) {
        // Press and release get frames of their own, and two frames follow the release so that its
        // effect is there when the caller checks.
        Input::pointerDown(screenPoint);
        frames(1);
        Input::pointerUp(screenPoint);
        frames(2);
    }
    void tapCell(int cell) { tap(onScreen(scenes::farm::cellPosition(cell))); }
    void tapEntry(int k) {
        settle(0.5f);  // the menu springs open and the view glides to the group
        auto entry = screen().frameItem->child("Body/Item" + std::to_string(k));
        ASSERT_TRUE(entry);
        // World units are half a screen high, so a factor of 360 gives the px that onScreen
        // expects: 0.5 becomes 180. A missing entry ends only this helper, with the failure
        // recorded; the calling test goes on.
        const glm::vec3 world = entry->position() * 360.0f;
        tap(onScreen(glm::vec2(world)));
    }
    // Counts 60 frames to the second, dropping a fraction: 0.5 runs 30 frames.
    void settle(float seconds) { frames(static_cast<int>(seconds * 60)); }
    // Saves the current picture as farm-<name>.png for a person to look at; nothing compares it.
    void shot(const std::string& name) {
        if (!display_) return;
        RenderPass pass;
        pass.render(*display_);
        const auto file = std::filesystem::path(QM_TEST_BIN_DIR) / ("farm-" + name + ".png");
        display_->readPixels().savePng(file);
        std::cout << "saved " << file.string() << "\n";
    }

    std::unique_ptr<Display> display_;
};

TEST_F(FarmScene, EachCellTakesTheTapAimedAtItsMiddle) {
    for (int cell = 0; cell < FarmCenterScript::kCells; ++cell) {
        // Only asks which object a press would reach, so no cell changes between the rounds. It
        // fails when a neighbour or a part of the HUD covers the middle of a cell.
        auto target = Input::pressTarget(onScreen(scenes::farm::cellPosition(cell)));
        ASSERT_TRUE(target) << "cell " << cell;
        EXPECT_EQ(target->name(), "Cell" + std::to_string(cell)) << target->path();
    }
}

TEST_F(FarmScene, TheHudStaysInPlaceWhileTheViewIsDragged) {
    auto hud = Object::findWithTag(CommonObjectScript::kTag);
    ASSERT_TRUE(hud);
    auto storage = hud->child("FrameObject");
    // Measures from the camera in px. The HUD keeps this value only if it moves along with the
    // camera.
    const auto screenOf = [&](Handle<Object> object) {
        const glm::vec3 world = object->position();
        const glm::vec3 camera = Object::find("UI Root/Camera")->position();
        return glm::vec2(world - camera) * 360.0f;
    };
    const glm::vec2 before = screenOf(hud);
    Input::pointerDown({700, 400});
    frames(1);
    // Twenty small steps, 6 px left and 4 px down each, end at (580, 480), where the release
    // follows. The view needs to follow by more than 50 of the 120 px.
    for (int k = 1; k <= 20; ++k) {
        Input::pointerMove({700.0f - 6.0f * k, 400.0f + 4.0f * k});
        frames(1);
    }
    Input::pointerUp({580, 480});
    frames(2);
    const glm::vec3 camera = cameraAt();
    EXPECT_GT(std::abs(camera.x), 50.0f) << "the view followed the drag";
    EXPECT_NEAR(screenOf(hud).x, before.x, 1.0f);
    EXPECT_NEAR(screenOf(hud).y, before.y, 1.0f);
    EXPECT_EQ(screen().indexPopup, -1) << "a drag is not a tap";
    (void)storage;
}

TEST_F(FarmScene, ACropPlantedBeforeAVisitToTheStoreIsRipeOnReturn) {
    tapCell(0);
    ASSERT_EQ(screen().indexPopup, 0);
    shot("menu-English");
    const int before = CommonObjectScript::dollar;
    tapEntry(0);
    ASSERT_EQ(farm().listDatas[0].idBreed, 1);
    EXPECT_EQ(CommonObjectScript::dollar, before - farm().listDatas[0].price);
    Scenes::load("Store");
    // The farm simulation outlives the scene change: it is found, and its crops go on growing,
    // while the store is loaded. The extra second carries the crop past its full growing time.
    settle(farm().listDatas[0].maxtimeGrowUp + 1.0f);
    Scenes::load("Farm");
    frames(3);
    EXPECT_TRUE(farm().listDatas[0].isRipe());
    // The cell's view must show the ripeness reached while it was away, not just the simulation
    // hold it.
    auto ready = screen().listObjects[0]->child("Ready");
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->activeSelf());
    // On a ripe cell the tap harvests instead of opening a menu: the cell empties and the crop
    // goes to the materials.
    tapCell(0);
    EXPECT_TRUE(farm().listDatas[0].isEmpty());
    EXPECT_GT(CommonObjectScript::arrayMaterials[0], 0);
}

TEST_F(FarmScene, APlantedCellsMenuIsTheShovelThatDigsUpForAThirdOfThePrice) {
    tapCell(2);
    tapEntry(1);
    // Kept now, because digging up empties the cell.
    const int price = farm().listDatas[2].price;
    ASSERT_GT(price, 0);
    tapCell(2);
    ASSERT_EQ(screen().indexPopup, 2);
    settle(0.5f);
    auto shovel = screen().frameItem->child("Body/Item0");
    ASSERT_TRUE(shovel);
    EXPECT_TRUE(shovel->activeInHierarchy());
    EXPECT_FALSE(screen().frameItem->child("Body/Item1")->activeSelf()) << "the shovel is the only entry";
    auto picture = shovel->children().front()->get<UiSprite>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->sprite(), Runtime::sprite(PlantControlScript::kShovel));
    EXPECT_FALSE(shovel->child("Price")->activeSelf());
    const int before = CommonObjectScript::dollar;
    tapEntry(0);
    EXPECT_TRUE(farm().listDatas[2].isEmpty());
    // The refund is 30 percent in whole dollars, rounded down: a price of 55 gives back 16.
    EXPECT_EQ(CommonObjectScript::dollar, before + price * 30 / 100);
}

TEST_F(FarmScene, UnlockingChargesOneDiamondOncePerOpening) {
    // A reference into the mission's own data, so that the check at the end sees the count the
    // unlocking raised.
    auto& record = *MissionData::farmDataMission->fieldFarms[0];
    const int open = record.currentNumber;
    tapCell(11);  // locked; fields opened cells at the start
    auto popup = screen().popupPanel->child(PopupImproveField::kName);
    ASSERT_TRUE(popup->activeSelf());
    settle(0.5f);
    shot("unlock-English");
    auto ok = popup->get<PopupImproveField>();
    // The second click comes before any frame has run, while the popup is still there. It must
    // neither charge again nor open a second cell: 5 diamonds become 4, not 3.
    ok->OK_Click();
    ok->OK_Click();
    settle(0.6f);
    EXPECT_EQ(VariableSystem::diamond, 4);
    EXPECT_EQ(record.currentNumber, open + 1);
    EXPECT_TRUE(farm().isOpenCells[11]);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(CommonObjectScript::isViewPoppup);
}

// What a tap answers short of planting: a pond when no pond opened at the start says it cannot be unlocked;
// a sick cell is healed without its menu; a breed dearer than the dollars opens the exchange for the
// difference and plants nothing.
TEST_F(FarmScene, TapsOnAClosedPondASickCellAndWithTooFewDollars) {
    ASSERT_EQ(farm().fieldFarms[2]->startNumber, 0) << "no pond is open in mission 8";
    // The message is compared with its English text below, so the language must be set before the
    // tap.
    VariableSystem::language = "English";
    tapCell(18);
    auto message = screen().effects->child("textShow");
    ASSERT_TRUE(message);
    bool said = false;
    for (const auto& label : message->getAllInChildren<Label>())
        said = said || label->text() == "Unavailabel to unlock !";
    EXPECT_TRUE(said);
    EXPECT_FALSE(screen().popupPanel->child(PopupImproveField::kName)->activeSelf());
    EXPECT_EQ(VariableSystem::diamond, 5);
    settle(3.0f);

    tapCell(1);
    tapEntry(1);
    ASSERT_FALSE(farm().listDatas[1].isEmpty());
    // The sickness is set by hand, so the test need not wait for one to break out.
    farm().listDatas[1].status = "sick";
    tapCell(1);
    EXPECT_EQ(farm().listDatas[1].status, "sick_fix");
    EXPECT_EQ(screen().indexPopup, -1) << "healing opens no menu";
    settle(1.0f);

    const int planted = CommonObjectScript::dollar;
    ASSERT_GT(planted, 0);
    tapCell(2);
    settle(0.5f);
    auto entry = screen().frameItem->child("Body/Item1/Price/Label");
    ASSERT_TRUE(entry);
    // The price is read off the menu, so the test holds for any price above 30. The dollars are
    // then set 30 short while the menu is open: at a price of 55, 25 are held and the exchange
    // must ask for 30.
    const int price = std::stoi(entry->get<Label>()->text());
    CommonObjectScript::dollar = price - 30;
    tapEntry(1);
    EXPECT_TRUE(farm().listDatas[2].isEmpty());
    EXPECT_EQ(CommonObjectScript::dollar, price - 30);
    auto& hud = *Object::find("CommonObject")->get<CommonObjectScript>();
    ASSERT_TRUE(hud.panelChangeDolar);
    EXPECT_TRUE(hud.panelChangeDolar->object().activeInHierarchy());
    EXPECT_EQ(hud.panelChangeDolar->coinNeed, 30);
}

TEST_F(FarmScene, ASpeedUpIsChargedOnceAndHoldsWhenThePlayerLeaves) {
    tapCell(1);
    tapEntry(1);
    ASSERT_FALSE(farm().listDatas[1].isEmpty());
    tapCell(1);
    ASSERT_EQ(screen().indexPopup, 1);
    settle(0.5f);
    shot("timer-English");
    // Both clicks and the change of scene come without a frame between them, so the speed-up has
    // to finish in the simulation, without the menu that asked for it.
    screen().Faster_Click();
    screen().Faster_Click();
    Scenes::load("Store");
    settle(1.0f);
    EXPECT_EQ(VariableSystem::diamond, 4);
    EXPECT_TRUE(farm().listDatas[1].isRipe());
}

// Stages the states directly and takes pictures of them in each language. This body compares no
// values.
TEST_F(FarmScene, ShowsEveryStateInBothLanguages) {
    settle(0.5f);
    shot("empty");
    auto scenery = Object::find("UI Root/PanelPlant/Scenery")->get<FarmUpgradeImageScript>();
    for (const int level : {7, 16}) {
        scenery->levelUpgrade = level;
        scenery->getGround();
        settle(0.3f);
        shot("scenery-" + std::to_string(level));
    }
    auto& sim = farm();
    // Opened straight in the simulation, which spends no diamonds and needs no popup.
    for (int cell : {12, 13, 14}) sim.isOpenCells[cell] = true;
    sim.isOpenCells[18] = sim.isOpenCells[19] = true;
    // Pairs of cell and breed id; each id from 1 to 9 appears at least once.
    const std::pair<int, int> planted[] = {{0, 1}, {1, 2},  {2, 3},  {3, 1},  {4, 2},  {5, 4},
                                           {6, 3}, {12, 5}, {13, 6}, {14, 7}, {18, 8}, {19, 9}};
    for (const auto& [cell, id] : planted) sim.listDatas[cell] = *sim.makeBreed(cell, id);
    // Stages and sickness come after the planting, since the assignment above replaces the cell's
    // whole record. Cells 14 and 19 stay as planted.
    for (int cell : {0, 1, 2, 12, 18}) sim.listDatas[cell].stage = Breed::kRipe;
    for (int cell : {3, 4, 5}) sim.listDatas[cell].stage = Breed::kHalfGrown;
    sim.listDatas[6].status = Breed::kSick;
    sim.listDatas[13].status = Breed::kSick;
    sim.idNeedUpdate = 0;
    for (const char* language : {"English", "Vietnamese"}) {
        VariableSystem::language = language;
        settle(1.0f);
        shot(std::string("states-") + language);
        tapCell(7);
        settle(0.5f);
        shot(std::string("menu-") + language);
        tapCell(16);
        settle(0.6f);
        shot(std::string("unlock-") + language);
        // Cancelled rather than accepted, so cell 16 is still locked when the second language asks
        // for the same popup.
        screen().popupPanel->child(PopupImproveField::kName)->get<PopupImproveField>()->Cancel_Click();
        settle(0.6f);
        tapCell(3);
        settle(0.5f);
        shot(std::string("timer-") + language);
        screen().BG_Click();
        settle(0.5f);
    }
    SUCCEED();
}

TEST_F(FarmScene, ABreedTableWithoutTheBreedPlantsAndChargesNothing) {
    const auto overlay = userFolder().parent_path() / "farm-table-overlay";
    std::filesystem::create_directories(overlay / "Farm/XMLFile");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the runtime opens the folder.
    std::ofstream(overlay / "Farm/XMLFile/ElementFarm.xml")
        << R"(<ElementFarm><Breed id="2" yield="4-5" timeGrowup="40" price="55"/></ElementFarm>)";
    // Opened again with the overlay folder, whose table holds only breed 2 and is read in place of
    // the one in the assets. The old farm has to be destroyed as well, because it would outlive
    // the load with the table it already read.
    Runtime::close();
    Runtime::open(assets(), overlay, userFolder());
    // A new mission's farm reads the table again.
    FarmCenterScript::find()->object().destroy();
    frames(1);
    Scenes::load("Farm");
    frames(3);
    CommonObjectScript::isGuide = false;
    expectError("ElementFarm");
    tapCell(0);
    const int dollars = CommonObjectScript::dollar;
    tapEntry(0);  // wheat, which the table lacks
    EXPECT_TRUE(farm().listDatas[0].isEmpty());
    EXPECT_EQ(CommonObjectScript::dollar, dollars);
    bool named = false;
    // One and the same message must name both the table and the breed.
    for (const std::string& error : errors())
        named = named || (error.find("ElementFarm") != std::string::npos &&
                          error.find("breed 1") != std::string::npos);
    EXPECT_TRUE(named);
    std::filesystem::remove_all(overlay);
}

}  // namespace
}  // namespace qm::test
