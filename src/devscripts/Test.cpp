#include "devscripts/Test.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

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

int shortNumber(const std::string& text) {
    return static_cast<std::int16_t>(std::stoi(text));
}

void point(pugi::xml_node parent, const char* name, glm::vec2 at) {
    pugi::xml_node made = parent.append_child(name);
    made.append_attribute("x") = fmt::format("{}", at.x).c_str();
    made.append_attribute("y") = fmt::format("{}", at.y).c_str();
}

// Numbers in their shortest form: 0.3, not 0.300000012.
template <class T>
void value(pugi::xml_node parent, const char* name, T number) {
    parent.append_child(name).append_attribute("value") = fmt::format("{}", number).c_str();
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

void Test::append(const std::filesystem::path& output, const std::string& name, const ChuanXML& p) {
    if (!std::filesystem::exists(output)) std::ofstream(output) << "<Level></Level>";
    pugi::xml_document doc;
    if (!doc.load_file(output.c_str())) throw std::runtime_error(output.string() + ": not XML");
    pugi::xml_node made = doc.document_element().append_child(name.c_str());
    point(made, "mat", p.mat);
    point(made, "b1", p.b1);
    point(made, "b2", p.b2);
    point(made, "be", p.be);
    point(made, "chan1", p.chan1);
    point(made, "chan2", p.chan2);
    point(made, "chane", p.chane);
    value(made, "type", p.type);
    value(made, "thread", p.thread);
    value(made, "time", p.time);
    value(made, "delay", p.delay);
    value(made, "dele", p.dele);
    value(made, "timeturn", p.timeturn);
    if (!doc.save_file(output.c_str())) throw std::runtime_error(output.string() + ": cannot be written");
}

bool Test::convert(const std::filesystem::path& folder, int level) {
    const auto source = folder / fmt::format("lv{}.xml", level);
    const auto output = folder / fmt::format("lv{}v.xml", level);
    if (!xmlDoc.load_file(source.c_str())) {
        qm::log::info("level converter: {} cannot be read", source.string());
        return false;
    }
    xmlNodeList = xmlDoc.document_element().children();
    int count = 0;
    for ([[maybe_unused]] const pugi::xml_node& child : xmlNodeList) ++count;
    qm::log::info("{}{}", std::string(kRuleLength, '-'), count);
    try {
        for (const pugi::xml_node& child : xmlNodeList) append(output, child.name(), read(child));
    } catch (const std::exception& failure) {
        qm::log::info("level converter: {}: {}", source.string(), failure.what());
        return false;
    }
    qm::log::info("FILE SAVED!");
    return true;
}
