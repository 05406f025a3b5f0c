#pragma once
// The store's scene and templates: the scene "Store" (the shop floor with three counters, the queues, the
// shelf, the staff and the weather gift box), the customer figures "Shop/Customer/<key>", and the store
// simulation's object, which every mission scene makes so that the store runs from the mission's start.

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes::store {

inline constexpr const char* kCustomerTemplate = "Shop/Customer/";

// Registers "Store" and the store templates. Call after the frame's scenes, whose stand-in it replaces.
void registerStoreScenes();
// The store simulation's kept object; a second one gives way to the running store.
Handle<Object> makeStoreSimulation();

void buildStore();
void registerStoreTemplates();

}  // namespace qm::scenes::store
