#pragma once
// The mission briefing and the booster shop of the map: their templates (the requirement line, the booster
// cell, the floating diamond marker) and the builder that puts both dialogs in the map.

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes::missions {

// Depth bands of the two dialogs: over the map, under the confirm box and the loading overlay.
inline constexpr int kBriefingDepth = 240;
inline constexpr int kShopDepth = 260;

// Registers the templates the briefing and the shop make at run time; called by addBriefing too.
void registerBriefingTemplates();

// Builds "DialogMission" (the briefing, closed) and its sibling "DialogShop" (the booster shop, closed) under
// `dialogs`, the map's dialog holder, which must be a child of the object that carries MissionControl.
void addBriefing(Handle<Object> dialogs);

}  // namespace qm::scenes::missions
