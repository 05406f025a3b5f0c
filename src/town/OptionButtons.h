#pragma once
// The look of the option buttons of the advertising and market-research popups: locked (grey 70, 70, 70,
// with its lock picture), open, or selected (tan, larger, not pressable). A button is locked exactly when
// its normal colour is the lock grey.

#include "engine/Handle.h"

namespace qm {
class Button;
class Label;
class Object;
}  // namespace qm

class OptionButtons {
  public:
    static void locked(qm::Button& button, qm::Handle<qm::Label> caption, qm::Handle<qm::Object> lock);
    static void open(qm::Button& button, qm::Handle<qm::Label> caption, qm::Handle<qm::Object> lock);
    static void selected(qm::Button& button, qm::Handle<qm::Label> caption);
    static bool isLocked(const qm::Button& button);
};
