#pragma once
// The label of the queue popup that shows how long the selected machine's current product still needs, in
// game days and hours. Its time text is the one all factory time labels use.

#include "engine/Component.h"

#include <string>

class TimeLeftMachineController : public qm::Component {
  public:
    static constexpr int kHoursADay = 24;

    std::string textTimeProductHour;
    std::string textTimeProductDay;
    float timesLeft = 0.0f;
    int dayLeft = 0;
    int hourLeft = 0;

    // "1 Day 6 Hours" for 30.7 seconds; empty below one hour.
    std::string ChangeTimeToText(float timeLeftClone);
    // The same text for a whole number of game hours.
    static std::string hoursText(int hours);

    void update() override;
};
