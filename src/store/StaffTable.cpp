/*
 * Turns a staff kind and a level into stats and prices read from an XML table. A caller first
 * selects a kind, which keeps its node in data_, and later reads index that node's children, child
 * 0 being the first level step. The parsing helpers throw on bad text; getValue and trainingCost
 * catch that, log it and answer 0.
 */
#include "store/StaffTable.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/Random.h"
#include "missions/ReadXML.h"
#include "store/Staff.h"

using Assets::Scripts::Common::ReadXML;

namespace {

// The whole text must be digits and fit 16 bits: empty text, a sign, a space or a value over 65535
// throws.
std::int32_t number(std::string_view text) {
    std::uint16_t value = 0;
    auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc() || end != text.data() + text.size())
        throw qm::Xml::Error(std::string("not a number: \"") + std::string(text) + "\"");
    return value;
}

}  // namespace

StaffTable::StaffTable() {
    try {
        table_ = std::make_shared<ReadXML>(kTable, ReadXML::kRoot);
    } catch (const std::exception& error) {
        qm::log::error("{}: {}", kTable, error.what());
    }
}

StaffTable::StaffTable(std::shared_ptr<ReadXML> table) : table_(std::move(table)) {}

bool StaffTable::select(std::int32_t kind) {
    // Cleared first, so a failed selection leaves nothing selected instead of the previous kind.
    data_.reset();
    if (!table_) return false;
    try {
        data_ = table_->getDataByValue("id", std::to_string(kind));
    } catch (const qm::Xml::Error& error) {
        qm::log::error("{}", error.what());
    }
    if (!data_) qm::log::error("{}: no staff kind {}", table_->file(), kind);
    return data_.has_value();
}

std::string StaffTable::name() const {
    return data_ ? std::string(data_->text("name", "")) : std::string();
}

std::string StaffTable::nameOf(std::int32_t kind) const {
    std::optional<qm::Xml::Node> node;
    if (table_) {
        try {
            node = table_->getDataByValue("id", std::to_string(kind));
        } catch (const qm::Xml::Error&) {
        }
    }
    if (node) return std::string(node->text("name", ""));
    std::string key = Staff::nameOf(kind);
    // The shift from 'a' to 'A' holds only for a key that starts with a lower-case letter.
    if (!key.empty()) key[0] = static_cast<char>(key[0] - 'a' + 'A');
    return key;
}

std::int32_t StaffTable::draw(std::string_view value) {
    const auto dash = value.find('-');
    if (dash == std::string_view::npos) return number(value);
    const std::int32_t low = number(value.substr(0, dash));
    const std::int32_t high = number(value.substr(dash + 1));
    // Equal or reversed ends give the first one without a draw: "7-7" gives 7 and "9-5" gives 9.
    return low >= high ? low : qm::Random::range(low, high);
}

// Reads data_ unchecked, so callers test it first. A range fails here, as number() refuses the
// dash.
std::int32_t StaffTable::plain(std::string_view attribute, std::int32_t child) const {
    return number(data_->childAt(static_cast<std::size_t>(child)).text(attribute));
}

std::int32_t StaffTable::getValue(std::string_view attribute, std::int32_t level) const {
    if (!data_) return 0;
    try {
        if (attribute == "percent") return plain(attribute, level);
        std::int32_t sum = 0;
        for (std::int32_t child = 0; child < level; ++child) {
            const std::string_view value = data_->childAt(static_cast<std::size_t>(child)).text(attribute);
            const bool range = value.find('-') != std::string_view::npos;
            // Stats add up each step, but a plain price counts only the first and the last: with
            // steps of 100, 200 and 300, level 3 costs 100 + 300 * 1.2 = 460. Level 1 costs 100,
            // because child 0 is matched before the 1.2 factor applies.
            if (attribute != "cost" || range) {
                sum += draw(value);
            } else if (child == 0) {
                sum += number(value);
            } else if (child == level - 1) {
                sum += static_cast<std::int32_t>(static_cast<float>(number(value)) * kHigherLevelCost);
            }
        }
        return sum;
    } catch (const qm::Xml::Error& error) {
        qm::log::error("{}: {} {} at level {}: {}", data_->file(), data_->path(), attribute, level,
                       error.what());
        return 0;
    }
}

std::int32_t StaffTable::trainingCost(std::int32_t level) const {
    if (!data_) return 0;
    try {
        // Child `level` is the first step that getValue has not yet summed at this level, and its
        // price is taken without the 1.2 factor.
        return plain("cost", level);
    } catch (const qm::Xml::Error& error) {
        qm::log::error("{}: {} cost of the course from level {}: {}", data_->file(), data_->path(), level,
                       error.what());
        return 0;
    }
}
