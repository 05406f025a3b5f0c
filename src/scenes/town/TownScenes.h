#pragma once
// The town's scenes and templates: the scene "Town" (the map with its six buildings, decorations and
// popups), the town data loader, the job timer, the floating price, and the three result popups.

#include "engine/Handle.h"

#include <functional>

namespace qm {
class Object;
}

namespace qm::scenes::town {

inline constexpr const char* kStaffHouseTemplate = "Town/PrefabsConmon/StaffHouse";

// Registers "Town" and every town template. Call after the frame's scenes, whose stand-in it replaces.
void registerTownScenes();

// Parts, built by their own files.
void registerTownTemplates();
void buildTown();
void buildVillage();
void registerVillage();
Handle<Object> buildSupermarket(Handle<Object> parent);
Handle<Object> buildMultimedia(Handle<Object> parent);
Handle<Object> buildLottery(Handle<Object> parent);
Handle<Object> buildTechnogy(Handle<Object> parent);
Handle<Object> buildMaketResearch(Handle<Object> parent, Handle<Object> supermarket);

}  // namespace qm::scenes::town
