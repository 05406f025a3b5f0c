#pragma once
// The crop or animal that stands on one farm cell: its kind, how far it has grown, what a harvest yields, its
// health and what it cost. An empty cell holds a breed of id 0. Its numbers come from the breed table, read
// for the level of the cell's group.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Xml.h"

class Breed {
  public:
    static constexpr const char* kNormal = "normal";
    static constexpr const char* kSick = "sick";
    static constexpr const char* kSickFix = "sick_fix";
    static constexpr int kYoung = 1;
    static constexpr int kHalfGrown = 2;
    static constexpr int kRipe = 3;
    static constexpr float kHealingSeconds = 5.0f;
    static constexpr float kEmptyGrowSeconds = 10.0f;
    // The growth boosters make a breed ripen in this share of its time.
    static constexpr float kBoostedGrowth = 0.8f;
    // Price cuts, percent: the power-up "PriceDrop" and the booster "Save Money".
    static constexpr int kPriceDropPercent = 25;
    static constexpr int kSaveMoneyPercent = 10;
    // Booster ids (1 to 17) that act on the farm.
    static constexpr int kSuperSeeds = 1;
    static constexpr int kGrownFaster = 2;
    static constexpr int kSaveMoney = 6;
    static constexpr int kAutomatic = 8;
    static constexpr int kDrX = 11;

    std::int32_t idBreed = 0;
    std::string nameBreed;
    float timeGrowUp = 0.0f;
    float maxtimeGrowUp = kEmptyGrowSeconds;
    std::int32_t Yield = 0;
    std::string status = kNormal;
    std::int32_t stage = kYoung;
    std::int32_t price = 0;
    float timeHealing = kHealingSeconds;

    // An empty cell.
    Breed() = default;
    // A breed of `id` that `setData` then fills.
    explicit Breed(std::int32_t id);
    // A breed placed by the mission: ripe with `harvest`, else half-grown; sick with `sick`. Throws
    // qm::Xml::Error when the table lacks what it needs.
    Breed(std::int32_t id, std::int32_t level, const qm::Xml::Node& node, bool sick, bool harvest);

    // Fills yield, growing time and price from the breed's table node for `level`, with the mission's
    // boosters and discounts. Throws qm::Xml::Error naming the file and the breed when the node lacks an
    // attribute, a value does not parse or the yield list has no entry for the level.
    void setData(std::int32_t level, const qm::Xml::Node& node);

    bool isEmpty() const { return idBreed == 0; }
    bool isRipe() const { return stage == kRipe; }
    // Sick or healing.
    bool isSick() const { return status.rfind(kSick, 0) == 0; }

    // The kind key of a breed id: "wheat" ... "fish", "shrimp" for any other id.
    static std::string getName(std::int32_t id);
    // The discount of seeds and animals in percent: 0, 10, 25 or 35.
    static int discountPercent();
    // A table price with that discount, truncated.
    static std::int32_t discounted(std::int32_t price);
    // Crops 1 to 4 live on fields (group 1), 5 to 7 in cages (2), the rest in ponds (3).
    static int groupOf(std::int32_t id);
};
