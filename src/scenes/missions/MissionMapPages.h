#pragma once
// The mission map's content: the scroll view's clipped window, the map object with its four background pages
// (ground, scenery that moves, the mission buttons), and the avatar template that stands on a button.

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes::missions {

inline constexpr const char* kAvatarTemplate = "Mission/Avatar";
// Panel depth of the map; the map's own buttons and counters lie above it, its dialogs above those.
inline constexpr int kMapDepth = 0;

// The scroll view "Scroll View" under `uiRoot`, holding the map object "Map".
Handle<Object> buildMapView(Handle<Object> uiRoot);

// Registers the avatar template (once).
void registerMapTemplates();

}  // namespace qm::scenes::missions
