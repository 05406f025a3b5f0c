#include "farm/FarmDepth.h"

#include <algorithm>

#include "ui/UiSprite.h"
#include "ui/Widget.h"

namespace farm {
namespace {

// The farm spans about ±520 px; a step of a few px a depth keeps clear of the menus above.
constexpr float kPxADepth = 2.0f;
constexpr int kMiddle = 40;

}  // namespace

int depthAt(float y) {
    return std::clamp(kMiddle + static_cast<int>(-y / kPxADepth), kGroundDepth + 20, kMarkerDepth - 20);
}

void stackDepths(qm::Object& object, int base) {
    for (auto& widget : object.getAllInChildren<qm::Widget>(true)) widget->setDepth(base + widget->depth());
}

}  // namespace farm
