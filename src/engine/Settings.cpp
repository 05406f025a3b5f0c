/*
 * Fills one process-wide map from the XML resource and answers lookups from it. A second shared
 * record remembers which missing names were logged; it is switched on only after a successful
 * read, so a failed one logs a single error, not one for each name asked for.
 */
#include "engine/Settings.h"

#include "engine/Log.h"
#include "engine/ResourcePaths.h"
#include "engine/Xml.h"

#include <set>

namespace qm {

namespace {

// Names asked for but not in the file, each reported once; none while the file could not be read.
struct Unknown {
    std::set<std::string, std::less<>> reported;
    bool report = false;
};

Unknown& unknown() {
    static Unknown instance;
    return instance;
}

}  // namespace

std::map<std::string, std::string, std::less<>>& Settings::values() {
    static std::map<std::string, std::string, std::less<>> instance;
    return instance;
}

void Settings::load(const ResourcePaths& paths) {
    std::map<std::string, std::string, std::less<>> read;
    unknown() = {};
    try {
        const Xml xml = Xml::load(paths, kResource);
        for (const Xml::Node& setting : xml.root().children("Setting")) {
            // When a key occurs twice, the later entry wins.
            read[std::string(setting.text("key"))] = std::string(setting.text("value", ""));
        }
        unknown().report = true;
    } catch (const std::exception& e) {
        log::error("settings not read, all are empty: {}", e.what());
        read.clear();
    }
    // Reached after a failure too, with `read` empty, so neither earlier values nor those from set
    // survive a load.
    values() = std::move(read);
}

// The reference points into the map or at a shared empty string; load and clear invalidate the
// former.
const std::string& Settings::get(std::string_view key) {
    static const std::string kEmpty;
    const auto found = values().find(key);
    if (found != values().end()) return found->second;
    if (unknown().report && unknown().reported.insert(std::string(key)).second) {
        log::error("no setting named \"{}\"", key);
    }
    return kEmpty;
}

bool Settings::isOn(std::string_view key) {
    const std::string& value = get(key);
    // Only the exact text "0" switches off: "false" and "00" count as on.
    return !value.empty() && value != "0";
}

void Settings::set(std::string_view key, std::string value) {
    values()[std::string(key)] = std::move(value);
}

void Settings::clear() {
    values().clear();
    unknown() = {};
}

}  // namespace qm
