/*
 * Sets up the HUD that lives through a mission's scenes. awake() keeps the first HUD, drops later
 * copies and resets the mission-wide state; start() then binds the display parts, reads the
 * mission's targets and applies the bought power-ups. The isGuide flag decided in awake() steers
 * the farm's tap handling and the diamond gifts, until CompleteGuide() clears it and records the
 * tutorial as done.
 */
#include "frame/CommonObjectScript.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "frame/IconWeatherController.h"
#include "frame/StorageController.h"
#include "frame/WarningTextView.h"
#include "missions/MissionData.h"
#include "missions/MissionPowerUp.h"
#include "shell/AudioControl.h"
#include "shell/VariableSystem.h"
#include "store/ShopCenterScript.h"
#include "town/PanelHouseController.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"

#include <fmt/format.h>

#include <stdexcept>

using Assets::Scripts::Common::MissionData;
using Assets::Scripts::Common::TargetCommon;

namespace {

constexpr const char* kButtonNames[CommonObjectScript::kButtons] = {
    "Btn_City", "Btn_Shop", "Btn_Factory", "Btn_Farm", "Btn_Pause", "Btn_Diamond", "Btn_Task", "Btn_Storage"};
constexpr const char* kSceneButtonNames[6] = {"Btn_Farm", "Btn_Factory", "Btn_Shop",
                                              "Btn_City", "Btn_Store",   "Btn_Result"};
constexpr int kSunnyStartMission = 9;
constexpr int kSundayStartMission = 7;
constexpr int kSunday = 7;
constexpr int kMusicDraw = 1250;
constexpr float kMusicVolume = 0.23f;
constexpr const char* kMaterialPictures = "Factory/Button/Images/Material";
constexpr const char* kProductPictures = "Factory/Button/Images/Product";

// Maps an id to its slot and returns a reference, so callers can change the count in place. With
// first 1 and three counts, id 3 is slot 2 and id 4 throws instead of touching memory outside the
// array.
template <std::size_t N>
std::int32_t& stock(std::array<std::int32_t, N>& counts, int id, int first, const char* kind) {
    if (id < first || id >= first + static_cast<int>(N)) {
        throw std::out_of_range(fmt::format("no {} with id {} (they are {} to {})", kind, id, first,
                                            first + static_cast<int>(N) - 1));
    }
    return counts[id - first];
}

// Each kind's picture twice: its users read entry 2k as the picture and 2k + 1 as the sprite of kind k.
std::vector<qm::SpritePtr> pictures(const char* folder) {
    std::vector<qm::SpritePtr> twice;
    for (const qm::SpritePtr& picture : qm::Runtime::sprites(folder)) {
        twice.push_back(picture);
        twice.push_back(picture);
    }
    return twice;
}

}  // namespace

std::int32_t& CommonObjectScript::material(int id) {
    return stock(arrayMaterials, id, kFirstMaterial, "material");
}

std::int32_t& CommonObjectScript::product(int id) {
    return stock(arrayProducts, id, kFirstProduct, "product");
}

void CommonObjectScript::awake() {
    object().keepAcrossLoads();
    auto huds = qm::Object::findAllWithTag(kTag);
    if (huds.size() >= 2) {
        // The HUD of an earlier scene of this mission carries on; this scene's own copy goes.
        duplicate_ = true;
        for (size_t i = 1; i < huds.size(); ++i) huds[i]->destroy();
        return;
    }
    // buttonsCommon leaves out buttons that are not found, so its positions can shift. arrayButton
    // keeps a fixed slot for each name, with an empty handle where there is no such child.
    for (const char* name : kButtonNames)
        if (auto found = object().child(name)) buttonsCommon.push_back(found->get<qm::Button>());
    for (size_t i = 0; i < arrayButton.size(); ++i) arrayButton[i] = object().child(kSceneButtonNames[i]);
    // These flags are static and outlive the HUD object, so a new mission has to reset them here.
    isEndGame = false;
    indexGuide = 1;
    const int mission = VariableSystem::mission;
    auto& guided = VariableSystem::guidedLevels;
    // Entry mission - 1 tells whether that mission's tutorial is done. A list too short for the
    // mission is padded with false: in mission 3 with one entry, two are added and the tutorial
    // runs.
    if (mission >= 1 && static_cast<int>(guided.size()) >= mission) {
        isGuide = !guided[mission - 1];
    } else {
        while (static_cast<int>(guided.size()) < mission) guided.push_back(false);
        isGuide = true;
    }
    isViewPoppup = false;
    const int startScene = MissionData::targetCommon ? MissionData::targetCommon->startScene : 0;
    isLeavedFarm = startScene != TargetCommon::kFarmScene;
    weatherDay = mission == kSunnyStartMission ? "nang" : "may";
    arrayMaterials = {};
    arrayProducts = {};
    StorageController::memoryMaterial.fill(-1);
    StorageController::memoryProduct.fill(-1);
    // A new mission starts with no warnings: those of the last one are about things that are gone.
    WarningTextView::clearQueue();
    rewardCustomerRate = 0;
    if (auto manager = qm::Object::find("AudioControl")) audioControl = manager->get<AudioControl>();
    // A mission that begins away from the farm records a screen name here; a start scene other
    // than the factory or the store counts as "Town".
    if (startScene != TargetCommon::kFarmScene) {
        const char* back = startScene == TargetCommon::kFactoryScene ? "Factory"
                           : startScene == TargetCommon::kStoreScene ? "Store"
                                                                     : "Town";
        PanelHouseController::nameScreenPre = back;
    }
}

void CommonObjectScript::start() {
    if (duplicate_) return;
    // Must come first: the code below writes to the labels, bars and icons bound here.
    findParts();
    if (iconWeather) iconWeather->setSprite(IconWeatherController::picture(weatherDay));
    IconWeatherController::isScale = isRealWeather(weatherDay);
    spriteProducts = pictures(kProductPictures);
    spriteMaterials = pictures(kMaterialPictures);
    idDay = isGuide && VariableSystem::mission == kSundayStartMission ? kSunday : 1;
    const TargetCommon* target = MissionData::targetCommon.get();
    const int days = target ? target->maxTime : 0;
    // MoreTime adds half the days, rounded up, in whole numbers: 4 days become 6 + 0 = 6, and 5
    // become 7 + 1 = 8.
    maxTimeOfMission = static_cast<float>(MissionPowerUp::MoreTime ? days * 3 / 2 + days % 2 : days);
    targetStar = target ? target->targetCustomerRate : 0;
    // A mission without a star target gets four times the value of getMaxCustomer(0). This must be
    // settled before CheckItemPowerUp(), which takes a share of targetStar.
    if (targetStar == 0) targetStar = getMaxCustomer(0) * 4;
    if (auto weekday = label(0)) weekday->setText(getNameDay(idDay));
    if (auto left = label(1)) left->setText(daysLeftText(static_cast<int>(maxTimeOfMission)));
    currentStar = 0;
    if (starBar) starBar->setValue(0.0f);
    // Set before CheckItemPowerUp(), because MoreMoney adds half of this starting sum.
    dollar = target ? target->startMoney : 0;
    if (!MissionData::itemsInNew.empty()) CallNewItem();
    showDollar();
    showDiamond();
    CheckItemPowerUp();
    const int tune = qm::Random::range(0, kMusicDraw) % 2 + 1;
    AudioControl::DPlayMusicInstance(fmt::format("Nhac nen {}", tune), true, true, kMusicVolume);
    isPlayHetGio = false;
}

// Binds the HUD's parts by path and throws if an object on a path is absent, so a broken layout
// stops at once with the path named. The storage button is optional.
void CommonObjectScript::findParts() {
    qm::Object& self = object();
    auto frame = self.child("FrameObject");
    if (!frame) throw std::runtime_error("the HUD has no child FrameObject");
    auto find = [&](const char* path) {
        auto found = frame->child(path);
        if (!found) throw std::runtime_error(fmt::format("the HUD has no FrameObject/{}", path));
        return found;
    };
    starIcon = find("Fr_star/icon_star")->get<qm::UiSprite>();
    starBar = find("Fr_star/thanh_star")->get<qm::ProgressBar>();
    coinIcon = find("Fr_dollar/icon_dollar")->get<qm::UiSprite>();
    clockBar = find("Fr_days/thanh_clock")->get<qm::ProgressBar>();
    iconWeather = find("Fr_weather/icon_weather")->get<qm::UiSprite>();
    // Labels are used by position, 0 for the weekday and 1 for the days left, so their order in
    // the layout matters.
    labelsInCommon = frame->getAllInChildren<qm::Label>(true);
    if (labelsInCommon.size() < 4) throw std::runtime_error("the HUD has fewer than four labels");
    if (auto storage = self.child("Btn_Storage")) btnStorage = storage->get<qm::UiSprite>();
}

// Gives an empty handle for an index past the end, which callers test. A negative index is not
// checked and must not be passed.
qm::Handle<qm::Label> CommonObjectScript::label(int index) const {
    return index < static_cast<int>(labelsInCommon.size()) ? labelsInCommon[index] : qm::Handle<qm::Label>();
}

void CommonObjectScript::CheckItemPowerUp() {
    if (MissionPowerUp::MoreMoney) AddDollar(dollar / 2);
    if (MissionPowerUp::CustomerIncrease) ShopCenterScript::bonusCustomer = getMaxCustomer(0) / 2;
    // The cast drops the fraction: a target of 12 gives 4 stars, from 4.8.
    if (MissionPowerUp::FillRateMeter) AddStar(static_cast<int>(targetStar * 0.4));
    // Some tutorials hand out diamonds. In mission 8 this covers the cell unlock, which charges
    // its price of 1 even in the tutorial, whereas the farm's speed-up is free there.
    if (!isGuide) return;
    switch (VariableSystem::mission) {
        case 1:
        case 8:
            VariableSystem::AddDiamond(2);
            break;
        case 3:
        case 15:
            VariableSystem::AddDiamond(1);
            break;
        case 11:
            VariableSystem::AddDiamond(3);
            break;
        default:
            break;
    }
}

// Ends the tutorial and saves that it was done, so awake() leaves isGuide off when this mission is
// played again. The list is lengthened first if it does not reach this mission, with the added
// entries marked as not done.
void CommonObjectScript::CompleteGuide() {
    isGuide = false;
    indexGuide = -1;
    const int mission = VariableSystem::mission;
    auto& guided = VariableSystem::guidedLevels;
    if (mission >= 1) {
        if (static_cast<int>(guided.size()) < mission) guided.resize(mission, false);
        guided[mission - 1] = true;
    }
    VariableSystem::SaveGuide();
}
