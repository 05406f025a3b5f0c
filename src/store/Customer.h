#pragma once
// One place of a store queue: who stands there, what they want and how long they will still wait. An empty
// place holds a customer whose product is -1, never nothing.

#include <cstdint>

class Customer {
  public:
    static constexpr float kPatience = 24.0f;
    // The "Radio" booster keeps customers a fifth longer.
    static constexpr float kRadioPatience = kPatience * 1.2f;
    static constexpr std::int32_t kStartStar = 5;
    static constexpr std::int32_t kEmpty = -1;
    static constexpr std::int32_t kRandomLook = -1;
    static constexpr int kLookDraw = 1250;

    // An empty place.
    Customer() = default;
    // A new customer of look `typeCus` (-1: a random look among the mission's).
    explicit Customer(std::int32_t typeCus);

    std::int32_t indexRow = 0;
    std::int32_t indexcolum = 0;
    std::int32_t typeCustomer = 0;
    float timeWait = kPatience;
    bool isWaiting = false;
    std::int32_t indexProduct = kEmpty;
    std::int32_t star = kStartStar;

    bool isEmpty() const { return indexProduct == kEmpty; }
};
