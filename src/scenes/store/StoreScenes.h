#pragma once
// The store's scene and templates: the scene "Store" (the shop floor with three counters, the queues, the
// shelf, the staff and the weather gift box), the customer figures "Shop/Customer/<key>", the staff house
// popup of the town with its training timer, and the store simulation's object, which every mission scene
// makes so that the store runs from the mission's start.

#include <glm/glm.hpp>

#include "engine/Handle.h"

namespace qm {
class Object;
}
class EmployeeScript;

namespace qm::scenes::store {

inline constexpr const char* kCustomerTemplate = "Shop/Customer/";
inline constexpr const char* kStaffHouseTemplate = "Town/PrefabsConmon/StaffHouse";
inline constexpr const char* kStaffTimerTemplate = "Town/PrefabsConmon/StaffTimer";

// The shop floor's layout, in px of "UI Root" (origin in the middle, y up). Rows run from the back (0) to
// the front (2); a row's places run from its counter (0) to the end of the queue (4) towards the door.
inline constexpr glm::vec2 kCustomerSize{80.0f, 114.0f};
inline constexpr glm::vec2 kStaffSize{100.0f, 142.0f};
inline constexpr glm::vec2 kBubbleSize{104.0f, 74.0f};
// Feet of the row's head customer. Each row lies further left than the one behind it, so that a row's
// wish bubble stands clear of the heads of the row behind.
inline glm::vec2 headAt(int row) {
    return {350.0f - 90.0f * row, 80.0f - 175.0f * row};
}
// Feet of the customer at `place` of `row`.
inline glm::vec2 placeAt(int row, int place) {
    return headAt(row) + glm::vec2(-118.0f * place, 10.0f * place);
}
inline glm::vec2 counterAt(int row) {
    return headAt(row) + glm::vec2(122.0f, 16.0f);
}
inline glm::vec2 staffAt(int row) {
    return headAt(row) + glm::vec2(178.0f, 40.0f);
}
// The wish bubble's middle, over the head customer.
inline glm::vec2 bubbleAt(int row) {
    return headAt(row) + glm::vec2(0.0f, kCustomerSize.y + kBubbleSize.y / 2.0f + 4.0f);
}

// Registers "Store" and the store templates. Call after the frame's scenes, whose stand-in it replaces.
void registerStoreScenes();
// The store simulation's kept object; a second one gives way to the running store.
Handle<Object> makeStoreSimulation();

void buildStore();
void registerStoreTemplates();
void registerStaffHouseTemplates();
// The counters, the members behind them with their cards and badges, and the fire confirmation.
void buildStaff(Handle<Object> parent, Handle<Object> uiRoot, EmployeeScript& staff);

}  // namespace qm::scenes::store
