#pragma once
// The lucky wheel's pointer. When the wheel has stopped it reports the slot that lies under its tip: the
// slot whose centre, seen from the wheel's middle, points closest to the pointer's own direction, so the
// prize paid is the one the player sees under the pointer.

#include "engine/Component.h"
#include "engine/Handle.h"

class LotteryController;

class NavigatorController : public qm::Component {
  public:
    void update() override;
    // The slot under the pointer now, or empty.
    static qm::Handle<qm::Object> slotUnder(const qm::Object& wheel, const qm::Object& pointer);
};
