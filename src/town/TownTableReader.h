#pragma once
// Reads the town's tables by position: children in document order and the n-th attribute of each, whatever
// their names. A row that lacks an attribute or holds a number that does not parse is logged with its file
// and row and left out; a table that cannot be read at all is logged and gives no rows, and the game goes on.

#include "engine/Xml.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TownTableReader {
  public:
    // One row's attributes by position; the reads throw Xml::Error naming the file and row.
    class Row {
      public:
        explicit Row(const qm::Xml::Node& node);
        std::string text(std::size_t position) const;
        std::int32_t number(std::size_t position) const;
        std::int16_t shortNumber(std::string_view text, std::size_t part) const;
        const qm::Xml::Node& node() const { return node_; }

      private:
        [[noreturn]] void fail(const std::string& cause) const;
        qm::Xml::Node node_;
        std::vector<std::pair<std::string_view, std::string_view>> attributes_;
    };

    // The table's root, or nothing (logged) when it is missing or malformed.
    static std::optional<qm::Xml::Node> root(std::string_view resource);
    // Calls `read` for every child of `parent`; a row that throws is logged and skipped.
    static void eachRow(const qm::Xml::Node& parent, const std::function<void(const Row&)>& read);
};
