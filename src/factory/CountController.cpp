/*
 * Requests the price text once in start(), so costMachine has to be set before then; a later
 * change does not rebuild the text.
 */
#include "factory/CountController.h"

#include "bitmaptext/BitmapFont.h"
#include "engine/Object.h"
#include "factory/FactoryLabels.h"

void CountController::start() {
    FactoryLabels::request(object(), FactoryLabels::Font::New3, "ButtonBG2", 3, Tolvan::BitmapFont::kLeft,
                           FactoryLabels::number(costMachine), 0.0f, 0.0f);
}

void CountController::Destroy() {
    object().destroy();
}
