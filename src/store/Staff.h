#pragma once
// One counter's staff member: kind, level, what they are doing now, their stats and the count of sales
// towards the next problem roll. An empty counter holds a member of kind 0 and level 0.

#include <cstdint>
#include <string>

class Staff {
  public:
    static constexpr float kServiceSeconds = 5.0f;
    // With the "Super Hands" booster a sale is quicker.
    static constexpr float kFastServiceSeconds = 3.0f;
    static constexpr float kHealingSeconds = 3.0f;
    static constexpr const char* kFixPrefix = "fix_";

    explicit Staff(std::int32_t level = 0);

    std::int32_t typeStaff = 0;
    std::int32_t levelStaff = 0;
    std::string statement = "stand";
    float timeService = kServiceSeconds;
    float curtimeService = 0.0f;
    std::int32_t percentSick = 0;
    std::int32_t speed = 0;
    std::int32_t health = 0;
    std::int32_t mental = 0;
    float countTimeHealing = kHealingSeconds;
    std::int32_t countToCheck = 0;

    void setData(std::int32_t level, std::int32_t speedValue, std::int32_t healthValue,
                 std::int32_t mentalValue, std::int32_t percent, std::int32_t type);
    // A course starts: selling goes on as "training", anything else waits as "training_stand".
    void Training();
    // The resource key of the member's kind.
    std::string getName() const;
    static std::string nameOf(std::int32_t type);

    bool isEmpty() const { return typeStaff == 0; }
    bool mayServe() const;
    bool hasProblem() const;
    bool isFixing() const;
};
