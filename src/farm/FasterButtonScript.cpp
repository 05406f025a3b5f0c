/*
 * Sends a tap to the farm screen when plant is set, otherwise to staffHouse.
 */
#include "farm/FasterButtonScript.h"

#include "engine/Object.h"
#include "farm/PlantControlScript.h"

void FasterButtonScript::Clickme() {
    if (plant) {
        if (auto screen = plant->get<PlantControlScript>()) screen->Faster_Click();
        return;
    }
    if (staffHouse) staffHouse();
}
