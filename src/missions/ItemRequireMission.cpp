/*
 * Turns a mission's targets into sentences for the briefing. Each writer picks text keys from the
 * record's kind and `typeShow`, joins them with the target number and ends in write, which fills
 * the label and hands the same text to the checklist. Kinds outside the key tables fall back to a
 * default word, so a line is written for them as well. What `typeShow` selects differs from writer
 * to writer.
 */
#include "missions/ItemRequireMission.h"

#include "engine/Object.h"
#include "missions/BriefingText.h"
#include "missions/DialogTask.h"
#include "missions/data/FieldFarm.h"
#include "shell/DString.h"
#include "ui/Label.h"

#include <array>

namespace {

// Machine kinds of the factory's records.
constexpr std::int32_t kBarbecue = 2;
constexpr std::int32_t kFruit = 3;
constexpr std::int32_t kDairy = 4;
// The first crop and the first product with a key of their own (kinds below fall to the default).
constexpr std::int32_t kFirstKeyedCrop = 2;
constexpr std::int32_t kFirstKeyedProduct = 8;

// Element kind - 2, for kinds 2 to 9. The strings are lookup keys, so their spelling has to match
// the text table and is not free to be corrected here alone.
constexpr std::array<const char*, 8> kCropKeys{"tomato_field",   "grapes_field", "strawberry_field",
                                               "chicken_thighs", "pock",         "milk_crates",
                                               "fishs",          "shrimph"};
// Element kind - 8, for kinds 8 ("cookie") to 22 ("cheess"). The order carries the meaning, so a
// new key belongs at the end.
constexpr std::array<const char*, 15> kProductKeys{
    "cookie",          "grapes_pie", "strawberry_pie", "shirmp_cake", "fish_roast",
    "chicken_roast",   "Humburger",  "tomato",         "grapes",      "strawberry",
    "strawberry_milk", "fresh_milk", "butter",         "grapes_milk", "cheess"};

std::string T(std::string_view key) {
    return BriefingText::of(key);
}

std::string number(const ItemRequireMission::Record& item) {
    return std::to_string(item->getTarget());
}

// Passes the number along with the key, so the wording for a count is left to BriefingText.
std::string counted(const ItemRequireMission::Record& item, const char* key) {
    return BriefingText::counted(item->getTarget(), key);
}

// A kind that is neither cages nor ponds is worded as fields.
const char* cellKey(std::int32_t kind, bool upgrade) {
    if (kind == Assets::Scripts::Farm::FieldFarm::kCages) return upgrade ? "Upgrade_barns" : "barns";
    if (kind == Assets::Scripts::Farm::FieldFarm::kPonds) return upgrade ? "Upgrade_ponds" : "ponds";
    return upgrade ? "Upgrade_fields" : "fields";
}

// Kinds other than the three named ones are worded as the bakery.
const char* machineKey(std::int32_t kind, bool upgrade) {
    switch (kind) {
        case kBarbecue:
            return upgrade ? "Upgrade_BBQ" : "BBQ_machine";
        case kFruit:
            return upgrade ? "Upgrade_Fruit" : "Fruit_machine";
        case kDairy:
            return upgrade ? "Upgrade_Dairy" : "Dairy_machine";
        default:
            return upgrade ? "Upgrade_bakery" : "Bakery_machine";
    }
}

}  // namespace

// Kind 5 gives index 3, "chicken_thighs". Kind 1 gives -1 and kind 10 gives 8, both outside the
// table, so they become "wheat".
const char* ItemRequireMission::cropKey(std::int32_t kind) {
    const std::int32_t at = kind - kFirstKeyedCrop;
    return at >= 0 && at < static_cast<std::int32_t>(kCropKeys.size()) ? kCropKeys[at] : "wheat";
}

// Kind 14 gives index 6, "Humburger"; kinds 7 and 23 fall outside the table and become "breads".
const char* ItemRequireMission::productKey(std::int32_t kind) {
    const std::int32_t at = kind - kFirstKeyedProduct;
    return at >= 0 && at < static_cast<std::int32_t>(kProductKeys.size()) ? kProductKeys[at] : "breads";
}

// The checklist may not exist yet at this moment; `dialogTask` then stays empty and write tries
// again.
void ItemRequireMission::awake() {
    if (auto checklist = DialogTask::instance()) dialogTask = checklist->objectHandle();
}

void ItemRequireMission::start() {
    if (auto label = object().get<qm::Label>()) label->setDepth(kLabelDepth);
    object().setLocalScale(glm::vec3(1.0f));
}

// The label gets the dash, the checklist's row the bare text. With no checklist to be found, the
// label is still written and no row is added.
void ItemRequireMission::write(const std::string& text, const Record& item) {
    if (auto label = object().get<qm::Label>()) label->setText("- " + text);
    if (!dialogTask) awake();
    if (auto checklist = dialogTask ? dialogTask->get<DialogTask>() : qm::Handle<DialogTask>())
        checklist->AddItemTask(text, item);
}

// A nonzero `typeShow` asks for a number of cells to open, with the count inside the phrase. Zero
// asks for an upgrade, and the number follows the phrase.
void ItemRequireMission::SetDataField(const Record& item) {
    const std::int32_t kind = item->getType();
    if (item->typeShow != 0)
        write(T("Open") + " " + counted(item, cellKey(kind, false)), item);
    else
        write(T(cellKey(kind, true)) + " " + number(item), item);
}

void ItemRequireMission::SetDataBreed(const Record& item) {
    write(T("Harvest") + " " + counted(item, cropKey(item->getType())), item);
}

void ItemRequireMission::SetDataBreedComon(const Record& item, std::int32_t type) {
    write(T("Harvest") + " " + counted(item, type == kBarns ? "barns" : "fields"), item);
}

void ItemRequireMission::SetDataMarchineUnlockPosition(const Record& item) {
    write(T("Unlock") + " " + counted(item, "position_put_machine"), item);
}

// As with fields, `typeShow` 0 means an upgrade; other values mean machines to buy.
void ItemRequireMission::SetDataMarchine(const Record& item) {
    const std::int32_t kind = item->getType();
    if (item->typeShow == 0)
        write(T(machineKey(kind, true)) + " " + number(item), item);
    else
        write(T("Buy") + " " + counted(item, machineKey(kind, false)) + " ", item);
}

// Here `typeShow` 0 means making the product and other values mean selling it.
void ItemRequireMission::SetDataProduct(const Record& item) {
    const std::string verb = T(item->typeShow == 0 ? "Produce" : "Sell");
    write(verb + " " + counted(item, productKey(item->getType())), item);
}

void ItemRequireMission::SetDataProductComon(const Record& item, std::int32_t type) {
    switch (type) {
        case kFactoryProducts:
            return write(T("Produce") + " " + counted(item, "products"), item);
        case kSales:
            return write(T("Sell") + " " + counted(item, "products"), item);
        case kWeatherGiftSales:
            return write(T("Sell") + " " + counted(item, "products_with_weather_gift"), item);
        default:
            // An unknown type still adds a checklist row, with empty text, and the label reads
            // just "- ".
            return write("", item);
    }
}

void ItemRequireMission::SetTownData(const Record& item, std::int32_t type) {
    if (type == kTraining) {
        // The target read from the record depends on `typeShow`: at 0 it is the level, at 1 the
        // number of staff. The level is therefore read first and kept as text. For three staff and
        // level 2 the numbers appear as 3, then 2. The record is left at 1, which is the value the
        // checklist's row takes over.
        item->typeShow = 0;
        const std::string level = number(item);
        item->typeShow = 1;
        write(T("Training") + " " + number(item) + " " + T("staffs_to_level") + " " + level, item);
    } else {
        write(T("Spin_lucky_wheel_in") + " " + counted(item, "times"), item);
    }
}

// `typeShow` 0 words the target as a customer rating in stars, other values as money earned.
void ItemRequireMission::SetDataTargetMission(const Record& item) {
    const std::string target = DString::ConvertString(item->getTarget());
    if (item->typeShow == 0)
        write(T("Customers_rate_is") + " " + target + " " + T("star"), item);
    else
        write(T("Earned") + " " + target + " $", item);
}
