#pragma once
// One thing that a mission introduces, shown by the new-items popup: a cell kind, breed, machine, staff
// kind, product, building, advertising medium or market-research form, with its level where that matters.

#include "engine/Xml.h"

#include <cstdint>
#include <string>

namespace Assets::Scripts::Common {

class NewItem {
  public:
    static constexpr const char* kField = "field";
    static constexpr const char* kBreed = "breed";
    static constexpr const char* kMachine = "machine";
    static constexpr const char* kStaff = "staff";
    static constexpr const char* kProduct = "product";
    static constexpr const char* kBuilding = "building";
    // Any other type: ids from kFirstMedium up are advertising media (id - kFirstMedium), the others
    // market-research forms (id modulo 10).
    static constexpr std::int32_t kFirstMedium = 20;

    std::string type;
    std::int32_t id = 0;
    std::int32_t level = 1;

    // Fills the item from one child of the file's <NewItem> element; the id must name a thing of its type.
    void Readxml(const qm::Xml::Node& node);
};

}  // namespace Assets::Scripts::Common
