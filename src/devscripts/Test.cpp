/*
 * Converts a level file, lv<n>.xml, into the new form in lv<n>v.xml beside it. `start` takes the
 * folder from the settings and does nothing when it is empty. `convert` loads the source and, for
 * each child of its root, lets `read` make a `ChuanXML` and `append` write it out. Missing or
 * malformed values throw, and `convert` catches this, logs it and returns false.
 */
#include "devscripts/Test.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

std::string required(const pugi::xml_node& point, const char* name) {
    const pugi::xml_node found = point.child(name);
    if (!found) throw std::runtime_error(fmt::format("point {} has no {}", point.name(), name));
    return found.text().get();
}

std::string optional(const pugi::xml_node& point, const char* name, const char* fallback) {
    const pugi::xml_node found = point.child(name);
    return found ? found.text().get() : fallback;
}

glm::vec2 pair(const pugi::xml_node& point, const char* x, const char* y) {
    return {std::stof(required(point, x)), std::stof(required(point, y))};
}

// Keeps the low 16 bits, so 40000 becomes -25536; text that does not start with a number makes
// `stoi` throw.
int shortNumber(const std::string& text) {
    return static_cast<std::int16_t>(std::stoi(text));
}

// Numbers in their shortest form: 0.3, not 0.300000012.
template <class T>
std::string shortest(T number) {
    return fmt::format("{}", number);
}

}  // namespace

void Test::start() {
    const std::string& folder = qm::Settings::get("levelConverterFolder");
    if (folder.empty()) {
        qm::log::info("level converter: no folder set, nothing converted");
        return;
    }
    convert(folder, kLevel);
}

// The positions and bends must be present, while the rest fall back to the defaults given here,
// which are not all those of `ChuanXML`: a missing time gives 3, not 2. The chains have only an x
// in the source, and `chane` is not read, so it stays at (0, 0).
ChuanXML Test::read(const pugi::xml_node& p) {
    ChuanXML made;
    made.mat = pair(p, "col", "row");
    made.b1 = pair(p, "b1x", "b1y");
    made.b2 = pair(p, "b2x", "b2y");
    made.be = pair(p, "bex", "bey");
    made.chan1 = {std::stof(optional(p, "chan1", "0")), 0.0f};
    made.chan2 = {std::stof(optional(p, "chan2", "0")), 0.0f};
    made.type = shortNumber(optional(p, "type", "1"));
    made.time = std::stof(optional(p, "time", "3"));
    made.delay = std::stof(optional(p, "delay", "0.3"));
    made.thread = shortNumber(optional(p, "thre", "1"));
    made.dele = shortNumber(optional(p, "dele", "0"));
    made.timeturn = std::stof(optional(p, "timeturn", "0"));
    return made;
}

// Loads and saves the whole output for each point, so the points written before a failure stay in
// the file. An output that exists already is added to, not replaced: converting the same level
// twice puts its points in twice.
void Test::append(const std::filesystem::path& output, const std::string& name, const ChuanXML& p) {
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // `load_file` opens it.
    if (!std::filesystem::exists(output)) std::ofstream(output) << "<Level></Level>";
    pugi::xml_document doc;
    if (!doc.load_file(output.c_str())) throw std::runtime_error(output.string() + ": not XML");
    pugi::xml_node made = doc.document_element().append_child(name.c_str());
    const std::pair<const char*, glm::vec2> points[] = {
        {"mat", p.mat},     {"b1", p.b1},       {"b2", p.b2},      {"be", p.be},
        {"chan1", p.chan1}, {"chan2", p.chan2}, {"chane", p.chane}};
    for (const auto& [tag, at] : points) {
        pugi::xml_node point = made.append_child(tag);
        point.append_attribute("x") = shortest(at.x).c_str();
        point.append_attribute("y") = shortest(at.y).c_str();
    }
    const std::pair<const char*, std::string> values[] = {
        {"type", shortest(p.type)},   {"thread", shortest(p.thread)}, {"time", shortest(p.time)},
        {"delay", shortest(p.delay)}, {"dele", shortest(p.dele)},     {"timeturn", shortest(p.timeturn)}};
    for (const auto& [tag, text] : values) made.append_child(tag).append_attribute("value") = text.c_str();
    if (!doc.save_file(output.c_str())) throw std::runtime_error(output.string() + ": cannot be written");
}

bool Test::convert(const std::filesystem::path& folder, int level) {
    const auto source = folder / fmt::format("lv{}.xml", level);
    const auto output = folder / fmt::format("lv{}v.xml", level);
    if (!xmlDoc.load_file(source.c_str())) {
        qm::log::info("level converter: {} cannot be read", source.string());
        return false;
    }
    // These nodes refer into `xmlDoc`, which must stay loaded and unchanged until the loop below
    // is done; `append` works on a document of its own.
    xmlNodeList = xmlDoc.document_element().children();
    int count = 0;
    for ([[maybe_unused]] const pugi::xml_node& child : xmlNodeList) ++count;
    qm::log::info("{}{}", std::string(kRuleLength, '-'), count);
    try {
        // `read` runs before `append` is entered, so a point that cannot be read writes nothing,
        // and the points after it are not tried.
        for (const pugi::xml_node& child : xmlNodeList) append(output, child.name(), read(child));
    } catch (const std::exception& failure) {
        qm::log::info("level converter: {}: {}", source.string(), failure.what());
        return false;
    }
    qm::log::info("FILE SAVED!");
    return true;
}
