#pragma once
// The mission-select map, the scene "Mission": the road of mission buttons through four landscapes in a
// scroll view, the counters of hearts and diamonds, the map's buttons, and the dialogs that the map opens.

namespace qm::scenes::missions {

inline constexpr const char* kMissionScene = "Mission";

void buildMissionMap();

// Registers the scene "Mission" and the templates it uses.
void registerMissionScenes();

}  // namespace qm::scenes::missions
