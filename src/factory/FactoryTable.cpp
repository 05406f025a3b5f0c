/*
 * Reads table rows by position rather than by name. A missing child or attribute, or a value that
 * is not a number, goes to fail, which throws with the file and row, so a caller that gets a
 * result back can use it without testing for these cases.
 */
#include "factory/FactoryTable.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/Runtime.h"

qm::Xml FactoryTable::load(std::string_view resource) {
    return qm::Xml::load(qm::Runtime::resources(), resource);
}

void FactoryTable::fail(const qm::Xml::Node& row, const std::string& cause) {
    throw qm::Xml::Error(fmt::format("{}: row {}: {}", row.file(), row.path(), cause));
}

qm::Xml::Node FactoryTable::child(const qm::Xml::Node& row, size_t index) {
    if (index >= row.childCount()) fail(row, fmt::format("has no child {}", index));
    return row.childAt(index);
}

std::string_view FactoryTable::text(const qm::Xml::Node& row, size_t index) {
    const auto attributes = row.attributes();
    if (index >= attributes.size()) fail(row, fmt::format("has no attribute {}", index));
    return attributes[index].second;
}

int FactoryTable::integer(const qm::Xml::Node& row, size_t index) {
    const std::string_view value = text(row, index);
    int parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // The end test refuses trailing characters, as in 12a; from_chars itself refuses an empty
    // text, a leading space or plus sign, and a number too big for int.
    if (error != std::errc() || end != value.data() + value.size())
        fail(row, fmt::format("attribute {} \"{}\" is not a whole number", index, value));
    return parsed;
}

float FactoryTable::decimal(const qm::Xml::Node& row, size_t index) {
    const std::string_view value = text(row, index);
    float parsed = 0.0f;
    // from_chars ignores the locale, so 1.5 reads alike everywhere. It also accepts nan and inf,
    // so a caller that needs a range must test it.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (error != std::errc() || end != value.data() + value.size())
        fail(row, fmt::format("attribute {} \"{}\" is not a number", index, value));
    return parsed;
}

std::vector<int> FactoryTable::integers(const qm::Xml::Node& row) {
    std::vector<int> values;
    const size_t count = row.attributes().size();
    // One bad attribute fails the whole row; a row without attributes gives an empty list.
    for (size_t i = 0; i < count; ++i) values.push_back(integer(row, i));
    return values;
}
