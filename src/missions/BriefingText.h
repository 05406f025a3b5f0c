#pragma once
// Texts of the briefing and the shop: a key of the map's text table, and a label found by its path under an
// object, which may be missing in a reduced layout.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Handle.h"

namespace qm {
class Object;
}

class BriefingText {
  public:
    BriefingText() = delete;

    // The text of `key` in the current table of the map (the key itself before the tables are read).
    static std::string of(std::string_view key);
    // `count` and the name of `key`: the singular form `key` + "_one" for a count of one, where the table has
    // one (English names one loaf apart from loaves; Vietnamese has one form for every count).
    static std::string counted(std::int64_t count, std::string_view key);
    // Sets the label at `path` under `under`, when there is one.
    static void set(qm::Handle<qm::Object> under, std::string_view path, const std::string& text);
};
