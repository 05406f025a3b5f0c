/*
 * Fills the briefing's requirement panel from the records in MissionData and the saved result in
 * DataCache. ShowDialog puts in the saved stars and score, while setData writes the star
 * thresholds, the requirement lines and the fixed texts. Each line maker walks one group of
 * records and, for a target that is set, calls addLine and then a setter on the line it returns.
 * The two calls belong together, because addLine leaves its choice of target in the shared
 * record's typeShow. Lines pile up in tableRequire until Hide empties it.
 */
#include "missions/DialogMissionMid.h"

#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "missions/BriefingText.h"
#include "missions/MissionData.h"
#include "shell/DString.h"
#include "shell/DataCache.h"
#include "shell/DialogMotion.h"
#include "shell/VariableSystem.h"
#include "ui/Grid.h"
#include "ui/ScrollView.h"

using Assets::Scripts::Common::MissionData;

namespace {

// The names fit fields and machines. Elsewhere the two values only tell two targets of one record
// apart: in storeLines a product's production target takes kLevel and its sales target kCount.
constexpr std::int32_t kCount = 1;  // typeShow: the count pair
constexpr std::int32_t kLevel = 0;  // typeShow: the level pair

std::string T(std::string_view key) {
    return BriefingText::of(key);
}

}  // namespace

void DialogMissionMid::awake() {
    findParts();
}

// Runs its lookups once, from whichever of awake, ShowDialog or setData comes first. The flag goes
// up before the search, so a part that was absent then is not looked for again.
void DialogMissionMid::findParts() {
    if (found_) return;
    found_ = true;
    star1 = object().child("Star1");
    star2 = object().child("Star2");
    star3 = object().child("Star3");
    // The table hangs either directly under the panel or inside its List; the direct child wins.
    auto table = object().child("TableRequire");
    if (!table) table = object().child("List/TableRequire");
    if (table) tableRequire = table->get<qm::Grid>();
}

void DialogMissionMid::ShowDialog(CallBackShowDialog) {
    findParts();
    const std::int32_t mission = VariableSystem::mission;
    // Missions count from 1 and the cache from 0, so mission 1 reads entry 0. Mission 0, or one
    // past the end of the cache, shows no stars and a score of 0.
    const bool saved =
        mission >= 1 && mission <= static_cast<std::int32_t>(DataCache::dataMissionCache.size());
    const std::int32_t stars = saved ? DataCache::dataMissionCache[mission - 1].Star : 0;
    const std::int64_t score = saved ? DataCache::dataMissionCache[mission - 1].Score : 0;
    const qm::Handle<qm::Object> images[kStars] = {star1, star2, star3};
    // Sets each star both ways, so a star left on by an earlier opening goes out. With 2 saved
    // stars, positions 0 and 1 light up and position 2 does not.
    for (std::int32_t at = 0; at < kStars; ++at)
        if (images[at]) images[at]->setActive(stars > at);
    DialogMotion::open(objectHandle(), {}, kOpenSeconds);
    BriefingText::set(objectHandle(), "Score/Label", std::to_string(score));
    BriefingText::set(objectHandle(), "LbStar1", T("All_target"));
}

void DialogMissionMid::HideDialog(CallBackHideDialog) {
    throw NotImplemented("DialogMissionMid::HideDialog");
}

// Adds to the lines already in the table and removes none, so Hide has to come between two
// missions. The order of the five line makers is the order on screen.
void DialogMissionMid::setData(std::int32_t level) {
    findParts();
    if (const auto& stars = MissionData::starMission) {
        BriefingText::set(objectHandle(), "LbStar2", DString::ConvertString(stars->twoStar));
        BriefingText::set(objectHandle(), "LbStar3", DString::ConvertString(stars->threeStar));
    }
    farmLines();
    factoryLines();
    storeLines();
    townLines();
    commonLines();
    // Has to follow commonLines, which raises a negative maxTime to 0 in the shared record; the
    // Day text reads that same field.
    ChangeLanguage(level);
    layOut();
}

// Writes typeShow into the record itself, not into the line. A field with targetNumber 5 and
// targetLevel 2 gets two lines from one record, first with typeShow 1, then with 0, so each line's
// setter must run before the next addLine on that record.
qm::Handle<::ItemRequireMission> DialogMissionMid::addLine(const ItemRequireMission::Record& record,
                                                           std::int32_t typeShow) {
    record->typeShow = typeShow;
    // Without the leading colons, ItemRequireMission is the member string that holds the
    // template's name; with them it is the component class.
    auto line = qm::Templates::instantiate(ItemRequireMission, tableRequire->objectHandle());
    line->setName("Line" + std::to_string(tableRequire->object().children().size()));
    return line->get<::ItemRequireMission>();
}

void DialogMissionMid::farmLines() {
    const auto& farm = MissionData::farmDataMission;
    if (!farm) return;
    for (const auto& field : farm->fieldFarms) {
        if (field->targetNumber > 0) addLine(field, kCount)->SetDataField(field);
        // A level target counts from 2 upwards, while for a number target 1 is enough: targetLevel
        // 1 makes no line.
        if (field->targetLevel > 1) addLine(field, kLevel)->SetDataField(field);
    }
    for (const auto& breed : farm->breedsFarm)
        if (breed->targetNumber > 0) addLine(breed, kCount)->SetDataBreed(breed);
    if (farm->harvestField->targetNumber > 0)
        addLine(farm->harvestField, kCount)
            ->SetDataBreedComon(farm->harvestField, ::ItemRequireMission::kFields);
    if (farm->harvestCage->targetNumber > 0)
        addLine(farm->harvestCage, kCount)
            ->SetDataBreedComon(farm->harvestCage, ::ItemRequireMission::kBarns);
}

void DialogMissionMid::factoryLines() {
    const auto& factory = MissionData::factoryDataMission;
    if (!factory) return;
    if (factory->positionUnlock->targetPositionUnlock > 0)
        addLine(factory->positionUnlock, kCount)->SetDataMarchineUnlockPosition(factory->positionUnlock);
    for (const auto& machine : factory->machinedatas) {
        // Level comes before count here, the reverse of the fields, so a machine with both targets
        // is left with typeShow at kCount.
        if (machine->targetLevel > 1) addLine(machine, kLevel)->SetDataMarchine(machine);
        if (machine->targetNumber > 0) addLine(machine, kCount)->SetDataMarchine(machine);
    }
}

// Walks the products twice, so that all production lines stand above all sales lines, with the
// factory's product total between them. That total is listed here and not in factoryLines.
void DialogMissionMid::storeLines() {
    const auto& shop = MissionData::shopDataMission;
    const auto& factory = MissionData::factoryDataMission;
    if (shop)
        for (const auto& product : shop->listProducts)
            if (product->targetProduction > 0) addLine(product, kLevel)->SetDataProduct(product);
    if (factory && factory->targetProducts > 0)
        addLine(factory, kCount)->SetDataProductComon(factory, ::ItemRequireMission::kFactoryProducts);
    // The check waits until here because the factory total above needs no shop record.
    if (!shop) return;
    for (const auto& product : shop->listProducts)
        if (product->targetSell > 0) addLine(product, kCount)->SetDataProduct(product);
    if (shop->targetSells > 0) addLine(shop, kCount)->SetDataProductComon(shop, ::ItemRequireMission::kSales);
    if (shop->targetItem > 0)
        addLine(shop, kLevel)->SetDataProductComon(shop, ::ItemRequireMission::kWeatherGiftSales);
}

// Training has a record of its own inside the town's, while the lottery target sits on the town
// record itself, so each addLine marks a different record.
void DialogMissionMid::townLines() {
    const auto& town = MissionData::townDataMission;
    if (!town) return;
    if (town->targetTraning->targetNumber > 0)
        addLine(town->targetTraning, kLevel)
            ->SetTownData(town->targetTraning, ::ItemRequireMission::kTraining);
    if (town->targetNumberLoterry > 0)
        addLine(town, kCount)->SetTownData(town, ::ItemRequireMission::kLuckyWheel);
}

void DialogMissionMid::commonLines() {
    const auto& common = MissionData::targetCommon;
    if (!common) return;
    // A negative length is played as none.
    if (common->maxTime < 0) common->maxTime = 0;
    if (common->targetCustomerRate > 0) addLine(common, kLevel)->SetDataTargetMission(common);
    if (common->targetMoney > 0) addLine(common, kCount)->SetDataTargetMission(common);
}

void DialogMissionMid::ChangeLanguage(std::int32_t level) {
    const auto self = objectHandle();
    BriefingText::set(self, "BackGround/Logo/name", T("MISSION") + " " + std::to_string(level));
    if (const auto& common = MissionData::targetCommon) {
        BriefingText::set(self, "Day", BriefingText::counted(common->maxTime, "Days"));
        BriefingText::set(self, "Money", DString::ConvertString(common->startMoney) + " $");
    }
    BriefingText::set(self, "BackGround/lbTimeLimit", T("Time_limit"));
    BriefingText::set(self, "BackGround/lbMoney", T("Fund"));
    BriefingText::set(self, "BackGround/lbRequired", T("Require"));
    BriefingText::set(self, "Score", T("Your_Score") + ": ");
    BriefingText::set(self, "Start/Label", T("START"));
}

// The grid places the lines first, so that the scroll view, looked up on the table's parent,
// resets against the finished layout.
void DialogMissionMid::layOut() {
    if (!tableRequire) return;
    tableRequire->reposition();
    if (auto list = tableRequire->object().parent())
        if (auto scroll = list->get<qm::ScrollView>()) scroll->resetPosition();
}

void DialogMissionMid::Hide() {
    if (!tableRequire) return;
    // Walks a copy, because setParent changes the child list being read. Detaching first takes the
    // line out of the table at once, whenever destroy takes effect.
    for (auto line : std::vector(tableRequire->object().children())) {
        line->setParent({});
        line->destroy();
    }
}
