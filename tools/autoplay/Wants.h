#pragma once
// What the players read off the game's state to decide, shared by the business and the errands: the
// scenes' simulations, the machines that stand, and how much the mission still wants of a product.

#include <vector>

#include "engine/Lifecycle.h"
#include "engine/Object.h"

class FarmCenterScript;
class MachineController;
class ShopCenterScript;
class StaffHouseControllScript;

namespace qm::autoplay {

FarmCenterScript* farmSimulation();
ShopCenterScript* storeSimulation();
// The machines standing in the factory, wherever their scene is.
std::vector<MachineController*> machines();
// How much the mission still wants of a product: its targets left and the customers' requests, less the
// stock and what the machines already have queued.
int productWanted(int id);
// The popup of component `T` while it is open.
template <class T>
T* openPopup() {
    for (const auto& handle : Lifecycle::allObjects()) {
        Object* object = handle.get();
        if (!object || object->destroying() || !object->activeInHierarchy()) continue;
        if (auto popup = object->get<T>()) return popup.get();
    }
    return nullptr;
}

// The customers in the store's rows who ask for a product: all of them, or only those at the head of a
// row, who hold up the row behind them for as long as the product is not on the shelf (a whole day).
int queuedFor(int id, bool headsOnly);
// The staff house popup while it is open.
StaffHouseControllScript* staffHouse();
// The first staff kind that the mission lists and the store has not hired, or 0.
int kindToHire(const ShopCenterScript& store);

}  // namespace qm::autoplay
