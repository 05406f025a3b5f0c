#pragma once
// Reading of the factory's tables, whose elements and attributes are addressed by position: the attribute at
// a position as text, whole number or decimal, each failure an error that names the file and the row.

#include "engine/Xml.h"

#include <string>
#include <string_view>
#include <vector>

class FactoryTable {
  public:
    // Loads a table resource; a missing or malformed file throws qm::Xml::Error naming it.
    static qm::Xml load(std::string_view resource);
    // The child at `index`; throws naming the row when it is missing.
    static qm::Xml::Node child(const qm::Xml::Node& row, size_t index);
    static std::string_view text(const qm::Xml::Node& row, size_t index);
    static int integer(const qm::Xml::Node& row, size_t index);
    static float decimal(const qm::Xml::Node& row, size_t index);
    // Every attribute of the row as a whole number.
    static std::vector<int> integers(const qm::Xml::Node& row);
    [[noreturn]] static void fail(const qm::Xml::Node& row, const std::string& cause);
};
