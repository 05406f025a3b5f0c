/*
 * Turns table files into rows whose attributes are read by position, not by name. Errors inside a
 * row are thrown with its file and path; eachRow catches them, so one bad row does not stop the
 * others, while root turns an unreadable file into an empty result.
 */
#include "town/TownTableReader.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

#include <charconv>
#include <stdexcept>

TownTableReader::Row::Row(const qm::Xml::Node& node) : node_(node), attributes_(node.attributes()) {}

void TownTableReader::Row::fail(const std::string& cause) const {
    throw qm::Xml::Error(fmt::format("{}: row {}: {}", node_.file(), node_.path(), cause));
}

std::string TownTableReader::Row::text(std::size_t position) const {
    // fail throws, so the index below is reached only when it is in range.
    if (position >= attributes_.size()) fail(fmt::format("attribute {} is missing", position));
    return std::string(attributes_[position].second);
}

std::int32_t TownTableReader::Row::number(std::size_t position) const {
    const std::string value = text(position);
    std::int32_t parsed = 0;
    const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The whole text must be used up: "12a", " 12", "+12", an empty text and a value too large for
    // 32 bits all fail.
    if (problem != std::errc() || end != value.data() + value.size() || value.empty())
        fail(fmt::format("attribute {} \"{}\" is not a whole number", position, value));
    return parsed;
}

// The same rules in 16 bits: 32767 passes and 40000 fails.
std::int16_t TownTableReader::Row::shortNumber(std::string_view value, std::size_t part) const {
    std::int16_t parsed = 0;
    const auto [end, problem] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (problem != std::errc() || end != value.data() + value.size() || value.empty())
        fail(fmt::format("part {} \"{}\" is not a whole number", part, value));
    return parsed;
}

std::optional<qm::Xml::Node> TownTableReader::root(std::string_view resource) {
    try {
        return qm::Xml::load(qm::Runtime::resources(), resource).root();
    } catch (const std::exception& problem) {
        qm::log::error("{}: cannot be read: {}", resource, problem.what());
        return std::nullopt;
    }
}

void TownTableReader::eachRow(const qm::Xml::Node& parent, const std::function<void(const Row&)>& read) {
    for (const qm::Xml::Node& node : parent.children()) {
        // What read did before it threw stays done, so a callback should store its row as its last
        // step.
        try {
            read(Row(node));
        } catch (const std::exception& problem) {
            qm::log::error("{} (row left out)", problem.what());
        }
    }
}
