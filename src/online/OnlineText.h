#pragma once
// Puts texts of the map's current text table on the labels of the online dialogs, found by path.

#include <string>
#include <string_view>

#include "engine/Handle.h"

namespace qm {
class Object;
}

class OnlineText {
  public:
    // The text of `key` in the current table (the key itself while no table is read).
    static std::string get(std::string_view key);
    // Sets the label at `path` under `under` to the text of `key`; a missing label is left alone.
    static void set(qm::Handle<qm::Object> under, std::string_view path, std::string_view key);
    static void setRaw(qm::Handle<qm::Object> under, std::string_view path, const std::string& text);
    static void show(qm::Handle<qm::Object> under, std::string_view path, bool active);
};
