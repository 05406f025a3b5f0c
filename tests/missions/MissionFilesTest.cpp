/*
 * Reads the shipped campaign from the baked assets and holds it to rules that a single file cannot
 * show. The first test walks the missions in ascending order and carries along what has been seen,
 * which kinds of target occurred and how many diamonds a one-star player has left, so the order of
 * the loop matters. Small helpers turn the records currently held by MissionData into sets and
 * sums, and must be called after the read they are meant for. The second test checks the facts
 * that the scripted tutorials rely on in their own missions.
 */
#include "missions/MissionFileTest.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace qm::test {
namespace {

using namespace Assets::Scripts;
using Common::MissionData;
using Town::TownDataMission;

// The loops run from 1 to this number inclusive. The totals checked at the end of the campaign
// test depend on it too.
constexpr int kShippedMissions = 50;
constexpr int kFewestDays = 5;
constexpr int kMostDays = 25;
constexpr int kFreshSaveDiamonds = 8 + 2;  // a new save, and the gift of mission 1's tutorial
// The first mission that may ask for cells or floor slots to be unlocked.
constexpr int kUnlockingAt = 8;
// One past the last mission: the check `mission >= lock` then fails in whichever mission shows the
// thing, so no separate case is needed.
constexpr int kNever = kShippedMissions + 1;

using Thing = std::pair<std::string, int>;  // a new-item type and id

// Things that carry a lock note: the first mission in which they may appear. Notes that name a mission
// beyond the campaign keep the thing locked in all of it.
const std::map<Thing, int> kLockNotes = {
    {{"building", TownDataMission::kStaffHouse}, 2},
    {{"staff", 3}, 4},
    {{"building", TownDataMission::kLuckyWheel}, 7},
    {{"building", TownDataMission::kMarketResearch}, 11},
    {{"research", 10}, 11},  // Specialist
    {{"building", TownDataMission::kTechnology}, 15},
    {{"building", TownDataMission::kAdvertising}, 18},
    {{"medium", 20}, 18},  // flyers
    {{"building", TownDataMission::kSupermarket}, 21},
    {{"staff", 4}, 29},
    {{"research", 11}, 35},  // City survey
    {{"research", 12}, 50},  // field trip
    {{"research", 13}, kNever},
    {{"medium", 21}, kNever},
    {{"medium", 22}, kNever},
    {{"medium", 23}, kNever},
    {{"medium", 24}, kNever},
};

// Everything a mission puts in front of the player, in the words of the new-items list.
std::set<Thing> thingsOf() {
    // A set, because one thing can come from two places: a product may be listed both by the shop
    // and by the supermarket and must count once.
    std::set<Thing> things;
    // A kind of cell that is listed with no open cells and no target is not shown to the player,
    // so it does not count as introduced.
    for (const auto& field : MissionData::farmDataMission->fieldFarms) {
        if (field->startNumber > 0 || field->targetNumber > 0) things.insert({"field", field->idField});
    }
    for (const auto& breed : MissionData::farmDataMission->breedsFarm)
        things.insert({"breed", breed->idBreed});
    for (const auto& machine : MissionData::factoryDataMission->machinedatas)
        things.insert({"machine", machine->iDMachine});
    for (const auto& product : MissionData::shopDataMission->listProducts)
        things.insert({"product", product->idProduct});
    const auto& town = *MissionData::townDataMission;
    for (const int product : town.itemsInShop) things.insert({"product", product});
    for (const auto& staff : town.staffsData) things.insert({"staff", staff->idStaff});
    for (const int building : town.buildingsOpen) things.insert({"building", building});
    // The mission stores a medium by its position, while the new-items list numbers media from
    // kFirstMedium. Position 0, the flyers, becomes the 20 used in the lock notes.
    for (const int medium : town.typesMedia)
        things.insert({"medium", Common::NewItem::kFirstMedium + medium});
    // The same shift for research forms: form 0 is listed as 10, the Specialist, and form 2 as 12,
    // the field trip.
    for (const int form : town.typesResearch) things.insert({"research", 10 + form});
    return things;
}

// The kinds of requirement line the mission's briefing shows, and the highest level any line or start
// level reaches.
std::set<std::string> targetLinesOf() {
    std::set<std::string> lines;
    // The set keeps one entry per kind of line, however many cells, breeds or products ask for it.
    // The texts serve as keys: two kinds with the same text would merge and lower the campaign
    // total.
    const auto add = [&lines](bool set, const char* line) {
        if (set) lines.insert(line);
    };
    const auto& farm = *MissionData::farmDataMission;
    for (const auto& field : farm.fieldFarms) {
        add(field->targetNumber > 0, "open cells");
        // Level 1 is what a record has without a level target, so a target starts at 2. Counts use
        // 0 for "no target" and are compared with 0 instead.
        add(field->targetLevel > 1, "upgrade cells");
    }
    for (const auto& breed : farm.breedsFarm) add(breed->targetNumber > 0, "harvest a breed");
    add(farm.harvestField->targetNumber > 0, "harvest fields");
    add(farm.harvestCage->targetNumber > 0, "harvest animals");
    const auto& factory = *MissionData::factoryDataMission;
    add(factory.positionUnlock->targetPositionUnlock > 0, "unlock slots");
    for (const auto& machine : factory.machinedatas) {
        add(machine->targetLevel > 1, "upgrade machines");
        add(machine->targetNumber > 0, "buy machines");
    }
    add(factory.targetProducts > 0, "produce in all");
    const auto& shop = *MissionData::shopDataMission;
    for (const auto& product : shop.listProducts) {
        add(product->targetProduction > 0, "produce a product");
        add(product->targetSell > 0, "sell a product");
    }
    add(shop.targetSells > 0, "sell in all");
    add(shop.targetItem > 0, "weather gifts");
    add(MissionData::townDataMission->targetTraning->targetNumber > 0, "training");
    add(MissionData::townDataMission->targetNumberLoterry > 0, "lucky wheel");
    add(MissionData::targetCommon->targetCustomerRate > 0, "rating");
    add(MissionData::targetCommon->targetMoney > 0, "money");
    return lines;
}

int topLevelOf() {
    // Starts at 1 so that a mission without any level above the lowest still reports level 1.
    int top = 1;
    for (const auto& field : MissionData::farmDataMission->fieldFarms)
        top = std::max({top, field->startLevel, field->targetLevel});
    for (const auto& machine : MissionData::factoryDataMission->machinedatas)
        top = std::max({top, machine->startLevel, machine->targetLevel});
    for (const auto& staff : MissionData::townDataMission->staffsData) top = std::max(top, staff->startLevel);
    // Training is a target of the town as a whole, not of one staff record, so its level is taken
    // in separately.
    return std::max(top, MissionData::townDataMission->targetTraning->targetLevel);
}

// Diamonds the targets cannot be met without: every cell and floor slot to unlock costs one.
int unlockDiamonds() {
    // The difference is cut off at 0 because a missing target is stored as 0. With 3 cells open
    // and no target, 0 - 3 would otherwise give back three diamonds and hide the price of other
    // unlocks. Going from 3 to 5 cells and from 3 to 4 slots costs 2 + 1 = 3.
    int diamonds = 0;
    for (const auto& field : MissionData::farmDataMission->fieldFarms)
        diamonds += std::max(0, field->targetNumber - field->startNumber);
    const auto& slots = *MissionData::factoryDataMission->positionUnlock;
    return diamonds + std::max(0, slots.targetPositionUnlock - slots.positionUnLockBegin);
}

// Counts the kinds hired at the start, not the kinds that can be hired during the mission.
int hiredStaff() {
    const auto& staff = MissionData::townDataMission->staffsData;
    return static_cast<int>(
        std::count_if(staff.begin(), staff.end(), [](const auto& s) { return s->isHired; }));
}

int givenMachines() {
    // Sums the machines standing on the floor at the start. One kind can give several, so this is
    // not the number of kinds.
    int given = 0;
    for (const auto& machine : MissionData::factoryDataMission->machinedatas) given += machine->startNumber;
    return given;
}

int prePlanted() {
    // Breeds with a start number are ripe when the mission opens and occupy cells, so 0 means the
    // open cells are empty.
    int planted = 0;
    for (const auto& breed : MissionData::farmDataMission->breedsFarm) planted += breed->startNumber;
    return planted;
}

// A level target that the mission offers no way to reach: the technology building is shut, or the
// target is the start level already (the line would be met before the first tap).
template <typename Record>
void expectReachableLevel(const Record& record, bool technology) {
    // A target of 1 or less means no target and skips both checks. Start 2 with target 3 passes if
    // the technology building is open; start 2 with target 2 fails.
    if (record.targetLevel > 1) {
        EXPECT_TRUE(technology);
        EXPECT_GT(record.targetLevel, record.startLevel);
    }
    // Checked without a level target as well, since a record must not start above its own ceiling.
    EXPECT_GE(record.maxLevel, record.startLevel);
}

using MissionFiles = MissionFileTest;

TEST_F(MissionFiles, EveryFileReadsAndKeepsTheCampaignRules) {
    // These four carry over from mission to mission. Setting one of them anew inside the loop
    // would turn a campaign rule into a rule about single files.
    std::set<Thing> seen;
    std::set<std::string> lines;
    std::set<int> levels;
    int diamonds = kFreshSaveDiamonds;
    for (int mission = 1; mission <= kShippedMissions; ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        // A failed read ends the whole test: the records would still be those of the mission
        // before, and later missions would be judged by an incomplete history.
        ASSERT_EQ(MissionData::READ_XML(mission), MissionData::ReadResult::Read);
        const auto& target = *MissionData::targetCommon;
        EXPECT_GE(target.maxTime, kFewestDays);
        EXPECT_LE(target.maxTime, kMostDays);
        EXPECT_GT(target.startMoney, 0);
        EXPECT_FALSE(MissionData::tip_en.empty());
        EXPECT_FALSE(MissionData::tip_vi.empty());
        EXPECT_NE(MissionData::tip_en, MissionData::tip_vi);

        const auto& star = *MissionData::starMission;
        // Meeting the money target alone must not already earn the second star.
        EXPECT_GT(star.twoStar, target.targetMoney);
        EXPECT_GT(star.threeStar, star.twoStar);
        EXPECT_GT(star.reward[0], 0);
        // Together with the check above, sorted rewards mean that more stars never pay less and
        // that no reward is zero.
        EXPECT_TRUE(std::is_sorted(star.reward.begin(), star.reward.end()));

        const std::set<Thing> things = thingsOf();
        for (const Thing& thing : things) {
            const auto lock = kLockNotes.find(thing);
            // Things without a note may appear from mission 1 on.
            if (lock != kLockNotes.end()) {
                EXPECT_GE(mission, lock->second) << thing.first << " " << thing.second;
            }
        }
        const auto& slots = *MissionData::factoryDataMission->positionUnlock;
        // Read once per mission, because both the cells and the machines need this building for
        // their upgrades.
        const bool technology = MissionData::townDataMission->isOpen(TownDataMission::kTechnology);
        for (const auto& field : MissionData::farmDataMission->fieldFarms) {
            expectReachableLevel(*field, technology);
            if (field->targetNumber > 0) {
                // A target that the start already meets would be ticked off before the player does
                // anything.
                EXPECT_GT(field->targetNumber, field->startNumber);
                EXPECT_GE(mission, kUnlockingAt);
            }
        }
        for (const auto& machine : MissionData::factoryDataMission->machinedatas)
            expectReachableLevel(*machine, technology);
        if (slots.targetPositionUnlock > 0) {
            EXPECT_GT(slots.targetPositionUnlock, slots.positionUnLockBegin);
            EXPECT_GE(mission, kUnlockingAt);
        }
        EXPECT_LE(hiredStaff(), TownDataMission::kStaffSlots);
        // The sum over the machine kinds has to fit on the slots open at the start, since every
        // given machine stands on one.
        EXPECT_LE(givenMachines(), slots.positionUnLockBegin);

        // A player who wins with one star can always pay the unlocks the next targets ask for.
        diamonds -= unlockDiamonds();
        // Checked before the mission's own reward is added, because that reward comes only after
        // its targets are met.
        EXPECT_GE(diamonds, 0);
        // Takes the one-star reward, the smallest. With 10 diamonds, unlocks for 3 and a reward of
        // 2, the next mission starts with 9.
        diamonds += star.reward[0];

        // The new-items list names exactly what this mission shows for the first time.
        std::set<Thing> fresh;
        for (const Thing& thing : things) {
            // insert() reports true only for a thing that no earlier mission has shown, so one
            // call both tests and records it.
            if (seen.insert(thing).second) fresh.insert(thing);
        }
        std::set<Thing> listed;
        for (const auto& item : MissionData::itemsInNew)
            EXPECT_TRUE(listed.insert({item.type, item.id}).second);
        // Works in both directions: a new thing missing from the list fails, and so does a listed
        // thing that is old or not in the mission. Repeated entries are caught by the insert
        // above.
        EXPECT_EQ(listed, fresh);

        const std::set<std::string> mine = targetLinesOf();
        lines.insert(mine.begin(), mine.end());
        // One value per mission, its highest level. The check after the loop therefore asks that
        // some mission tops out at each of the four levels and that none goes beyond 4.
        levels.insert(topLevelOf());
    }
    // Over the campaign every breed, machine, product, staff kind, level and kind of target is used.
    constexpr int kBreeds = 9, kMachines = 4, kProducts = 16, kStaffKinds = 4, kCellKinds = 3;
    // Counts different things of one type over the campaign, since `seen` holds each of them once.
    const auto count = [&seen](const char* type) {
        return std::count_if(seen.begin(), seen.end(), [type](const Thing& t) { return t.first == type; });
    };
    EXPECT_EQ(count("breed"), kBreeds);
    EXPECT_EQ(count("machine"), kMachines);
    // The reader accepts product ids from 7 to 22, which makes 16, so equality here means that no
    // product goes unused.
    EXPECT_EQ(count("product"), kProducts);
    EXPECT_EQ(count("staff"), kStaffKinds);
    EXPECT_EQ(count("field"), kCellKinds);
    // Building ids start at 0 and kTechnology is the last of them, hence the one added.
    EXPECT_EQ(count("building"), TownDataMission::kTechnology + 1);
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4}));
    constexpr std::size_t kTargetLineKinds = 17;
    // Matches the number of different texts in targetLinesOf. A kind of line added there has to
    // raise this total and be used by a mission.
    EXPECT_EQ(lines.size(), kTargetLineKinds);
    EXPECT_TRUE(errors().empty());
}

// What the first tutorials take for granted about their missions' files.
TEST_F(MissionFiles, TutorialMissionsFitTheirTutorials) {
    using Common::TargetCommon;
    // A read replaces the records, so the checks after it speak of this mission up to the next
    // READ_XML. Blocks must not be reordered without their reads.
    ASSERT_EQ(MissionData::READ_XML(1), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kFarmScene);
    EXPECT_GE(MissionData::farmDataMission->startCells(Farm::FieldFarm::kFields), 1);    // cell 0 open
    EXPECT_EQ(prePlanted(), 0);                                                          // and empty
    EXPECT_GE(MissionData::factoryDataMission->positionUnlock->positionUnLockBegin, 2);  // slot 5 open
    // With all six slots open there would be no locked one left to show.
    EXPECT_LT(MissionData::factoryDataMission->positionUnlock->positionUnLockBegin, 6);  // some locked
    EXPECT_EQ(givenMachines(), 0);                                                       // slot 5 free
    EXPECT_EQ(MissionData::factoryDataMission->machinedatas.size(), 1u);
    // One harvest, one machine and one product meet every target.
    EXPECT_EQ(MissionData::targetCommon->targetMoney, 0);
    EXPECT_EQ(MissionData::targetCommon->targetCustomerRate, 0);
    EXPECT_EQ(MissionData::shopDataMission->targetSells, 0);
    // A target of 1 is met by the tutorial's single harvest, and 0 means that the breed has no
    // target. The machine and product limits below work the same way.
    for (const auto& breed : MissionData::farmDataMission->breedsFarm) EXPECT_LE(breed->targetNumber, 1);
    for (const auto& machine : MissionData::factoryDataMission->machinedatas)
        EXPECT_LE(machine->targetNumber, 1);
    for (const auto& product : MissionData::shopDataMission->listProducts) {
        EXPECT_EQ(product->targetSell, 0);
        EXPECT_LE(product->targetProduction, 1);
    }

    ASSERT_EQ(MissionData::READ_XML(2), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kStoreScene);
    EXPECT_EQ(hiredStaff(), 0);
    EXPECT_TRUE(MissionData::townDataMission->isOpen(TownDataMission::kStaffHouse));
    // Refers into the record of mission 2, which the next read replaces, so it must not be used
    // beyond that point. The same holds for the other references taken in this test.
    const auto& products = MissionData::shopDataMission->listProducts;
    EXPECT_TRUE(
        std::any_of(products.begin(), products.end(), [](const auto& p) { return p->startNumber > 0; }));

    ASSERT_EQ(MissionData::READ_XML(3), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kFarmScene);
    EXPECT_GE(MissionData::farmDataMission->startCells(Farm::FieldFarm::kCages), 1);  // cell 12
    const auto& breeds = MissionData::farmDataMission->breedsFarm;
    // An open cage is of use only if the mission also offers a breed that lives in one, so the
    // kind is worked out from the breed's id.
    EXPECT_TRUE(std::any_of(breeds.begin(), breeds.end(), [](const auto& b) {
        return Farm::BreedFarm::cellKindOf(b->idBreed) == Farm::FieldFarm::kCages;
    }));

    ASSERT_EQ(MissionData::READ_XML(4), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kStoreScene);
    EXPECT_EQ(hiredStaff(), 2);
    EXPECT_GE(givenMachines(), 1);
    // Guards the access to the first entry below. Breeds keep the order of the file, so moving
    // entries about in the file can break the check on the first one.
    ASSERT_FALSE(MissionData::farmDataMission->breedsFarm.empty());
    // Ids up to kLastCrop are crops, so the first breed listed is something that is planted and
    // not an animal.
    EXPECT_LE(MissionData::farmDataMission->breedsFarm[0]->idBreed, Farm::BreedFarm::kLastCrop);
    EXPECT_EQ(prePlanted(), 0);  // cell 0 empty for the planting step

    ASSERT_EQ(MissionData::READ_XML(6), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kStoreScene);
    EXPECT_EQ(hiredStaff(), 3);

    ASSERT_EQ(MissionData::READ_XML(7), MissionData::ReadResult::Read);
    EXPECT_TRUE(MissionData::townDataMission->isOpen(TownDataMission::kLuckyWheel));
    EXPECT_GT(MissionData::townDataMission->targetNumberLoterry,
              1);  // the tutorial's free spin is not enough

    ASSERT_EQ(MissionData::READ_XML(8), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kFarmScene);
    constexpr int kFieldCell = 8;
    constexpr int kLastOpenSlotsWithSlot2Locked = 4;
    // Equality and not a minimum: cells count from 0, so with 8 open the cells 0 to 7 are usable
    // and cell 8 is the first locked one. Opening one more at the start would take away the cell
    // to unlock.
    EXPECT_EQ(MissionData::farmDataMission->startCells(Farm::FieldFarm::kFields), kFieldCell);
    // Also exact: one more slot open at the start and slot 2 would no longer be locked.
    EXPECT_EQ(MissionData::factoryDataMission->positionUnlock->positionUnLockBegin,
              kLastOpenSlotsWithSlot2Locked);

    ASSERT_EQ(MissionData::READ_XML(9), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kStoreScene);
    EXPECT_TRUE(MissionData::shopDataMission->isUsingItem);
    EXPECT_GT(MissionData::shopDataMission->targetItem, 1);  // more than the tutorial's one gift
    EXPECT_GE(hiredStaff(), 1);

    ASSERT_EQ(MissionData::READ_XML(13), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kFactoryScene);
    EXPECT_GE(givenMachines(), 1);

    // The town tutorials start on the farm and need their building open.
    const std::pair<int, int> townTutorials[] = {
        {11, TownDataMission::kMarketResearch}, {15, TownDataMission::kTechnology},
        {18, TownDataMission::kAdvertising},    {21, TownDataMission::kSupermarket},
        {26, TownDataMission::kStaffHouse},     {50, TownDataMission::kMarketResearch}};
    for (const auto& [mission, building] : townTutorials) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        ASSERT_EQ(MissionData::READ_XML(mission), MissionData::ReadResult::Read);
        EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kFarmScene);
        EXPECT_TRUE(MissionData::townDataMission->isOpen(building));
    }
    // The loop above ended on mission 50, so the missions looked at more closely have to be read
    // again.
    ASSERT_EQ(MissionData::READ_XML(11), MissionData::ReadResult::Read);
    // The whole list is compared: the Specialist must be the one form on offer, not merely among
    // them.
    EXPECT_EQ(MissionData::townDataMission->typesResearch, std::vector<int>{0});  // the Specialist
    ASSERT_EQ(MissionData::READ_XML(15), MissionData::ReadResult::Read);
    // at() throws on an empty list, where an index would read past the end.
    const auto& fields = *MissionData::farmDataMission->fieldFarms.at(0);  // listed first, upgradable
    EXPECT_EQ(fields.idField, Farm::FieldFarm::kFields);
    EXPECT_GT(fields.maxLevel, fields.startLevel);
    ASSERT_EQ(MissionData::READ_XML(18), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::townDataMission->typesMedia, std::vector<int>{0});  // flyers
    ASSERT_EQ(MissionData::READ_XML(21), MissionData::ReadResult::Read);
    EXPECT_FALSE(MissionData::townDataMission->itemsInShop.empty());
    ASSERT_EQ(MissionData::READ_XML(26), MissionData::ReadResult::Read);
    const auto& staff = MissionData::townDataMission->staffsData;
    // Both conditions must hold for the same person: somebody already hired who still has a level
    // to gain.
    EXPECT_TRUE(std::any_of(staff.begin(), staff.end(),
                            [](const auto& s) { return s->isHired && s->maxLevel > s->startLevel; }));
    EXPECT_GT(MissionData::townDataMission->targetTraning->targetNumber, 1);  // the tutorial trains one

    ASSERT_EQ(MissionData::READ_XML(38), MissionData::ReadResult::Read);
    EXPECT_EQ(MissionData::targetCommon->startScene, TargetCommon::kFarmScene);
    ASSERT_FALSE(MissionData::farmDataMission->breedsFarm.empty());
    EXPECT_LE(MissionData::farmDataMission->breedsFarm[0]->idBreed, Farm::BreedFarm::kLastCrop);
    EXPECT_GE(MissionData::farmDataMission->startCells(Farm::FieldFarm::kFields), 1);  // cell 0 for it

    ASSERT_EQ(MissionData::READ_XML(50), MissionData::ReadResult::Read);
    const auto& forms = MissionData::townDataMission->typesResearch;
    // Form 2 is the 12 of the lock notes, which allow it from mission 50 on. Other forms may stand
    // beside it, so it is searched for instead of compared with the whole list.
    EXPECT_NE(std::find(forms.begin(), forms.end(), 2), forms.end());  // the field trip
    EXPECT_FALSE(MissionData::townDataMission->itemsInShop.empty());
    // Covers every read in this test: none of these missions may log even a complaint that still
    // lets the file through.
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace qm::test
