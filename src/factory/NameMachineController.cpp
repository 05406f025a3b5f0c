#include "factory/NameMachineController.h"

#include "bitmaptext/BitmapFont.h"
#include "engine/Object.h"
#include "factory/FactoryLabels.h"
#include "factory/MachineController.h"

void NameMachineController::start() {
    const auto machine = MachineController::machineSelect;
    FactoryLabels::request(object(), FactoryLabels::Font::New1, "12", 1, Tolvan::BitmapFont::kCentre,
                           machine ? machine->nameMachine : std::string(), 0.0f, 10.0f);
}
