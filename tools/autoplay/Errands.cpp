#include "Errands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

#include "Sight.h"
#include "Wants.h"
#include "engine/Lifecycle.h"
#include "engine/Object.h"
#include "factory/ClickBackGround.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "farm/FarmCenterScript.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "missions/data/TownDataMission.h"
#include "shell/VariableSystem.h"
#include "store/ShopCenterScript.h"
#include "store/StaffHouseControllScript.h"
#include "store/StaffTable.h"
#include "town/ContainerItemProductController.h"
#include "town/LotteryController.h"
#include "town/MaketController.h"
#include "town/TechnogyController.h"
#include "town/TownScenesController.h"

namespace qm::autoplay {
namespace {

using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Town::TownDataMission;

constexpr int kUnlockFromMission = 8;  // cells and floor slots open for a diamond from this mission on
constexpr int kFloorSlots = 6;
constexpr int kShelfFromMarket = 4;      // units of a bought product that the shelf is kept at
constexpr int kMoneyBesideGoods = 150;   // dollars kept back from a purchase for seeds
constexpr int kMoneyBesideCourse = 150;  // the same for a staff course or an upgrade

bool buildingOpen(int building) {
    const auto& town = MissionData::townDataMission;
    if (!town) return false;
    const auto& open = town->buildingsOpen;
    return std::find(open.begin(), open.end(), building) != open.end();
}

CommonObjectScript* hud() {
    auto holder = Object::findWithTag(CommonObjectScript::kTag);
    return holder ? holder->get<CommonObjectScript>().get() : nullptr;
}

// A locked cell of a kind whose count target is not met yet, or -1. Only a kind that opened cells at the
// mission's start can be unlocked.
int cellToOpen() {
    const auto& farm = MissionData::farmDataMission;
    FarmCenterScript* sim = farmSimulation();
    if (!farm || !sim || VariableSystem::mission < kUnlockFromMission || VariableSystem::diamond < 1)
        return -1;
    for (const auto& record : farm->fieldFarms) {
        if (!record || record->targetNumber <= record->currentNumber || record->startNumber <= 0) continue;
        for (int cell = 0; cell < FarmCenterScript::kCells; ++cell)
            if (FarmCenterScript::groupOfCell(cell) == record->idField && !sim->isOpenCells[size_t(cell)])
                return cell;
    }
    return -1;
}

ClickBackGround* slot(int id) {
    const Handle<Object> found = Sight::shown(fmt::format("ButtonBG/{}", id));
    return found ? found->get<ClickBackGround>().get() : nullptr;
}

// Whether the floor slots to open number more than those open: the slot target.
bool slotWanted() {
    const auto& factory = MissionData::factoryDataMission;
    if (!factory || !factory->positionUnlock || VariableSystem::mission < kUnlockFromMission ||
        VariableSystem::diamond < 1)
        return false;
    return factory->positionUnlock->targetPositionUnlock > factory->positionUnlock->currentNumber;
}

// The gift that earns the weather bonus today, when the box holds another; empty otherwise.
std::string giftWanted() {
    const auto& shop = MissionData::shopDataMission;
    CommonObjectScript* common = hud();
    ShopCenterScript* store = storeSimulation();
    if (!shop || !shop->isUsingItem || !common || !store || store->numberOfStaff == 0) return {};
    const std::string& weather = common->weatherDay;
    const std::string gift = weather == "nang"    ? "Kem"
                             : weather == "mua"   ? "O"
                             : weather == "tuyet" ? "Gangtay"
                                                  : "";
    return gift == common->itemSelected ? std::string() : gift;
}

// Whether the lucky wheel should be spun: a free spin is always taken, a paid one while the spin target
// is not met and the diamonds pay for it.
bool spinWanted() {
    const auto& town = MissionData::townDataMission;
    if (!town || !buildingOpen(TownDataMission::kLuckyWheel)) return false;
    if (LotteryController::countSpin == 0) return true;
    return town->targetNumberLoterry > town->currentNumber &&
           VariableSystem::diamond >= LotteryController::countSpin;
}

struct Upgrade {
    int id = 0;  // technology id: cell kind 1 to 3, machine type + 3
    int price = 0;
};

// The first level target that the technology building may raise and the dollars pay for.
std::optional<Upgrade> upgradeWanted(const std::set<int>& refused) {
    if (!buildingOpen(TownDataMission::kTechnology) ||
        TownScenesController::townsBusy[size_t(TownScenesController::kTechnogy)])
        return std::nullopt;
    const auto& rows = TownScenesController::ListTechnogyData;
    auto priced = [&](int id, int count, int level) -> std::optional<Upgrade> {
        if (size_t(id - 1) >= rows.size()) return std::nullopt;
        const Technogy& row = rows[size_t(id - 1)];
        if (refused.count(id)) return std::nullopt;
        const int price = TechnogyController::price(count, row.cost, row.deltaCost, level);
        if (price + kMoneyBesideCourse > CommonObjectScript::dollar) return std::nullopt;
        return Upgrade{id, price};
    };
    if (const auto& farm = MissionData::farmDataMission)
        for (const auto& record : farm->fieldFarms)
            if (record && record->targetLevel > record->currentLevel &&
                record->currentLevel < record->maxLevel)
                if (auto upgrade = priced(record->idField, record->currentNumber, record->currentLevel))
                    return upgrade;
    if (const auto& factory = MissionData::factoryDataMission) {
        const auto& owned = FactoryScenesController::ListMachineHaved;
        for (const auto& record : factory->machinedatas) {
            if (!record || record->targetLevel <= record->currentLevel ||
                record->currentLevel >= record->maxLevel)
                continue;
            if (std::find(owned.begin(), owned.end(), record->iDMachine) == owned.end()) continue;
            const int count = int(std::count(owned.begin(), owned.end(), record->iDMachine));
            if (auto upgrade = priced(record->iDMachine + TechnogyController::kFirstMachineId - 1, count,
                                      record->currentLevel))
                return upgrade;
        }
    }
    return std::nullopt;
}

StaffTable& staffTable() {
    static StaffTable table;
    return table;
}

// The hired kind to train next for the training target, or 0: a member below the level asked for, whose
// kind may reach it, while no course runs and the dollars pay for one.
int kindToTrain() {
    const auto& town = MissionData::townDataMission;
    ShopCenterScript* store = storeSimulation();
    if (!town || !town->targetTraning || !store || !buildingOpen(TownDataMission::kStaffHouse)) return 0;
    const auto& target = *town->targetTraning;
    // A course runs while its countdown does (the slot of the last course stays noted after it).
    if (target.targetNumber <= target.currentNumber || store->countTimeTraining > 0.0f) return 0;
    for (const Staff& member : store->staffDatas) {
        if (member.isEmpty() || member.levelStaff >= target.targetLevel) continue;
        const auto& record = store->listStaffsinShop[size_t(member.typeStaff - 1)];
        if (record && record->maxLevel < target.targetLevel) continue;
        StaffTable& table = staffTable();
        if (!table.select(member.typeStaff)) continue;
        if (table.trainingCost(member.levelStaff) + kMoneyBesideCourse > CommonObjectScript::dollar) continue;
        return member.typeStaff;
    }
    return 0;
}

// Whether a product can be made this mission: a machine kind that the mission lists makes it at a level
// that kind may reach.
bool makeable(int product) {
    const auto& factory = MissionData::factoryDataMission;
    const auto info = FactoryScenesController::product(product);
    if (!factory || !info) return false;
    const auto& lists = FactoryScenesController::ListProductAllowedOfMachine;
    for (const auto& record : factory->machinedatas) {
        if (!record || size_t(record->iDMachine - 1) >= lists.size()) continue;
        for (const auto& allowed : lists[size_t(record->iDMachine - 1)])
            if (allowed.iDType == product &&
                info->levelMachineUnlock <= std::max(record->startLevel, record->maxLevel))
                return true;
    }
    return false;
}

bool queued(int id) {
    for (MachineController* machine : machines())
        for (const auto& product : machine->IDProductQueue)
            if (product && product->IDProduct == id) return true;
    return false;
}

// A product that the supermarket offers, the mission sells and cannot make, still wanted, with the shelf
// running low; 0 when none.
int productToBuy() {
    const auto& town = MissionData::townDataMission;
    if (!town || !buildingOpen(TownDataMission::kSupermarket)) return 0;
    for (int id : town->itemsInShop) {
        const auto info = FactoryScenesController::product(id);
        if (!info || productWanted(id) <= 0) continue;
        // A product that can be made is bought only while a row's first customer waits for it, none is on
        // the shelf and none is being made: such a customer holds up the row for a whole day.
        if (makeable(id) && !(CommonObjectScript::product(id) == 0 && queuedFor(id, true) > 0 && !queued(id)))
            continue;
        if (CommonObjectScript::product(id) >= kShelfFromMarket) continue;
        if (info->productionCostMarket + kMoneyBesideGoods > CommonObjectScript::dollar) continue;
        return id;
    }
    return 0;
}

}  // namespace

int Errands::membersForTraining(const ShopCenterScript& store) {
    const auto& town = MissionData::townDataMission;
    if (!town || !town->targetTraning) return 0;
    const auto& target = *town->targetTraning;
    int left = target.targetNumber - target.currentNumber;
    if (left <= 0) return 0;
    int atLevel = 0;
    for (const Staff& member : store.staffDatas)
        if (!member.isEmpty() && member.levelStaff >= target.targetLevel) ++atLevel;
    return std::min(TownDataMission::kStaffSlots, atLevel + left);
}

std::optional<Tutor::Move> Errands::in(const std::string& scene) {
    holding_ = false;
    std::optional<Tutor::Move> move;
    if (scene == "Farm") move = farm();
    if (scene == "Factory") move = factory();
    if (scene == "Store") move = store();
    if (scene == "Town") move = town();
    if (move) ++presses_[scene];
    return move;
}

bool Errands::spent(const std::string& scene) const {
    const auto found = presses_.find(scene);
    return found != presses_.end() && found->second >= kMostPresses;
}

std::optional<Tutor::Move> Errands::farm() {
    if (spent("Farm")) return std::nullopt;
    const bool wanted = cellToOpen() >= 0;
    if (Sight::firstTappable({"PopupConfirmFarm/Main/Ok"}))
        return Tutor::press(wanted ? "PopupConfirmFarm/Main/Ok" : "PopupConfirmFarm/Main/Cancel");
    if (!wanted) return std::nullopt;
    return Tutor::press(fmt::format("PanelPlant/Cells/Cell{}", cellToOpen()));
}

std::optional<Tutor::Move> Errands::factory() {
    if (spent("Factory")) return std::nullopt;
    const bool wanted = slotWanted();
    if (Sight::firstTappable({"PanelComfirmUnlock/Main/Ok"}))
        return Tutor::press(wanted ? "PanelComfirmUnlock/Main/Ok" : "PanelComfirmUnlock/Main/Cancel");
    if (!wanted || !Sight::tappable("Cicle").empty()) return std::nullopt;
    for (int id = kFloorSlots; id >= 1; --id)
        if (ClickBackGround* locked = slot(id); locked && !locked->isUnLock)
            return Tutor::press(fmt::format("ButtonBG/{}", id));
    noLockedSlot_ = true;
    return std::nullopt;
}

std::optional<Tutor::Move> Errands::store() {
    if (spent("Store")) return std::nullopt;
    const std::string gift = giftWanted();
    if (gift.empty()) return std::nullopt;
    if (auto pick = Tutor::press("GiftPopup/" + gift)) return pick;
    return Tutor::press("GiftBox");
}

// The press in the wheel's, the technology's or the supermarket's popup while one is open (`open`).
std::optional<Tutor::Move> Errands::inPopup(bool& open) {
    open = true;
    if (openPopup<LotteryController>()) {
        if (auto award = Tutor::press("PopupLottery/Body/Award")) return award;
        if (LotteryController::isSpinning) return std::nullopt;
        return Tutor::press(spinWanted() ? "PopupLottery/Body/Spin" : "PopupLottery/Body/Close");
    }
    if (auto* technology = openPopup<TechnogyController>()) {
        if (technology->isUpgrade) return std::nullopt;
        const auto upgrade = upgradeWanted(refused_);
        if (!upgrade) return Tutor::press("PopupTechnogy/Body/Close");
        if (technology->iDSelected != upgrade->id) {
            const auto& listed = technology->iDChange;
            const auto at = std::find(listed.begin(), listed.end(), upgrade->id);
            if (at == listed.end()) return Tutor::press("PopupTechnogy/Body/Close");
            return Tutor::press(fmt::format("PopupTechnogy/Body/Icon{}", at - listed.begin()));
        }
        if (technology->buttonUpgrade)
            if (auto press = Tutor::press(technology->buttonUpgrade->path())) return press;
        // The popup offers no upgrade for it (it shows the object at its highest level): not asked again.
        refused_.insert(upgrade->id);
        return Tutor::press("PopupTechnogy/Body/Close");
    }
    if (auto* market = openPopup<MaketController>()) {
        if (const int id = productToBuy())
            for (const auto& tile : market->listContainerItemProduct)
                if (tile && tile->IDProduct == id)
                    if (auto buy = Tutor::press(tile->object().path())) return buy;
        return Tutor::press("PopupSupermarket/Body/Close");
    }
    // Advertising and market research are no errand: their popup, left open by the tutorial that shows
    // them, is closed, or the town's popup would hold the player in the town for the rest of the try.
    for (const char* unused : {"PopupMultimedia/Body/Close", "PopupMaketResearch/Body/Close"})
        if (auto close = Tutor::press(unused)) return close;
    open = false;
    return std::nullopt;
}

std::optional<Tutor::Move> Errands::town() {
    if (spent("Town")) return std::nullopt;
    bool open = false;
    auto move = inPopup(open);
    // A popup whose buttons take no tap is opening or closing: leaving the town before its animation has
    // ended would leave the town's buildings shut for good.
    if (open && !move) holding_ = true;
    if (open) return move;
    if (auto* house = staffHouse()) {
        const int kind = kindToTrain();
        if (kind == 0) {
            // The business hires, or closes the house.
            if (Sight::firstTappable({"StaffHouse/Body/Close"})) return std::nullopt;
            holding_ = true;
            return std::nullopt;
        }
        if (house->index != kind) return Tutor::press(fmt::format("StaffHouse/Body/Staff{}", kind));
        if (house->cost <= CommonObjectScript::dollar) return Tutor::press("StaffHouse/Body/BtnHire");
        return std::nullopt;
    }
    // A result that the town shows when a job has ended.
    if (auto ok = Tutor::press("Body/Ok")) return ok;
    // A popup still closing: leaving the town before it has gone would leave the town's buildings shut.
    if (CommonObjectScript::isViewPoppup && closingWaits_ < kClosingWaits) {
        ++closingWaits_;
        holding_ = true;
        return std::nullopt;
    }
    closingWaits_ = 0;
    if (spinWanted()) return Tutor::press("BGTowns/Towns/Lottery");
    if (upgradeWanted(refused_)) return Tutor::press("BGTowns/Towns/Technology");
    if (kindToTrain() != 0) return Tutor::press("BGTowns/Towns/StaffHouse");
    if (productToBuy() != 0) return Tutor::press("BGTowns/Towns/SuperMarket");
    return std::nullopt;
}

std::optional<Tutor::Move> Errands::elsewhere(const std::string& scene) const {
    if (scene != "Town" && !spent("Town") &&
        (spinWanted() || upgradeWanted(refused_) || kindToTrain() != 0 || productToBuy() != 0))
        return Tutor::press("CommonObject/Btn_City");
    if (scene != "Farm" && !spent("Farm") && cellToOpen() >= 0) return Tutor::press("CommonObject/Btn_Farm");
    if (scene != "Factory" && !spent("Factory") && !noLockedSlot_ && slotWanted() &&
        FactoryScenesController::isCreat)
        return Tutor::press("CommonObject/Btn_Factory");
    if (scene != "Store" && !spent("Store") && !giftWanted().empty())
        return Tutor::press("CommonObject/Btn_Shop");
    return std::nullopt;
}

}  // namespace qm::autoplay
