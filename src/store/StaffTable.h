#pragma once
// The staff table: per staff kind its display name and its level steps, each with a price, a sickness chance
// and three stats that are plain numbers or ranges "a-b". It turns a kind and a level into stats and prices:
// stats are the sums of the first L steps (a range drawn afresh at every read), the sickness chance is that
// of step L, the hiring price is step 0's plus 1.2 times step L-1's, and a course from L costs step L's.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Xml.h"

namespace Assets::Scripts::Common {
class ReadXML;
}

class StaffTable {
  public:
    static constexpr const char* kTable = "Town/XMLFile/ElementStaff";
    static constexpr float kHigherLevelCost = 1.2f;

    // Loads the shipped table; a missing or broken one is logged and leaves the table empty.
    StaffTable();
    explicit StaffTable(std::shared_ptr<Assets::Scripts::Common::ReadXML> table);

    bool loaded() const { return table_ != nullptr; }
    // Selects the kind that later reads are about; false (logged) when the table has no such kind.
    bool select(std::int32_t kind);
    std::optional<qm::Xml::Node> selected() const { return data_; }
    // The selected kind's `name`, empty when none is selected.
    std::string name() const;
    // The display name of `kind` without changing the selection; the kind's key when the table lacks it.
    std::string nameOf(std::int32_t kind) const;

    // The value of `attribute` at `level` by the rules above; 0 when nothing is selected or the table lacks
    // it.
    std::int32_t getValue(std::string_view attribute, std::int32_t level) const;
    // The price of a course from `level` to the next.
    std::int32_t trainingCost(std::int32_t level) const;

  private:
    std::int32_t plain(std::string_view attribute, std::int32_t child) const;
    static std::int32_t draw(std::string_view value);

    std::shared_ptr<Assets::Scripts::Common::ReadXML> table_;
    std::optional<qm::Xml::Node> data_;
};
