/*
 * Runs the store of one mission on an object that outlives scene loads, so staff and customers
 * carry on while another scene is shown. awake drops a second copy, onEnable fills the state once
 * from the mission's records, and start adds the limits and products. update then moves arrivals,
 * training and the rows forward each frame. Views reach the store through find and learn of staff
 * changes from changeStaffs. The map scene ends it.
 */
#include "store/ShopCenterScript.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogAchievement.h"
#include "missions/DialogShop.h"
#include "missions/MissionData.h"
#include "missions/data/ProductData.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/StaffData.h"
#include "missions/data/TargetCommon.h"
#include "missions/data/TownDataMission.h"
#include "shell/VariableSystem.h"
#include "store/CustomerScript.h"

using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Store::ProductData;
using Assets::Scripts::Town::StaffData;

namespace {
// The shop item that, once bought, keeps isCanSick false even when the mission allows sickness.
constexpr std::int32_t kTakeCare = 13;
constexpr int kTutorialMission = 2;
constexpr int kSickTutorialMission = 6;
}  // namespace

qm::Handle<ShopCenterScript> ShopCenterScript::find() {
    auto holder = qm::Object::findWithTag(kTag);
    return holder ? holder->get<ShopCenterScript>() : qm::Handle<ShopCenterScript>();
}

void ShopCenterScript::getBonueResearch(std::int32_t percentValue) {
    // Multiplied before the integer division, so small percentages are not lost early: 20 percent
    // of 12 is 240 / 100, which adds 2. Repeated calls add up, each based on maxCustomer alone.
    bonusCustomer += percentValue * maxCustomer / 100;
    isAddCustomer = true;
}

// Grows by one per ten missions and stops at 10: mission 9 gives 5, mission 10 gives 6, and 50 or
// above gives 10.
std::int32_t ShopCenterScript::getNumberCustomer() {
    const int mission = VariableSystem::mission;
    if (mission < 10) return 5;
    if (mission < 20) return 6;
    if (mission < 30) return 7;
    if (mission < 40) return 8;
    if (mission < 50) return 9;
    return 10;
}

void ShopCenterScript::awake() {
    auto all = qm::Object::findAllWithTag(kTag);
    if (!all.empty() && !(all.front() == objectHandle())) {
        // The store of this mission is already running; a copy that came with a later scene gives way.
        duplicate_ = true;
        // The flag set above makes onEnable, start and update return at once, so the copy cannot
        // reset state that the running store also uses, such as arrayProducts.
        object().destroy();
        return;
    }
    object().keepAcrossLoads();
}

// setUp_ keeps a later re-enable from wiping the staff and customers of a running store.
void ShopCenterScript::onEnable() {
    if (duplicate_ || setUp_) return;
    setUp_ = true;
    setUp();
}

void ShopCenterScript::setUp() {
    if (auto hud = qm::Object::find("CommonObject")) common = hud->get<CommonObjectScript>();
    isNeedWarning = false;
    dataElement = StaffTable();
    numberOfStaff = 0;
    for (int kind = 1; kind <= kKinds; ++kind) {
        // Kinds count from 1 and the arrays from 0. Each kind gets a default record first, so the
        // list has no null entry for kinds the mission leaves out.
        listStaffsinShop[kind - 1] = std::make_shared<StaffData>(kind, 1, kMaxLevel, -1, false);
        isOpenStaffs[kind - 1] = false;
    }
    staffDatas.fill(Staff(0));
    changeStaffs.fill(false);
    for (Row& row : cusDatas) row.fill(Customer());
    for (int index = 0; index < kProducts; ++index)
        productDatas[index] = std::make_shared<ProductData>(index + kFirstProduct, -1, true);
    isCanSick = false;
    if (const auto& town = MissionData::townDataMission) {
        // Has to follow the resets above, which would otherwise erase the hired members.
        hireFromMission(*town);
        isCanSick = town->isCanSick && !DialogShop::isBought(kTakeCare);
    }
    isUsingItemWeather = MissionData::shopDataMission && MissionData::shopDataMission->isUsingItem;
}

// Hired members take the counters in the order of the mission's list, without gaps: if kinds 2 and
// 5 are hired, they stand at slots 0 and 1. Null records and kinds outside 1 to kKinds are
// skipped.
void ShopCenterScript::hireFromMission(const Assets::Scripts::Town::TownDataMission& town) {
    bool loggedExtra = false;
    for (const auto& record : town.staffsData) {
        if (!record || record->idStaff < 1 || record->idStaff > kKinds) continue;
        listStaffsinShop[record->idStaff - 1] = record;
        isOpenStaffs[record->idStaff - 1] = true;
        if (!record->isHired) continue;
        if (numberOfStaff >= kRows) {
            // Three counters: the first three hired members work, the others stay at home.
            if (!loggedExtra)
                qm::log::error("store: the mission hires more than {} staff; the first {} work", kRows,
                               kRows);
            loggedExtra = true;
            // Written to the mission's own record, so its hired flags agree with numberOfStaff.
            record->isHired = false;
            continue;
        }
        Staff& member = staffDatas[numberOfStaff];
        member = Staff(record->startLevel);
        member.typeStaff = record->idStaff;
        // The kind is selected before the getValue calls, which are given only a name and a level.
        dataElement.select(record->idStaff);
        member.speed = getValue("speed", record->startLevel);
        member.health = getValue("health", record->startLevel);
        member.mental = getValue("mental", record->startLevel);
        member.percentSick = getValue("percent", record->startLevel);
        ++numberOfStaff;
    }
}

void ShopCenterScript::start() {
    if (duplicate_) return;
    maxCustomer = MissionData::targetCommon ? MissionData::targetCommon->maxCustomer : 0;
    maxTimeOfMission =
        MissionData::targetCommon ? static_cast<float>(MissionData::targetCommon->maxTime) : 0.0f;
    shop_ = MissionData::shopDataMission;
    if (shop_) {
        for (const auto& product : shop_->listProducts) {
            // The range check protects both array accesses below, which use the id less
            // kFirstProduct as index. Products not listed keep the default record from setUp.
            if (!product || product->idProduct < kFirstProduct ||
                product->idProduct >= kFirstProduct + kProducts)
                continue;
            productDatas[product->idProduct - kFirstProduct] = product;
            CommonObjectScript::arrayProducts[product->idProduct - kFirstProduct] = product->startNumber;
        }
    }
    if (!shop_) {
        // A mission without a store record (a scene tried on its own) simply has no store.
        qm::log::info("store: the mission has no store record; no customer will come");
    } else if (shop_->listProducts.empty()) {
        qm::log::error("store: the mission lists no product; no customer will come");
    }
    // Gives each of the three members a different problem for the tutorial, whose steps 2 to 4
    // expect taps on slots 0, 1 and 2. Raising the flags makes the staff panel draw them.
    if (VariableSystem::mission == kSickTutorialMission && CommonObjectScript::isGuide) {
        staffDatas[0].statement = "sick";
        staffDatas[1].statement = "sleep";
        staffDatas[2].statement = "lazy";
        changeStaffs.fill(true);
    }
}

bool ShopCenterScript::storeShown() {
    return qm::Scenes::current() == kStoreScene;
}

// Empty whenever another scene is shown or the panel is missing, so callers must test it; the
// store itself runs on without a view.
qm::Handle<CustomerScript> ShopCenterScript::view() const {
    if (!storeShown()) return {};
    auto panel = qm::Object::find(CustomerScript::kName);
    return panel ? panel->get<CustomerScript>() : qm::Handle<CustomerScript>();
}

void ShopCenterScript::update() {
    if (duplicate_) return;
    const float seconds = qm::Time::delta();
    if (CommonObjectScript::isGuide) {
        // During the tutorial the timers below stand still. Only in this mission does a customer
        // come, to row 0, and only once its head place is empty.
        if (VariableSystem::mission == kTutorialMission && numberOfStaff == 1 && cusDatas[0][0].isEmpty())
            CreateCustomer(0);
    } else if (!CommonObjectScript::isEndGame) {  // after the judgement nobody comes, waits or pays
        owedCustomers(seconds);
        regularArrivals(seconds);
        if (countTimeTraining > 0.0f) {
            countTimeTraining -= seconds;
            // The outer test lets this run once per training: 0.01 s left and a frame of 0.016 s
            // leave -0.006, which the next frame skips.
            if (countTimeTraining <= 0.0f) Upgrade();
        }
        // Row and staff slot share an index, so a counter without a member is not stepped.
        for (int row = 0; row < kRows; ++row)
            if (!staffDatas[row].isEmpty()) stepRow(row, seconds);
    }
    // Comes last because it may destroy this object; it also runs during the tutorial and after
    // the end of the game.
    sceneChecks();
}

void ShopCenterScript::sceneChecks() {
    if (qm::Scenes::current() == kMapScene) {
        bonusCustomer = 0;
        maxCustomer = 0;
        isAddCustomer = false;
        // The object survives scene loads, so it has to remove itself here, or it would still be
        // found when the next store starts.
        object().destroy();
        return;
    }
    // While the store is on screen the request stays pending; it is passed to the HUD once, after
    // the player has gone to another scene.
    if (isNeedWarning && !storeShown()) {
        if (common) common->WarningVisible(CommonObjectScript::Button::Shop);
        isNeedWarning = false;
    }
}
