#pragma once
// The typed attribute reads of the mission file: 16-bit and 32-bit whole numbers, true/false, dash lists and
// ids that must lie in a range. Every failure throws an error that names the file, the element, the attribute
// and the value, in the words of the engine's XML reader.

#include "engine/Xml.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Assets::Scripts::Common {

class MissionFields {
  public:
    static constexpr std::int32_t kInt16Min = -32768;
    static constexpr std::int32_t kInt16Max = 32767;
    // Farm cells, machines and staff have levels 1 to 4.
    static constexpr std::int32_t kFirstLevel = 1;
    static constexpr std::int32_t kLastLevel = 4;

    using Node = qm::Xml::Node;

    [[noreturn]] static void fail(const Node& node, std::string_view what);

    static std::int32_t int16(const Node& node, std::string_view attribute);
    static std::int32_t int16(const Node& node, std::string_view attribute, std::int32_t fallback);
    // A 16-bit value that is also an index or id, from `first` to `last`.
    static std::int32_t int16In(const Node& node, std::string_view attribute, std::int32_t first,
                                std::int32_t last);
    static std::int32_t int16In(const Node& node, std::string_view attribute, std::int32_t first,
                                std::int32_t last, std::int32_t fallback);
    // A level, from kFirstLevel to kLastLevel; `fallback` when the attribute is missing.
    static std::int32_t level(const Node& node, std::string_view attribute, std::int32_t fallback);
    static std::int32_t count(const Node& node, std::string_view attribute, std::int32_t fallback);

    // "3-7-12": every part by itself, so a doubled or trailing dash fails. `int16` limits each part.
    static std::vector<std::int32_t> dashList(const Node& node, std::string_view attribute, bool int16);

    // The element's first attribute, whatever its name (some entries are read by position).
    static std::string_view firstAttribute(const Node& node);

    // A list element holds entries only: text between them is a mistake of the file.
    static void elementsOnly(const Node& node);
};

}  // namespace Assets::Scripts::Common
