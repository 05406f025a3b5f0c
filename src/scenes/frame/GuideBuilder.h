#pragma once
// The tutorial guide object of the farm and the store scenes, with the holder "Circle" of its markers; the
// guide component decides on its first frame whether it stays.

#include "engine/Handle.h"

class GuideFarmScript;
class GuideShopScript;

namespace qm {
class Object;
}

namespace qm::scenes::frame {

Handle<GuideFarmScript> buildFarmGuide(Handle<Object> uiRoot);
Handle<GuideShopScript> buildShopGuide(Handle<Object> uiRoot);

}  // namespace qm::scenes::frame
