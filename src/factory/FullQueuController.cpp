#include "factory/FullQueuController.h"

#include "bitmaptext/BitmapFont.h"
#include "engine/Object.h"
#include "factory/FactoryLabels.h"

void FullQueuController::start() {
    FactoryLabels::request(object(), FactoryLabels::Font::New1, "12", 1, Tolvan::BitmapFont::kCentre, text,
                           0.0f, 10.0f);
}

void FullQueuController::Destroy() {
    object().destroy();
}
