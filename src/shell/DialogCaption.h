#pragma once
// How the general dialogs write their captions: a label found by its path under one of the dialog's objects,
// given its text from the current shared text table (read first when nobody has read it yet). A label that is
// not there is skipped, so a dialog can run on a layout that leaves a caption out.

#include <string>
#include <string_view>

#include "engine/Handle.h"

namespace qm {
class Object;
}
class TextTable;

class DialogCaption {
  public:
    // The current shared text table, built from its resources when it is still absent.
    static const TextTable& table();
    // Writes `text` into the label at `path` under `under`; false when there is no such label.
    static bool set(qm::Handle<qm::Object> under, std::string_view path, const std::string& text);
    // The same with the text of `key` in the current table.
    static bool setKey(qm::Handle<qm::Object> under, std::string_view path, std::string_view key);
};
