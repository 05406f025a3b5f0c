// A mission that runs out of days while its world is busy: a bakery baking, members serving a queue of
// customers. From the judgement on nothing moves: the money, the stocks, the queue, the machine and the clock
// stand still under the result and on the way to the map, and what the result showed and saved is what it
// judged.

#include <array>
#include <string>
#include <vector>

#include "bitmaptext/FontLibrary.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "factory/MachineController.h"
#include "missions/DialogResult.h"
#include "missions/data/FactoryDataMission.h"
#include "missions/data/MachineInData.h"
#include "scenes/store/StoreSceneFixture.h"
#include "shell/DString.h"
#include "shell/DataCache.h"
#include "ui/Label.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;
constexpr int kBread = 7;
constexpr int kWheat = 1;

// Everything of the mission's world that the result could read or store.
struct World {
    std::int32_t dollar = 0;
    std::array<std::int32_t, CommonObjectScript::kProductCount> products{};
    std::array<std::int32_t, CommonObjectScript::kMaterialCount> materials{};
    std::int32_t sold = 0;
    std::int32_t rating = 0;
    std::vector<float> waits;  // each customer's patience left, row by row
    std::size_t queued = 0;
    float baked = 0.0f;
    float hourOfDay = 0.0f;
    float daysLeft = 0.0f;
    std::vector<std::int32_t> achievements;
};

class WorldUnderResult : public StoreSceneFixture {
  protected:
    void SetUp() override {
        StoreSceneFixture::SetUp();
        Tolvan::FontLibrary::use(Runtime::resources(), &Runtime::atlas());
        // The player's state and progress are loaded, so that the result saves them.
        VariableSystem::Start();
        DataCache::GetMissionDataCache();
        DataCache::GetAchievementCacheData();
        // As the briefing's Start leaves it: the first visit sets the factory up for this mission.
        FactoryScenesController::isCreat = false;
        FactoryScenesController::IDCreatMachine.clear();
        FactoryScenesController::listUnlockByPlayer.clear();
        MachineController::machineSelect = {};
    }
    void TearDown() override {
        FactoryScenesController::ListMachineHaved.clear();
        FactoryScenesController::isCreat = false;
        FactoryScenesController::IDCreatMachine.clear();
        MachineController::machineSelect = {};
        Tolvan::FontLibrary::reset();
        StoreSceneFixture::TearDown();
    }
    static Handle<MachineController> bakery() {
        auto found = Object::find("Machine1");
        return found ? found->get<MachineController>() : Handle<MachineController>();
    }
    World world() const {
        World now;
        now.dollar = CommonObjectScript::dollar;
        now.products = CommonObjectScript::arrayProducts;
        now.materials = CommonObjectScript::arrayMaterials;
        now.sold = MissionData::shopDataMission->currentNumber;
        now.rating = hud().currentStar;
        for (const auto& row : store().cusDatas)
            for (const Customer& customer : row)
                if (!customer.isEmpty()) now.waits.push_back(customer.timeWait);
        if (auto machine = bakery())
            now.queued = machine->IDProductQueue.size(), now.baked = machine->timeCount;
        now.hourOfDay = hud().countTimeOneDay;
        now.daysLeft = CommonObjectScript::maxTimeOfMission;
        for (const AchievementCache& group : DataCache::dataAchievementCache)
            now.achievements.push_back(group.Value);
        return now;
    }
    void expectAsJudged(const World& judged) const {
        const World now = world();
        EXPECT_EQ(now.dollar, judged.dollar);
        EXPECT_EQ(now.products, judged.products);
        EXPECT_EQ(now.materials, judged.materials);
        EXPECT_EQ(now.sold, judged.sold);
        EXPECT_EQ(now.rating, judged.rating);
        EXPECT_EQ(now.waits, judged.waits);
        EXPECT_EQ(now.queued, judged.queued);
        EXPECT_EQ(now.baked, judged.baked);
        EXPECT_EQ(now.hourOfDay, judged.hourOfDay);
        EXPECT_EQ(now.daysLeft, judged.daysLeft);
        EXPECT_EQ(now.achievements, judged.achievements);
    }
};

TEST_F(WorldUnderResult, NothingMovesAfterTheJudgementAndTheResultStoresWhatItJudged) {
    Random::seed(3);
    storeRecords({{kBread, 30}}, {{1, true}, {2, true}, {3, true}}, 200);
    auto factory = std::make_shared<Assets::Scripts::Factory::ReadDataMission::FactoryDataMission>();
    factory->machinedatas.push_back(
        std::make_shared<Assets::Scripts::Factory::ReadDataMission::MachineInData>(1));
    factory->positionUnlock->positionUnLockBegin = 3;
    MissionData::factoryDataMission = factory;
    start(2, 3000, 1);
    ASSERT_EQ(Scenes::current(), "Factory");
    CommonObjectScript::material(kWheat) = 40;
    press("ButtonBG/6");
    seconds(1.5f);
    press("ButtonBG/6/buttonView/Back0/Button");
    seconds(1.0f);
    ASSERT_TRUE(bakery()) << "the bakery was bought";

    // Late on the last day the bakery is given bread enough to outlast the day.
    while (hud().countTimeOneDay < CommonObjectScript::kHoursADay - 3.0f && !CommonObjectScript::isEndGame)
        frames(1);
    press("Machine1");
    for (int loaf = 0; loaf < 5; ++loaf) press("Machine1/buttonView/Back0/Button");
    for (int frame = 0; frame < 10 * 60 && !CommonObjectScript::isEndGame; ++frame) frames(1);
    ASSERT_TRUE(CommonObjectScript::isEndGame) << "the days ran out";
    const World judged = world();
    ASSERT_FALSE(judged.waits.empty()) << "customers wait in the store";
    ASSERT_GT(judged.queued, 0u) << "the bakery is still at work";

    seconds(5.0f);  // the result opens and its stars drop in
    auto result = Object::find("DialogResult")->get<DialogResult>();
    {
        SCOPED_TRACE("under the result");
        expectAsJudged(judged);
    }
    EXPECT_EQ(result->bgMain->child("Score/Label")->get<Label>()->text(),
              DString::ConvertString(judged.dollar));
    const MissionDataSave& record = DataCache::missionRecord(VariableSystem::mission);
    EXPECT_EQ(record.Score, judged.dollar);
    EXPECT_EQ(record.Star, result->star);
    const std::string saved = preferences().getText(DataCache::Mission_data_key);
    EXPECT_FALSE(saved.empty());

    // The store and the machine stay still while the result closes and the overlay loads the map.
    press("AudioControl/DialogResult/Main/Ok");
    for (int frame = 0; frame < 600 && Scenes::current() != "Mission"; ++frame) {
        if (frame % 10 == 0 && ShopCenterScript::find()) {
            SCOPED_TRACE("on the way to the map, frame " + std::to_string(frame));
            expectAsJudged(judged);
        }
        frames(1);
    }
    settle("Mission");
    EXPECT_EQ(Time::scale(), 1.0f);
    EXPECT_EQ(CommonObjectScript::dollar, judged.dollar);
    EXPECT_EQ(CommonObjectScript::arrayProducts, judged.products);
    EXPECT_EQ(MissionData::shopDataMission->currentNumber, judged.sold);
    EXPECT_EQ(preferences().getText(DataCache::Mission_data_key), saved);
    std::vector<std::int32_t> achievements;
    for (const AchievementCache& group : DataCache::dataAchievementCache) achievements.push_back(group.Value);
    EXPECT_EQ(achievements, judged.achievements);
}

}  // namespace
}  // namespace qm::test
