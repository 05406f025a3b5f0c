/*
 * Builds the breed that stands on a farm cell from its row in the breed table. The row's text is
 * parsed strictly, and any missing or malformed value becomes an exception naming file and breed.
 * Growing time and price are then adjusted for the boosters and discounts in force at that moment,
 * so a later purchase does not alter a breed already filled.
 */
#include "farm/Breed.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "missions/DialogShop.h"
#include "missions/MissionPowerUp.h"

namespace {

// Indexed by breed id - 1, so the order must follow the ids.
constexpr std::array<const char*, 8> kNames{"wheat",   "tomato", "grapes", "strawberry",
                                            "chicken", "pig",    "cow",    "fish"};
constexpr int kLastCrop = 4;
constexpr int kLastCaged = 7;

[[noreturn]] void fail(const qm::Xml::Node& node, std::int32_t id, const std::string& cause) {
    throw qm::Xml::Error(fmt::format("{}: breed {}: {}", node.file(), id, cause));
}

// A table number, which must fit 16 bits.
std::int16_t number(const qm::Xml::Node& node, std::int32_t id, std::string_view attribute,
                    std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing characters such as "12a", which from_chars alone would accept
    // as 12; the range check rejects "40000", which fits an int but not 16 bits.
    if (error != std::errc() || end != text.data() + text.size() ||
        value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) {
        fail(node, id, fmt::format("{} \"{}\" is not a 16-bit number", attribute, text));
    }
    return static_cast<std::int16_t>(value);
}

std::int16_t attribute(const qm::Xml::Node& node, std::int32_t id, std::string_view name) {
    if (!node.has(name)) fail(node, id, fmt::format("no attribute {}", name));
    return number(node, id, name, node.text(name));
}

// Entry `level` (1 for the first) of the dash-separated yields.
std::int16_t yieldAt(const qm::Xml::Node& node, std::int32_t id, std::int32_t level) {
    if (!node.has("yield")) fail(node, id, "no attribute yield");
    const std::string_view list = node.text("yield");
    std::vector<std::string_view> parts;
    size_t from = 0;
    // Splits at every dash: "3-5-8" gives three parts and level 2 picks "5". A list without a dash
    // is one part, valid for level 1 only, and an empty part is refused later by the number
    // parser.
    while (true) {
        const size_t dash = list.find('-', from);
        parts.push_back(
            list.substr(from, dash == std::string_view::npos ? std::string_view::npos : dash - from));
        if (dash == std::string_view::npos) break;
        from = dash + 1;
    }
    if (level < 1 || level > static_cast<std::int32_t>(parts.size()))
        fail(node, id, fmt::format("yield \"{}\" has no entry for level {}", list, level));
    return number(node, id, "yield", parts[level - 1]);
}

}  // namespace

Breed::Breed(std::int32_t id) : idBreed(id), nameBreed(getName(id)) {}

Breed::Breed(std::int32_t id, std::int32_t level, const qm::Xml::Node& node, bool sick, bool harvest)
    : Breed(id) {
    // Must come before the growth fields are set, because they copy maxtimeGrowUp after any
    // booster. A table time of 40 s boosted to 32 s leaves a half-grown breed at 16 s.
    setData(level, node);
    timeGrowUp = maxtimeGrowUp;
    status = sick ? kSick : kNormal;
    stage = kRipe;
    timeHealing = kHealingSeconds;
    if (!harvest) {
        stage = kHalfGrown;
        timeGrowUp = maxtimeGrowUp / 2;
    }
}

void Breed::setData(std::int32_t level, const qm::Xml::Node& node) {
    // Read everything before changing anything, so that a bad row leaves the breed as it was.
    const std::int16_t yield = yieldAt(node, idBreed, level);
    float grow = attribute(node, idBreed, "timeGrowup");
    const std::int16_t tablePrice = attribute(node, idBreed, "price");
    // Crops answer to one booster and every other breed to the other, so owning both never
    // shortens the same breed twice.
    if (idBreed <= kLastCrop ? DialogShop::isBought(kSuperSeeds) : DialogShop::isBought(kGrownFaster))
        grow *= kBoostedGrowth;
    // Nothing from here on parses the row.
    Yield = yield;
    maxtimeGrowUp = grow;
    price = discounted(tablePrice);
}

std::string Breed::getName(std::int32_t id) {
    // Any id outside the table gets the fallback, 0 included, so an empty cell must be recognised
    // by its id and not by this name.
    return id >= 1 && id <= static_cast<std::int32_t>(kNames.size()) ? kNames[id - 1] : "shrimp";
}

int Breed::discountPercent() {
    // The two cuts add up and are not applied one after the other: 25 + 10 = 35 percent.
    return (MissionPowerUp::PriceDrop ? kPriceDropPercent : 0) +
           (DialogShop::isBought(kSaveMoney) ? kSaveMoneyPercent : 0);
}

std::int32_t Breed::discounted(std::int32_t price) {
    // In whole numbers, so that 65 % of 100 is 65 and not a float's 64.99.
    return price * (100 - discountPercent()) / 100;
}

int Breed::groupOf(std::int32_t id) {
    return id <= kLastCrop ? 1 : id <= kLastCaged ? 2 : 3;
}
