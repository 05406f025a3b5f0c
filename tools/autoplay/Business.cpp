#include "Business.h"

#include <fmt/format.h>

#include <algorithm>

#include "Sight.h"
#include "Wants.h"
#include "common/GameLink.h"
#include "common/Screen.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "factory/ButtonInPopupController.h"
#include "factory/ClickBackGround.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "farm/FarmCenterScript.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "missions/data/TownDataMission.h"
#include "store/ShopCenterScript.h"
#include "store/Staff.h"
#include "store/StaffHouseControllScript.h"

namespace qm::autoplay {

FarmCenterScript* farmSimulation() {
    auto holder = Object::findWithTag(FarmCenterScript::kTag);
    return holder ? holder->get<FarmCenterScript>().get() : nullptr;
}

int queuedFor(int id, bool headsOnly) {
    ShopCenterScript* store = storeSimulation();
    if (!store) return 0;
    int count = 0;
    for (const auto& row : store->cusDatas)
        for (size_t place = 0; place < row.size() && (!headsOnly || place == 0); ++place)
            if (!row[place].isEmpty() && row[place].indexProduct + CommonObjectScript::kFirstProduct == id)
                ++count;
    return count;
}

int earnings(int type);

namespace {

using Assets::Scripts::Common::MissionData;

constexpr const char* kCells = "PanelPlant/Cells/Cell";
constexpr const char* kMenuEntry = "FrameItem/Body/Item";
constexpr int kMostEntries = 4;
constexpr int kFloorSlots = 6;
constexpr int kPlantingReserve = 150;  // dollars kept back from a machine's price for seeds
constexpr int kHireMoney = 600;        // dollars above which a further counter is worth its hire
constexpr int kShelfForMoreStaff = 6;  // goods waiting on the shelf that call for a further counter
constexpr int kDaysForMoreStaff = 4;   // days left below which a further member does not earn its hire
constexpr int kHireTries = 2;          // presses of the hire button before the popup is left
constexpr int kReportEvery = 40;       // moves between two lines on the business in the log
constexpr int kFactoryLookEvery = 12;  // idle moves elsewhere between two looks at the factory
constexpr int kHeadWaiting = 100;
constexpr int kFruitlessPresses = 3;   // presses of a ring's product that the queue ignored before giving up
constexpr int kPileUpAMachine = 12;    // materials a machine works through in about a day
constexpr int kHarvestFirst = 100000;  // weight of a breed that a harvest target still asks for
constexpr int kFirstAnimalCell = 12;   // cells 0 to 11 are fields, cages and ponds follow      // weight of a
                                       // product that holds up a row of the store

// The customers a listed product may still bring: its requests left, or, once they are spent and the
// customers pick among the listed products at random, its share of the customers still to come.
int demandOf(const Assets::Scripts::Store::ProductData& product) {
    const auto& shop = MissionData::shopDataMission;
    const auto& target = MissionData::targetCommon;
    ShopCenterScript* store = storeSimulation();
    int share = 0;
    if (shop && target && store && !shop->listProducts.empty())
        share = std::max(0, target->maxCustomer - store->arrivals) / int(shop->listProducts.size());
    return std::max({0, int(product.numberRequest), share}) + queuedFor(product.idProduct, false);
}

// Harvests of a breed that its target still asks for.
int harvestsLeft(int breed) {
    int left = 0;
    if (const auto& farm = MissionData::farmDataMission)
        for (const auto& record : farm->breedsFarm)
            if (record->idBreed == breed) left += std::max(0, record->targetNumber - record->currentNumber);
    return left;
}

// Cells where a breed grows now.
int growing(const FarmCenterScript& sim, int breed) {
    int cells = 0;
    for (const Breed& planted : sim.listDatas)
        if (planted.idBreed == breed) ++cells;
    return cells;
}

// Whether the factory makes or will make a product: a machine that stands makes it at its level, or its
// kind is listed and will be bought (a target asks for it, or its goods pay it back). Materials for goods
// that no machine will make only pile up in the storage.
bool reachable(int product) {
    const auto info = FactoryScenesController::product(product);
    const auto& factory = MissionData::factoryDataMission;
    if (!info || !factory) return false;
    const auto& lists = FactoryScenesController::ListProductAllowedOfMachine;
    auto makes = [&](int type) {
        if (size_t(type - 1) >= lists.size()) return false;
        for (const auto& allowed : lists[size_t(type - 1)])
            if (allowed.iDType == product) return true;
        return false;
    };
    for (MachineController* machine : machines())
        if (makes(machine->idMachineType + 1) && machine->levelMachine >= info->levelMachineUnlock)
            return true;
    for (const auto& record : factory->machinedatas) {
        if (!record || !makes(record->iDMachine)) continue;
        if (info->levelMachineUnlock > std::max(record->currentLevel, record->targetLevel)) continue;
        const int type = record->iDMachine;
        if (size_t(type - 1) >= FactoryScenesController::listMachineInfomation.size()) continue;
        const int cost = FactoryScenesController::listMachineInfomation[size_t(type - 1)].machineCost;
        if (record->targetNumber > 0 || record->targetLevel > record->currentLevel || earnings(type) >= cost)
            return true;
    }
    return false;
}

// Whether a machine kind makes a product.
bool makes(int type, int product) {
    const auto& lists = FactoryScenesController::ListProductAllowedOfMachine;
    if (size_t(type - 1) >= lists.size()) return false;
    for (const auto& allowed : lists[size_t(type - 1)])
        if (allowed.iDType == product) return true;
    return false;
}

// What the stock and the cells growing a breed will hold once they are harvested.
int comingOf(int breed) {
    int coming = CommonObjectScript::arrayMaterials[size_t(breed - 1)];
    if (const FarmCenterScript* sim = farmSimulation())
        for (const Breed& planted : sim->listDatas)
            if (planted.idBreed == breed) coming += std::max(1, int(planted.Yield));
    return coming;
}

// How much the mission still wants of a breed: its harvest target left, and the materials that the
// products it must make or sell take, less the stock. Beyond a harvest target, no more than the machines
// that use it work through in about a day: a harvest that waits in the storage earns nothing, and its
// seeds took money that the mission counts.
int wanted(int breed) {
    int want = 0;
    std::set<int> users;  // machine kinds that turn the breed into goods still wanted
    if (const auto& shop = MissionData::shopDataMission) {
        for (const auto& product : shop->listProducts) {
            const auto info = FactoryScenesController::product(product->idProduct);
            if (!info || !reachable(product->idProduct)) continue;
            const int units = std::max(product->targetProduction, product->targetSell) + demandOf(*product);
            const auto& recipe = info->listIDMaterial;
            for (int kind = 0; !recipe.empty() && kind < recipe[0]; ++kind) {
                if (recipe[size_t(1 + 2 * kind)] != breed) continue;
                want += units * recipe[size_t(2 + 2 * kind)];
                for (const auto& record : MissionData::factoryDataMission->machinedatas)
                    if (record && makes(record->iDMachine, product->idProduct))
                        users.insert(record->iDMachine);
            }
        }
    }
    int machinesUsing = 0;
    for (MachineController* machine : machines())
        if (users.count(machine->idMachineType + 1)) ++machinesUsing;
    const int coming = comingOf(breed);
    want -= CommonObjectScript::arrayMaterials[size_t(breed - 1)];
    if (coming >= kPileUpAMachine * std::max(1, machinesUsing)) want = std::min(want, 0);
    return harvestsLeft(breed) + want;
}

// A ripe cell to harvest or a sick one to heal; one that heals already needs nothing.
bool needsTap(const Breed& breed) {
    return breed.isRipe() || (breed.isSick() && breed.status != Breed::kSickFix);
}

// What planting a breed costs now.
int priceOf(int breed, const FarmCenterScript& sim) {
    const auto node = sim.breedNode(breed);
    return node ? Breed::discounted(std::int16_t(node->asInt("price", 0))) : 0;
}

// Whether a cell of `group` (1 fields, 2 cages, 3 ponds) is worth planting: a harvest count of its kind
// is still to come, or one of its breeds is still wanted. Seeds for a crop that only piles up in the
// storage would eat the money that the mission counts.
bool groupWanted(const FarmCenterScript& sim, int group) {
    if (const auto& farm = MissionData::farmDataMission) {
        const auto& harvest = group == 1 ? farm->harvestField : farm->harvestCage;
        if (harvest && harvest->currentNumber < harvest->targetNumber) return true;
    }
    const int counts[3] = {sim.countElementField, sim.countElementCage1, sim.countElementCage2};
    const int offset = group == 1 ? 0 : group == 2 ? counts[0] : counts[0] + counts[1];
    for (int k = 0; k < counts[group - 1]; ++k)
        if (wanted(sim.idBreedsSorted[size_t(offset + k)]) > 0) return true;
    return false;
}

}  // namespace

// The planting menu's entry for a cell of `group`: the breed the mission wants most whose price can be
// paid, the wanted ones taken in turn; -1 when none is wanted or none can be paid.
int Business::breedFor(const FarmCenterScript& sim, int group) const {
    if (!groupWanted(sim, group)) return -1;
    const int counts[3] = {sim.countElementField, sim.countElementCage1, sim.countElementCage2};
    const int offset = group == 1 ? 0 : group == 2 ? counts[0] : counts[0] + counts[1];
    const int n = std::min(counts[group - 1], kMostEntries);
    int best = -1;
    int bestWant = 0;
    for (int k = 0; k < n; ++k) {
        const int id = sim.idBreedsSorted[size_t(offset + k)];
        if (priceOf(id, sim) > CommonObjectScript::dollar) continue;
        const int need = wanted(id);
        if (need <= 0) continue;
        int want = need * 8 - ((planted_ + k) % std::max(1, n)) + 1;
        // A harvest target goes before the materials: each harvested cell counts once, whatever it yields.
        if (harvestsLeft(id) > growing(sim, id)) want += kHarvestFirst;
        if (want > bestWant) best = k, bestWant = want;
    }
    return best;
}

std::optional<Tutor::Move> Business::next() {
    const std::string scene = tools::GameLink::shownScene();
    if (++moves_ % kReportEvery == 0) report();
    // A mission that shows no tutorial of its own still waits for its first look at the factory.
    if (CommonObjectScript::isGuide && scene != "Factory") return Tutor::press("CommonObject/Btn_Factory");
    std::optional<Tutor::Move> move = errands_.in(scene);
    if (errands_.holding()) return std::nullopt;
    if (move) return move;
    if (scene == "Farm") move = farm();
    if (scene == "Factory") move = factory();
    if (scene == "Store") move = store();
    if (scene == "Town") move = town();
    if (move) return move;
    return elsewhere(scene);
}

std::optional<Tutor::Move> Business::farm() {
    FarmCenterScript* sim = farmSimulation();
    if (!sim) return std::nullopt;
    // A planting menu asked for: the entry of the breed the mission wants most, if its price can be paid.
    if (menuCell_ >= 0) {
        const int cell = menuCell_;
        menuCell_ = -1;
        const int best = breedFor(*sim, FarmCenterScript::groupOfCell(cell));
        if (best >= 0 && sim->listDatas[size_t(cell)].isEmpty()) {
            ++planted_;
            if (auto entry = Tutor::pressShown(fmt::format("{}{}", kMenuEntry, best))) return entry;
        }
    }
    const int counts[3] = {sim->countElementField, sim->countElementCage1, sim->countElementCage2};
    for (int cell = 0; cell < FarmCenterScript::kCells; ++cell) {
        if (!sim->isOpenCells[size_t(cell)]) continue;
        const Breed& breed = sim->listDatas[size_t(cell)];
        if (!breed.isEmpty() && needsTap(breed))
            if (auto move = Tutor::press(fmt::format("{}{}", kCells, cell))) return move;
    }
    // Animals grow slowest: their cells are planted first, so that their goods are on the shelf soonest.
    for (int at = 0; at < FarmCenterScript::kCells; ++at) {
        const int cell = (at + kFirstAnimalCell) % FarmCenterScript::kCells;
        if (!sim->isOpenCells[size_t(cell)] || !sim->listDatas[size_t(cell)].isEmpty()) continue;
        if (counts[FarmCenterScript::groupOfCell(cell) - 1] == 0) continue;
        if (breedFor(*sim, FarmCenterScript::groupOfCell(cell)) < 0) continue;
        if (auto move = Tutor::press(fmt::format("{}{}", kCells, cell))) {
            menuCell_ = cell;
            return move;
        }
    }
    return std::nullopt;
}

// The machines standing in the factory, wherever their scene is.
std::vector<MachineController*> machines() {
    // Read once a frame: the players ask many times a move.
    static std::int64_t frame = -1;
    static std::vector<MachineController*> found;
    if (frame == Time::frame()) return found;
    frame = Time::frame();
    found.clear();
    for (const auto& handle : Lifecycle::allObjects()) {
        Object* object = handle.get();
        if (!object || object->destroying()) continue;
        if (auto machine = object->get<MachineController>()) found.push_back(machine.get());
    }
    return found;
}

// The buttons of the ring that is open (a slot's machines or a machine's products), with what each makes.
std::vector<std::pair<ButtonInPopupController*, tools::SeenTappable>> ringButtons() {
    std::vector<std::pair<ButtonInPopupController*, tools::SeenTappable>> found;
    for (const auto& seen : tools::tappables()) {
        if (seen.path.find("buttonView/Back") == std::string::npos || !seen.path.ends_with("/Button"))
            continue;
        for (const Handle<Object>& object : tools::objectsAt(seen.path))
            if (auto button = object->get<ButtonInPopupController>()) found.push_back({button.get(), seen});
    }
    return found;
}

// Whether the stock holds the materials of one more `product`.
bool canMake(const ProductInfomation& product) {
    for (int kind = 0; kind < product.kinds(); ++kind)
        if (CommonObjectScript::material(product.materialId(kind)) < product.quantity(kind)) return false;
    return product.kinds() > 0;
}

// How much the mission still wants of a product: its targets left and the customers' requests, less the
// stock and what the machines already have queued.
int productWanted(int id) {
    int want = 0;
    if (const auto& shop = MissionData::shopDataMission)
        for (const auto& product : shop->listProducts)
            if (product->idProduct == id)
                want += std::max({product->targetProduction - product->currentNumber,
                                  product->targetSell - product->currentNumber, 0}) +
                        demandOf(*product);
    want -= CommonObjectScript::arrayProducts[size_t(id - CommonObjectScript::kFirstProduct)];
    for (MachineController* machine : machines())
        for (const auto& queued : machine->IDProductQueue)
            if (queued && queued->IDProduct == id) --want;
    return want;
}

// The product a machine should make next: the most wanted that it may make and the stock allows.
std::shared_ptr<ProductInfomation> nextProduct(const MachineController& machine, const Refused* refused) {
    std::shared_ptr<ProductInfomation> best;
    int bestWant = 0;
    const auto& lists = FactoryScenesController::ListProductAllowedOfMachine;
    if (size_t(machine.idMachineType) >= lists.size()) return best;
    for (const auto& allowed : lists[size_t(machine.idMachineType)]) {
        auto info = FactoryScenesController::product(allowed.iDType);
        if (!info || info->levelMachineUnlock > machine.levelMachine || !canMake(*info)) continue;
        if (refused && refused->count({&machine, info->IDProduct})) continue;
        int want = productWanted(info->IDProduct);
        // A product that a row's first customer waits for and the shelf lacks goes first.
        if (want > 0 && CommonObjectScript::product(info->IDProduct) == 0)
            want += kHeadWaiting * queuedFor(info->IDProduct, true);
        if (want > bestWant) best = info, bestWant = want;
    }
    return best;
}

std::optional<Tutor::Move> tapMachine(const MachineController& machine) {
    static int told = 0;
    if (told++ == 3)
        log::info("autoplay: machine at {}: {}", machine.object().path(), tools::dumpJson("Factory"));
    const auto at = Sight::pointOf(machine.object());
    if (!at) return std::nullopt;
    // A machine that the factory's view has moved under the HUD's buttons is not reached by a tap.
    for (const auto& seen : tools::tappables())
        if (seen.path.rfind("CommonObject/", 0) == 0 && at->x >= seen.rect.x && at->y >= seen.rect.y &&
            at->x < seen.rect.x + seen.rect.z && at->y < seen.rect.y + seen.rect.w)
            return std::nullopt;
    return Tutor::Move{*at, 1, "tap machine " + machine.object().path()};
}

std::optional<Tutor::Move> Business::factory() {
    // A ring open: the machine or product it was opened for.
    const auto ring = ringButtons();
    const auto standing = machines();
    if (Sight::firstTappable({"PanelComfirm/Main/Ok"})) {
        const bool sell = selling_ != nullptr;
        selling_ = nullptr;
        return Tutor::press(sell ? "PanelComfirm/Main/Ok" : "PanelComfirm/Main/Cancel");
    }
    if (selling_ && std::find(standing.begin(), standing.end(), selling_) == standing.end())
        selling_ = nullptr;
    if (selling_) {
        if (auto sell = Tutor::press("buttonView/Sell")) return sell;
        if (ring.empty()) return tapMachine(*selling_);
        selling_ = nullptr;
    }
    if (!ring.empty()) {
        // A machine's ring stays open after a press: fill its queue while the stock allows.
        if (ringWants_ == 0 && ringMachine_ &&
            std::find(standing.begin(), standing.end(), ringMachine_) != standing.end() &&
            !ringMachine_->isFull()) {
            // A press that did not lengthen the queue: the machine does not take that product.
            const int queued = int(ringMachine_->IDProductQueue.size());
            if (pressedFor_ != 0 && queued <= queuedBefore_ && ++fruitless_ >= kFruitlessPresses)
                refused_.insert({ringMachine_, pressedFor_});
            if (queued > queuedBefore_) fruitless_ = 0;
            pressedFor_ = 0;
            if (auto product = nextProduct(*ringMachine_, &refused_)) ringWants_ = product->IDProduct;
        }
        for (const auto& [button, seen] : ring) {
            if (button->IDbutton == ringWants_) {
                if (ringMachine_)
                    pressedFor_ = ringWants_, queuedBefore_ = int(ringMachine_->IDProductQueue.size());
                ringWants_ = 0;
                return Tutor::Move{seen.middle, 1, "tap " + seen.path};
            }
        }
        pressedFor_ = 0;
        ringWants_ = 0;
        ringMachine_ = nullptr;
        if (auto close = Tutor::press("Cicle")) return close;
        // A ring that stayed open through a tap on another machine covers that machine with its buttons: a
        // tap where its circle stands closes it.
        if (tappedUnderRing_) {
            tappedUnderRing_ = false;
            if (auto close = Tutor::pressShown("Cicle")) return close;
        }
    }
    const bool ringOpen = !ring.empty();
    tappedUnderRing_ = false;
    ringWants_ = 0;
    ringMachine_ = nullptr;
    for (MachineController* machine : standing) {
        if (machine->isFail && !machine->isRePairting) {
            if (auto repair = Sight::firstTappable({"RePair/Button", "RePair"}))
                return Tutor::Move{repair->middle, 1, "tap " + repair->path};
            return tapMachine(*machine);
        }
    }
    for (MachineController* machine : standing) {
        if (machine->isFail || machine->isFull()) continue;
        if (auto product = nextProduct(*machine, &refused_)) {
            ringWants_ = product->IDProduct;
            ringMachine_ = machine;
            tappedUnderRing_ = ringOpen;
            return tapMachine(*machine);
        }
    }
    return buyMachine(standing);
}

// What a new machine of `type` at level 1 would earn in the days left: the goods still wanted that it
// makes, as many as its time allows, at their store price less what their materials cost to grow (about a
// third of the price). A machine bought for goods that nobody asks for only takes the money the mission
// counts.
int earnings(int type) {
    const auto& lists = FactoryScenesController::ListProductAllowedOfMachine;
    if (size_t(type - 1) >= lists.size()) return 0;
    int units = 0;
    int worth = 0;
    float hours = 0.0f;
    for (const auto& allowed : lists[size_t(type - 1)]) {
        auto info = FactoryScenesController::product(allowed.iDType);
        if (!info || info->levelMachineUnlock > 1) continue;
        const int want = productWanted(info->IDProduct);
        if (want <= 0) continue;
        units += want;
        worth += want * info->productionCostShop * 2 / 3;
        hours += float(want) * info->productionTime;
    }
    if (units == 0) return 0;
    const float hoursLeft = CommonObjectScript::maxTimeOfMission * CommonObjectScript::kHoursADay;
    const float share = hours > hoursLeft ? hoursLeft / hours : 1.0f;
    return int(float(worth) * share);
}

// Whether the machines of `type` all stand below the level that the type has reached since, and goods
// still wanted need that level.
bool outgrown(int type, const std::vector<MachineController*>& standing) {
    const auto& factory = MissionData::factoryDataMission;
    const auto& levels = FactoryScenesController::ListQueue;
    if (!factory) return false;
    int level = 0;
    for (size_t i = 0; i < factory->machinedatas.size() && i < levels.size(); ++i)
        if (factory->machinedatas[i]->iDMachine == type) level = levels[i];
    int best = 0;
    bool any = false;
    for (MachineController* machine : standing)
        if (machine->idMachineType + 1 == type) best = std::max(best, machine->levelMachine), any = true;
    if (!any || best >= level) return false;
    const auto& lists = FactoryScenesController::ListProductAllowedOfMachine;
    if (size_t(type - 1) >= lists.size()) return false;
    for (const auto& allowed : lists[size_t(type - 1)]) {
        auto info = FactoryScenesController::product(allowed.iDType);
        if (info && info->levelMachineUnlock > best && info->levelMachineUnlock <= level &&
            productWanted(info->IDProduct) > 0)
            return true;
    }
    return false;
}

// Whether an open floor slot carries no machine.
bool freeSlot() {
    const auto& taken = FactoryScenesController::IDCreatMachine;
    for (int slot = 1; slot <= kFloorSlots; ++slot) {
        if (std::find(taken.begin(), taken.end(), slot) != taken.end()) continue;
        const Handle<Object> place = Sight::shown(fmt::format("ButtonBG/{}", slot));
        if (!place) continue;
        if (auto mark = place->get<ClickBackGround>(); mark && !mark->isUnLock) continue;
        return true;
    }
    return false;
}

// Buys a machine of a kind that the mission lists and the factory lacks, when a slot is free and the price
// leaves money to plant with.
std::optional<Tutor::Move> Business::buyMachine(const std::vector<MachineController*>& standing) {
    const auto& factory = MissionData::factoryDataMission;
    if (!factory) return std::nullopt;
    for (size_t i = 0; i < factory->machinedatas.size(); ++i) {
        const auto& record = factory->machinedatas[i];
        int owned = 0;
        for (MachineController* machine : standing)
            if (machine->idMachineType + 1 == record->iDMachine) ++owned;
        const int type = record->iDMachine;
        // A machine keeps the level it was bought at: goods of an upgraded level need one bought since.
        const bool stale = outgrown(type, standing);
        if (owned >= std::max(1, record->targetNumber) && !stale) continue;
        if (size_t(type - 1) >= FactoryScenesController::listMachineInfomation.size()) continue;
        const int cost = FactoryScenesController::listMachineInfomation[size_t(type - 1)].machineCost;
        // Beyond what a target asks, a machine is bought only when its goods pay it back in the days left;
        // a machine whose level a target asks for is needed to upgrade it.
        const bool asked = owned < record->targetNumber || record->targetLevel > record->currentLevel;
        if (!asked && !stale && earnings(type) < cost) continue;
        if (stale && !freeSlot()) {
            for (MachineController* machine : standing)
                if (machine->idMachineType + 1 == type && !machine->isFail) {
                    selling_ = machine;
                    ringMachine_ = nullptr;
                    return tapMachine(*machine);
                }
        }
        if (CommonObjectScript::dollar < cost + kPlantingReserve) continue;
        for (int slot = kFloorSlots; slot >= 1; --slot) {
            const auto& taken = FactoryScenesController::IDCreatMachine;
            if (std::find(taken.begin(), taken.end(), slot) != taken.end()) continue;
            const Handle<Object> place = Sight::shown(fmt::format("ButtonBG/{}", slot));
            if (place)
                if (auto mark = place->get<ClickBackGround>(); mark && !mark->isUnLock) continue;
            if (auto move = Tutor::press(fmt::format("ButtonBG/{}", slot))) {
                ringWants_ = type;
                return move;
            }
        }
    }
    return std::nullopt;
}

ShopCenterScript* storeSimulation() {
    auto holder = Object::findWithTag(ShopCenterScript::kTag);
    return holder ? holder->get<ShopCenterScript>().get() : nullptr;
}

// A member of staff asleep, lazy or sick, whose problem a tap fixes.
int staffInTrouble() {
    ShopCenterScript* store = storeSimulation();
    if (!store) return -1;
    for (int slot = 0; slot < ShopCenterScript::kRows; ++slot) {
        const Staff& member = store->staffDatas[size_t(slot)];
        if (!member.isEmpty() && member.hasProblem() && !member.isFixing()) return slot;
    }
    return -1;
}

StaffHouseControllScript* staffHouse() {
    return openPopup<StaffHouseControllScript>();
}

// The first staff kind that the mission lists and the store has not hired, or 0.
int kindToHire(const ShopCenterScript& store) {
    for (int kind = 1; kind <= StaffHouseControllScript::kKinds; ++kind)
        if (store.isOpenStaffs[size_t(kind - 1)] && store.slotOf(kind) < 0) return kind;
    return 0;
}

// Whether the store has a counter without a member that the town's staff house may fill. A counter
// without one sells nothing: a row's customers wait until they leave.
bool wantsStaff() {
    ShopCenterScript* store = storeSimulation();
    const auto& town = MissionData::townDataMission;
    if (!store || !town) return false;
    const auto& open = town->buildingsOpen;
    if (std::find(open.begin(), open.end(), 0) == open.end()) return false;
    if (kindToHire(*store) == 0) return false;
    if (store->numberOfStaff == 0) return true;
    if (store->numberOfStaff < Errands::membersForTraining(*store) &&
        CommonObjectScript::dollar >= kHireMoney)
        return true;
    // A further member when goods wait on the shelf, so the counters and not the machines hold up the
    // sales, or when a row's first customer waits for goods the shelf lacks while it holds others: that
    // row sells nothing for a day, and a further counter sells the others to a share of the customers. Only
    // with days enough left to earn the hire back.
    int goods = 0;
    for (int stock : CommonObjectScript::arrayProducts) goods += stock;
    bool blocked = false;
    for (const auto& row : store->cusDatas)
        if (!row[0].isEmpty() && CommonObjectScript::arrayProducts[size_t(row[0].indexProduct)] == 0)
            blocked = true;
    return store->numberOfStaff < StaffHouseControllScript::kMostStaff &&
           (goods >= kShelfForMoreStaff || (blocked && goods > 0)) &&
           CommonObjectScript::maxTimeOfMission >= kDaysForMoreStaff &&
           CommonObjectScript::dollar >= kHireMoney;
}

std::optional<Tutor::Move> Business::store() {
    const int slot = staffInTrouble();
    if (slot < 0) return std::nullopt;
    return Tutor::press(fmt::format("PanelStaff/Employe{}/Member/Body", slot));
}

std::optional<Tutor::Move> Business::town() {
    StaffHouseControllScript* house = staffHouse();
    if (house) {
        ShopCenterScript* store = storeSimulation();
        const int staffBefore = hiredSeen_;
        hiredSeen_ = store ? store->numberOfStaff : 0;
        if (wantsStaff() && hireTries_ < kHireTries && staffBefore == hiredSeen_) {
            const int kind = store ? kindToHire(*store) : 0;
            if (kind > 0 && house->index != kind)
                if (auto tile = Tutor::press(fmt::format("StaffHouse/Body/Staff{}", kind))) return tile;
            if (house->cost <= CommonObjectScript::dollar) {
                ++hireTries_;
                return Tutor::press("StaffHouse/Body/BtnHire");
            }
        }
        hireTries_ = 0;
        return Tutor::press("StaffHouse/Body/Close");
    }
    if (wantsStaff()) return Tutor::press("BGTowns/Towns/StaffHouse");
    return std::nullopt;
}

// A line in the game's log now and then on how the business stands, to tune the missions by.
void Business::report() const {
    ShopCenterScript* store = storeSimulation();
    int goods = 0;
    for (int stock : CommonObjectScript::arrayProducts) goods += stock;
    std::string crops;
    for (int stock : CommonObjectScript::arrayMaterials) crops += fmt::format(" {}", stock);
    std::string floor;
    for (MachineController* machine : machines())
        floor += fmt::format(" [kind {} queue {} fail {} time {:.0f}/{:.0f}]", machine->idMachineType + 1,
                             machine->IDProductQueue.size(), machine->isFail, machine->timeCount,
                             machine->timeProduct);
    log::info("autoplay: business at move {}: {} $, {} goods, crops{}, {} staff, {} arrivals, {} sold;{}",
              moves_, CommonObjectScript::dollar, goods, crops, store ? store->numberOfStaff : -1,
              store ? store->arrivals : -1,
              MissionData::shopDataMission ? MissionData::shopDataMission->currentNumber : -1, floor);
}

bool Business::farmHasWork() const {
    FarmCenterScript* sim = farmSimulation();
    if (!sim) return false;
    const int counts[3] = {sim->countElementField, sim->countElementCage1, sim->countElementCage2};
    for (int cell = 0; cell < FarmCenterScript::kCells; ++cell) {
        if (!sim->isOpenCells[size_t(cell)]) continue;
        const Breed& breed = sim->listDatas[size_t(cell)];
        const int group = FarmCenterScript::groupOfCell(cell);
        if (breed.isEmpty() ? counts[group - 1] > 0 && breedFor(*sim, group) >= 0 : needsTap(breed))
            return true;
    }
    return false;
}

bool Business::factoryHasWork() const {
    const auto standing = machines();
    for (MachineController* machine : standing)
        if ((machine->isFail && !machine->isRePairting) ||
            (!machine->isFull() && nextProduct(*machine, &refused_)))
            return true;
    return false;
}

std::optional<Tutor::Move> Business::elsewhere(const std::string& scene) {
    const auto& factory = MissionData::factoryDataMission;
    if (!factory) return std::nullopt;
    if (auto errand = errands_.elsewhere(scene)) return errand;
    if (scene != "Store" && staffInTrouble() >= 0) return Tutor::press("CommonObject/Btn_Shop");
    if (scene != "Town" && wantsStaff()) return Tutor::press("CommonObject/Btn_City");
    if (!seen_.count(scene)) {
        seen_.insert(scene);
        log::info("autoplay: nothing to do in {} at {} $: {}", scene, CommonObjectScript::dollar,
                  tools::dumpJson(scene));
    }
    // The farm's cells are known once it was looked at; a mission that starts elsewhere has it to see.
    if (scene != "Farm" && (farmHasWork() || !farmSimulation())) return Tutor::press("CommonObject/Btn_Farm");
    if (scene != "Factory" && factoryHasWork()) return Tutor::press("CommonObject/Btn_Factory");
    // The machines are known once the factory was looked at; look again now and then for what the stock
    // lets them make and for a machine to buy.
    if (scene != "Factory" && ++sinceFactory_ > kFactoryLookEvery && !factory->machinedatas.empty()) {
        sinceFactory_ = 0;
        return Tutor::press("CommonObject/Btn_Factory");
    }
    return std::nullopt;
}

}  // namespace qm::autoplay
