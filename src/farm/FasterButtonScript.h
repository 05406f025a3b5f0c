#pragma once
// The speed-up button of a growth timer, shared by the farm and the staff house: it ripens the farm's open
// cell when it belongs to the farm screen, and otherwise finishes the staff course of its timer.

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Object;
}

class FasterButtonScript : public qm::Component {
  public:
    // The farm screen's object; empty on the staff house's button.
    qm::Handle<qm::Object> plant;
    // The staff training timer's speed-up.
    std::function<void()> staffHouse;

    void Clickme();
};
