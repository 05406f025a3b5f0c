#pragma once
// A mission in play with the real store, town and factory scenes: its store products, its staff kinds (some
// hired), the town's staff house open; taps go through the ordinary input path at the middle of what takes
// the press, whichever camera shows it.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/PressPicker.h"
#include "engine/RenderPass.h"
#include "missions/DialogShop.h"
#include "missions/data/ProductData.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/StaffData.h"
#include "missions/data/TargetCommon.h"
#include "missions/data/TownDataMission.h"
#include "platform/Display.h"
#include "scenes/factory/FactoryScenes.h"
#include "scenes/frame/FrameTest.h"
#include "scenes/store/StoreScenes.h"
#include "scenes/town/TownScenes.h"
#include "store/ShopCenterScript.h"
#include "town/CreatTownScenesController.h"
#include "town/TownScenesController.h"
#include "ui/Widget.h"

namespace qm::test {

struct StoreGoods {
    int id;
    int stock = 0;
    int requests = -1;
};
struct StoreStaff {
    int kind;
    bool hired = true;
    int maxLevel = 4;
};

class StoreSceneFixture : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        scenes::factory::registerFactoryScenes();
        scenes::town::registerTownScenes();
        scenes::store::registerStoreScenes();
        TownScenesController::reset();
        DialogShop::BoughtItem = {};
        CreatTownScenesController::isDenyContinue = false;
        ShopCenterScript::bonusCustomer = 0;
    }
    // An offscreen display, made before the scene so that its labels are drawn from their first frame;
    // without one only the layout is checked.
    void useDisplay() {
        try {
            display_ = std::make_unique<Display>(DisplayOptions{.offscreen = true});
        } catch (const DisplayError&) {
        }
    }
    void shot(const std::string& name) {
        if (!display_) return;
        RenderPass pass;
        pass.render(*display_);
        const auto file = std::filesystem::path(QM_TEST_BIN_DIR) / ("store-" + name + ".png");
        display_->readPixels().savePng(file);
        std::cout << "saved " << file.string() << "\n";
    }
    void TearDown() override {
        display_.reset();
        TownScenesController::reset();
        CommonObjectScript::arrayProducts = {};
        CommonObjectScript::arrayMaterials = {};
        ShopCenterScript::bonusCustomer = 0;
        FrameTest::TearDown();
    }

    // Fills the mission's store and town records; `customers` is the allowance over the mission.
    void storeRecords(std::vector<StoreGoods> goods, std::vector<StoreStaff> staff, int customers = 0,
                      bool weatherGifts = false) {
        using namespace Assets::Scripts;
        auto shop = std::make_shared<Store::ShopDataMission>();
        for (const StoreGoods& row : goods) {
            auto record = std::make_shared<Store::ProductData>(
                row.id, static_cast<int>(shop->listProducts.size()), false);
            record->startNumber = row.stock;
            record->numberRequest = row.requests;
            shop->listProducts.push_back(record);
        }
        shop->isUsingItem = weatherGifts;
        Common::MissionData::shopDataMission = shop;
        auto town = std::make_shared<Town::TownDataMission>();
        town->buildingsOpen = {Town::TownDataMission::kStaffHouse};
        for (const StoreStaff& row : staff)
            town->staffsData.push_back(
                std::make_shared<Town::StaffData>(row.kind, 1, row.maxLevel, 2, row.hired));
        Common::MissionData::townDataMission = town;
        pendingCustomers_ = customers;
    }
    // Starts the mission in `scene` (1 farm, 2 factory, 3 store) with the records above.
    void start(int scene = 3, int money = 3000, int days = 10) {
        MissionSetup setup;
        setup.startMoney = money;
        setup.days = days;
        setup.startScene = scene;
        startWithRecords(setup);
    }
    static ShopCenterScript& store() {
        auto found = ShopCenterScript::find();
        if (!found) throw std::runtime_error("no store");
        return *found;
    }
    static const Camera* cameraFor(int layer) {
        auto cameras = Camera::all();
        for (auto at = cameras.rbegin(); at != cameras.rend(); ++at)
            if ((*at)->isActiveAndEnabled() && (*at)->sees(layer)) return *at;
        return nullptr;
    }
    // The screen rectangle (x, y, width, height; y down) of a widget.
    static glm::vec4 rectOf(const Object& object) {
        auto widget = object.get<Widget>();
        const Camera* camera = cameraFor(object.layer());
        if (!widget || !camera) throw std::runtime_error("no widget or camera for " + object.path());
        return widget->screenRect(camera->view());
    }
    // A tap on the middle of what takes presses at `path`, checked to reach it.
    void press(const std::string& path) {
        auto found = Object::find(path);
        ASSERT_TRUE(found) << path;
        glm::vec2 at{0.0f};
        bool hasCollider = false;
        for (const auto& component : found->components())
            if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->live()) {
                const glm::vec4 box = PressPicker::screenRect(*collider);
                at = {box.x + box.z / 2.0f, box.y + box.w / 2.0f};
                hasCollider = true;
                break;
            }
        ASSERT_TRUE(hasCollider) << path << " takes no press";
        auto taker = Input::pressTarget(at);
        ASSERT_TRUE(taker == found) << path << " is covered by " << (taker ? taker->path() : "nothing");
        Input::pointerDown(at);
        frames(1);
        Input::pointerUp(at);
        frames(1);
    }

  private:
    std::unique_ptr<Display> display_;
    void startWithRecords(const MissionSetup& setup) {
        // startMission replaces every record; put the store's and town's back before the scene is built.
        auto shop = Assets::Scripts::Common::MissionData::shopDataMission;
        auto town = Assets::Scripts::Common::MissionData::townDataMission;
        auto factory = Assets::Scripts::Common::MissionData::factoryDataMission;
        using namespace Assets::Scripts::Common;
        MissionData::reset();
        MissionData::shopDataMission = shop;
        MissionData::townDataMission = town;
        MissionData::factoryDataMission = factory;
        auto target = std::make_shared<TargetCommon>();
        target->startMoney = setup.startMoney;
        target->maxTime = setup.days;
        target->startScene = setup.startScene;
        target->maxCustomer = pendingCustomers_;
        MissionData::targetCommon = target;
        VariableSystem::mission = setup.mission;
        VariableSystem::guidedLevels.assign(setup.mission, true);
        goTo(setup.startScene == 1 ? "Farm" : setup.startScene == 2 ? "Factory" : "Store");
    }
    int pendingCustomers_ = 0;
};

}  // namespace qm::test
