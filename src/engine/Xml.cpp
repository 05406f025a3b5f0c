/*
 * Parses XML text into one shared document and hands out light Node views on its elements. An Xml
 * and its Nodes share ownership of that document, so a view returned from it stays valid as long
 * as one of them lives. Lookups come in two kinds, those that report absence to the caller and
 * those that throw, and the throwing ones end in fail(), which adds the file and the element's
 * path. Typed reads go through parsed(), which fetches the raw text and passes it to the strict
 * readers at the top.
 */
#include "engine/Xml.h"

#include <fmt/format.h>

#include "engine/ResourcePaths.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace qm {

namespace {

// Returns a view into the caller's text, not a copy. For "  7 " the first and last non-blank are
// both at 2, so the length is 2 - 2 + 1 = 1. Blank text leaves early, because there is no first
// position to cut from.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// The whole trimmed text has to be the number. from_chars stops at the first character it cannot
// use, so "12px", or "1.5" read as an int, leaves `end` short of the text's end and gives nothing.
// Empty text and a value out of T's range give nothing too.
template <class T>
std::optional<T> readNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts a leading minus but no plus, so "+5" would be refused without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars reads "inf" and "nan" as floating-point values; here they count as
        // unreadable.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// Case is folded for ASCII letters only, so the result does not depend on the locale. " TRUE " and
// "1" give true, while "yes" or an empty text gives nothing rather than false.
std::optional<bool> readBool(std::string_view text) {
    text = trimmed(text);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    return std::nullopt;
}

}  // namespace

Xml Xml::parse(std::string_view text, std::string file) {
    auto doc = std::make_shared<Node::Doc>();
    doc->file = std::move(file);
    // load_buffer works on its own copy of the text, so the caller's buffer may go away after the
    // parse.
    const pugi::xml_parse_result result = doc->document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, result.offset));
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n');
        throw Error(doc->file + ": line " + std::to_string(line) + ": " + result.description());
    }
    // root() hands out this element without a test, so a document lacking one is refused here.
    if (!doc->document.document_element()) throw Error(doc->file + ": no element in the document");
    return Xml(std::move(doc));
}

Xml Xml::load(const ResourcePaths& paths, std::string_view resource) {
    // The resolved path is used only to name the document in error messages.
    const std::string file = paths.findText(resource).string();
    return parse(paths.readText(resource), file);
}

Xml::Node Xml::root() const {
    return Node(doc_, doc_->document.document_element());
}

// Climbs from this element to the top and stops at the document node, which is not an element. It
// rescans the siblings at each level, which is acceptable as fail() is its caller here.
std::string Xml::Node::path() const {
    std::vector<std::string> parts;
    for (pugi::xml_node at = node_; at && at.type() == pugi::node_element; at = at.parent()) {
        std::string part = at.name();
        // Positions count from 1 among siblings of the same name, and the index is added only when
        // there are several: the second of three Level elements becomes "Level[2]", a lone one
        // stays "Level".
        std::size_t position = 1, same = 0;
        for (pugi::xml_node sibling : at.parent().children(at.name())) {
            ++same;
            if (sibling == at) position = same;
        }
        if (same > 1) part += fmt::format("[{}]", position);
        parts.push_back(std::move(part));
    }
    std::string out;
    // The parts were gathered from the leaf upwards, so they are joined in reverse.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += *it;
    }
    return out;
}

void Xml::Node::fail(std::string_view what) const {
    throw Error(doc_->file + ": element " + path() + ": " + std::string(what));
}

// fail() does not return, so the missing case needs no return value after it.
Xml::Node Xml::Node::child(std::string_view name) const {
    if (std::optional<Node> found = findChild(name)) return *found;
    fail("no child element <" + std::string(name) + ">");
}

std::optional<Xml::Node> Xml::Node::findChild(std::string_view name) const {
    // pugixml wants a null-terminated name, which a string_view does not promise, hence the copy.
    const pugi::xml_node found = node_.child(std::string(name).c_str());
    if (!found) return std::nullopt;
    return Node(doc_, found);
}

std::vector<Xml::Node> Xml::Node::children(std::string_view name) const {
    std::vector<Node> out;
    for (pugi::xml_node at : node_.children()) {
        // Comments and text are child nodes as well; the type test keeps them out, so they do not
        // shift the positions childAt() uses.
        if (at.type() == pugi::node_element && (name.empty() || name == at.name()))
            out.push_back(Node(doc_, at));
    }
    return out;
}

// Gives the first match in document order. Values are compared as text, so "01" does not match
// "1".
Xml::Node Xml::Node::childWith(std::string_view name, std::string_view attribute,
                               std::string_view value) const {
    for (const Node& candidate : children(name)) {
        const pugi::xml_attribute found = candidate.attribute(attribute);
        // A missing attribute reads as an empty value, so without the `found` test a search for an
        // empty value would match elements that lack the attribute.
        if (found && value == found.value()) return candidate;
    }
    fail("no child <" + std::string(name) + "> with " + std::string(attribute) + "=\"" + std::string(value) +
         "\"");
}

// The index counts from 0, unlike the positions in path(), and covers elements of all names.
Xml::Node Xml::Node::childAt(std::size_t index) const {
    std::vector<Node> all = children();
    if (index >= all.size()) {
        fail("no child element at position " + std::to_string(index) + " (it has " +
             std::to_string(all.size()) + ")");
    }
    return all[index];
}

// Counts the same list childAt() indexes, so each index below this count is valid there. Both
// build the list anew on each call.
std::size_t Xml::Node::childCount() const {
    return children().size();
}

// The pairs are views into the document, not copies, so keep a Node or the Xml alive while using
// them.
std::vector<std::pair<std::string_view, std::string_view>> Xml::Node::attributes() const {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (pugi::xml_attribute at : node_.attributes()) out.emplace_back(at.name(), at.value());
    return out;
}

// Compares against the string_view directly, so no null-terminated copy is needed. A missing name
// gives a null attribute, which tests false.
pugi::xml_attribute Xml::Node::attribute(std::string_view name) const {
    for (pugi::xml_attribute at : node_.attributes()) {
        if (name == at.name()) return at;
    }
    return {};
}

bool Xml::Node::has(std::string_view name) const {
    return static_cast<bool>(attribute(name));
}

std::string_view Xml::Node::text(std::string_view name) const {
    const pugi::xml_attribute found = attribute(name);
    if (!found) fail("attribute \"" + std::string(name) + "\" is missing");
    return found.value();
}

// The fallback stands in only for a missing attribute; one present but empty gives an empty view.
std::string_view Xml::Node::text(std::string_view name, std::string_view fallback) const {
    const pugi::xml_attribute found = attribute(name);
    return found ? std::string_view(found.value()) : fallback;
}

// `kind` only words the error message. The test on `value` asks whether anything was read, not
// what: "false" gives an optional that holds false and passes.
template <class T>
T Xml::Node::parsed(std::string_view name, std::string_view kind) const {
    const std::string_view raw = text(name);
    std::optional<T> value;
    if constexpr (std::is_same_v<T, bool>) {
        value = readBool(raw);
    } else {
        value = readNumber<T>(raw);
    }
    if (!value)
        fail("attribute \"" + std::string(name) + "\" = \"" + std::string(raw) + "\" is not " +
             std::string(kind));
    return *value;
}

// Values outside int's range throw instead of wrapping: 3000000000 fails here but reads with
// asInt64().
int Xml::Node::asInt(std::string_view name) const {
    return parsed<int>(name, "a whole number");
}
int Xml::Node::asInt(std::string_view name, int fallback) const {
    return has(name) ? asInt(name) : fallback;
}
std::int64_t Xml::Node::asInt64(std::string_view name) const {
    return parsed<std::int64_t>(name, "a whole number");
}
double Xml::Node::asDouble(std::string_view name) const {
    return parsed<double>(name, "a number");
}
double Xml::Node::asDouble(std::string_view name, double fallback) const {
    return has(name) ? asDouble(name) : fallback;
}
bool Xml::Node::asBool(std::string_view name) const {
    return parsed<bool>(name, "true or false");
}
bool Xml::Node::asBool(std::string_view name, bool fallback) const {
    return has(name) ? asBool(name) : fallback;
}

}  // namespace qm
