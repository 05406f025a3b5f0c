// The HUD's frame step and the mission's calendar: 24 seconds of play are one game day.

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "farm/FarmCenterScript.h"
#include "frame/CommonObjectScript.h"
#include "frame/IconWeatherController.h"
#include "missions/DialogAchievement.h"
#include "missions/DialogResult.h"
#include "shell/AudioControl.h"
#include "shell/VariableSystem.h"
#include "town/LotteryController.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr int kDaysGroup = 21;
constexpr int kWeatherDraw = 1250;
// Deep red and deep gold, so that both still read as ink on the paper of the day plate.
constexpr glm::vec4 kRed{0.851f, 0.263f, 0.184f, 1.0f};
constexpr glm::vec4 kYellow{0.851f, 0.541f, 0.11f, 1.0f};
constexpr const char* kAnnounce = "sap ";
constexpr const char* kDrawnWeather[] = {"may", "sap nang", "sap mua", "sap tuyet"};
constexpr const char* kDayNames[7][2] = {{"Thứ 2", "Mon"}, {"Thứ 3", "Tue"}, {"Thứ 4", "Wed"},
                                         {"Thứ 5", "Thu"}, {"Thứ 6", "Fri"}, {"Thứ 7", "Sat"},
                                         {"CN", "Sun"}};

}  // namespace

void CommonObjectScript::update() {
    if (duplicate_) return;
    // Once the map is being read behind the cover the mission is over: the HUD goes with the scene it
    // covered, so that its pictures leave before the map's are read.
    if (qm::Scenes::current() == "Mission" || qm::Scenes::loadingTo() == "Mission") {
        endOnMap();
        return;
    }
    if (isChangedDollar) {
        showDollar();
        isChangedDollar = false;
    }
    if (VariableSystem::isNeedUpdateValueDiamond) {
        showDiamond();
        VariableSystem::isNeedUpdateValueDiamond = false;
    }
    if (isLeavedFarm && qm::Scenes::current() != "Farm") {
        object().setLocalPosition(glm::vec3(0.0f));
        isLeavedFarm = false;
        if (FarmCenterScript::isNeedWarning) WarningVisible(Button::Farm);
    }
    clockStep();
    pulses();
    backKey();
}

// The mission is over: the HUD and its music go.
void CommonObjectScript::endOnMap() {
    AudioControl::StopMusic("Nhac nen 1");
    AudioControl::StopMusic("Nhac nen 2");
    object().destroy();
}

void CommonObjectScript::clockStep() {
    if (isOpennew || isGuide || isEndGame || maxTimeOfMission <= 0) return;
    countTimeOneDay += qm::Time::delta();
    if (clockBar) clockBar->setValue(1.0f - countTimeOneDay / kHoursADay);
    if (countTimeOneDay >= kHoursADay) {
        Nextday();
        weatherDay = getNextDay();
        if (iconWeather) iconWeather->setSprite(IconWeatherController::picture(weatherDay));
        countTimeOneDay = 0;
        IconWeatherController::isScale = isRealWeather(weatherDay);
    }
    if (maxTimeOfMission == 1 && countTimeOneDay >= kLastDayWarningHour && !isPlayHetGio) {
        AudioControl::DPlaySound("Het gio");
        isPlayHetGio = true;
    }
}

void CommonObjectScript::Nextday() {
    // Counted before a last day's result, which saves the achievements with the mission.
    DialogAchievement::AddDataAchievement(kDaysGroup, 1);
    maxTimeOfMission -= 1;
    const int left = static_cast<int>(maxTimeOfMission);
    auto daysLabel = label(1);
    if (left != 0) {
        if (daysLabel) {
            daysLabel->setText(daysLeftText(left));
            if (left > 0 && left < kRedDaysBelow) daysLabel->setColor(kRed);
        }
    } else {
        if (daysLabel) daysLabel->setText(VariableSystem::isVietnamese() ? "Hết giờ" : "Time out");
        setActiveButton(false, false, false, false, false, false, false, false);
        DialogResult::ShowResult();
    }
    idDay += 1;
    auto weekday = label(0);
    if (idDay == 7) {
        LotteryController::countSpin = 0;  // the wheel's next spin is free
        if (weekday) weekday->setColor(kRed);
    } else if (idDay == 8) {
        idDay = 1;
        if (weekday) weekday->setColor(kYellow);
    }
    if (weekday) weekday->setText(getNameDay(idDay));
}

std::string CommonObjectScript::getNextDay() const {
    const std::string announce = kAnnounce;
    if (weatherDay.rfind(announce, 0) == 0) return weatherDay.substr(announce.size());
    return kDrawnWeather[qm::Random::range(0, kWeatherDraw) % 4];
}

std::string CommonObjectScript::getNameDay(int id) {
    if (id < 1 || id > 7) throw std::out_of_range(fmt::format("no weekday {}", id));
    return kDayNames[id - 1][VariableSystem::isVietnamese() ? 0 : 1];
}

std::string CommonObjectScript::daysLeftText(int days) {
    if (VariableSystem::isVietnamese()) return fmt::format("Còn lại {} ngày!", days);
    if (days == 1) return "1 Day to go!";
    return fmt::format("{} Days to go!", days);
}

bool CommonObjectScript::isRealWeather(const std::string& weather) {
    return weather == "nang" || weather == "mua" || weather == "tuyet";
}
