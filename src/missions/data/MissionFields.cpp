/*
 * Turns XML attributes into range-checked numbers for the mission records. The single-number reads
 * all end in the four-argument int16In, which does the checking, while dashList parses and checks
 * its own parts. Failures found here leave through fail, which puts the file and the element path
 * in front of the message.
 */
#include "missions/data/MissionFields.h"

#include <charconv>
#include <string>

namespace Assets::Scripts::Common {

namespace {

std::string quoted(std::string_view attribute, std::string_view value) {
    return "attribute \"" + std::string(attribute) + "\" = \"" + std::string(value) + "\"";
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

void MissionFields::fail(const Node& node, std::string_view what) {
    throw qm::Xml::Error(node.file() + ": element " + node.path() + ": " + std::string(what));
}

std::int32_t MissionFields::int16(const Node& node, std::string_view attribute) {
    return int16In(node, attribute, kInt16Min, kInt16Max);
}

// The fallback is returned unchecked and stands in only for a missing attribute; one that is
// present but wrong still throws.
std::int32_t MissionFields::int16(const Node& node, std::string_view attribute, std::int32_t fallback) {
    return node.has(attribute) ? int16(node, attribute) : fallback;
}

// Checks the 16-bit limits before the caller's range, so the message fits the mistake: for a
// level, 40000 is reported as no 16-bit number and 5 as not from 1 to 4.
std::int32_t MissionFields::int16In(const Node& node, std::string_view attribute, std::int32_t first,
                                    std::int32_t last) {
    const std::int32_t value = node.asInt(attribute);
    if (value < kInt16Min || value > kInt16Max) {
        fail(node, quoted(attribute, node.text(attribute)) + " is not a whole number from " +
                       std::to_string(kInt16Min) + " to " + std::to_string(kInt16Max));
    }
    if (value < first || value > last) {
        fail(node, quoted(attribute, node.text(attribute)) + " is not from " + std::to_string(first) +
                       " to " + std::to_string(last));
    }
    return value;
}

// The fallback need not lie between first and last, since it skips the check.
std::int32_t MissionFields::int16In(const Node& node, std::string_view attribute, std::int32_t first,
                                    std::int32_t last, std::int32_t fallback) {
    return node.has(attribute) ? int16In(node, attribute, first, last) : fallback;
}

std::int32_t MissionFields::level(const Node& node, std::string_view attribute, std::int32_t fallback) {
    return int16In(node, attribute, kFirstLevel, kLastLevel, fallback);
}

std::int32_t MissionFields::count(const Node& node, std::string_view attribute, std::int32_t fallback) {
    return int16In(node, attribute, 0, kInt16Max, fallback);
}

// Splits at each dash: "3-7-12" gives 3, 7 and 12. As the dash is the separator, "-3" is an empty
// part followed by 3 and fails, and so does an empty list.
std::vector<std::int32_t> MissionFields::dashList(const Node& node, std::string_view attribute, bool int16) {
    const std::string_view text = node.text(attribute);
    std::vector<std::int32_t> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = text.find('-', start);
        // Without a further dash the length is npos, which makes substr take the rest of the text.
        const std::string_view part =
            text.substr(start, dash == std::string_view::npos ? dash : dash - start);
        const std::size_t first = part.find_first_not_of(" \t\r\n");
        const std::size_t last = part.find_last_not_of(" \t\r\n");
        std::int32_t value = 0;
        const bool blank = first == std::string_view::npos;
        // A blank part has no first character to point at, so it becomes an empty range here and
        // is rejected below.
        const char* begin = blank ? part.data() : part.data() + first;
        const char* end = blank ? part.data() : part.data() + last + 1;
        const auto [stop, error] = std::from_chars(begin, end, value);
        // from_chars stops at the first character it can't use, so stop != end catches "7a"; error
        // catches parts too large for 32 bits, even when int16 is false.
        if (blank || error != std::errc() || stop != end ||
            (int16 && (value < kInt16Min || value > kInt16Max))) {
            fail(node, quoted(attribute, text) + " is not a list of whole numbers" +
                           (int16 ? " from 0 to " + std::to_string(kInt16Max) : std::string()) +
                           " joined by \"-\"");
        }
        out.push_back(value);
        if (dash == std::string_view::npos) return out;
        start = dash + 1;
    }
}

std::string_view MissionFields::firstAttribute(const Node& node) {
    const auto attributes = node.attributes();
    if (attributes.empty()) fail(node, "has no attribute");
    return attributes.front().first;
}

void MissionFields::elementsOnly(const Node& node) {
    // Spaces, tabs and line breaks are let through, so the entries may be indented.
    if (!isBlank(node.content()))
        fail(node, "holds text \"" + std::string(node.content()) + "\" among its entries");
}

}  // namespace Assets::Scripts::Common
