/*
 * Requests its text once in start(), so value has to be set before then; a price of 250 is passed
 * on as -250.
 */
#include "factory/CoinsFallController.h"

#include "bitmaptext/BitmapFont.h"
#include "engine/Object.h"
#include "factory/FactoryLabels.h"

void CoinsFallController::start() {
    FactoryLabels::request(object(), FactoryLabels::Font::New3, "ButtonBG2", 1, Tolvan::BitmapFont::kLeft,
                           FactoryLabels::number(-value), 0.0f, 0.0f);
}

void CoinsFallController::Destroy() {
    object().destroy();
}
