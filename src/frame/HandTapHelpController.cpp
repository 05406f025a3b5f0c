/*
 * Writes the hint's caption from the current language's text table, then moves the hint's sprites
 * to the popup layer.
 */
#include "frame/HandTapHelpController.h"

#include "bitmaptext/BitmapFont.h"
#include "bitmaptext/Label.h"
#include "bitmaptext/New1FontRead.h"
#include "engine/Object.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "factory/FactoryScenesController.h"

void HandTapHelpController::start() {
    // Must come first: the table is dereferenced below without a null check.
    FactoryScenesController::SetLaguage();
    if (tapAndHoldLabel)
        if (auto reader = tapAndHoldLabel->object().get<Tolvan::New1FontRead>())
            reader->New1Read(kLayer, kOrder, Tolvan::BitmapFont::kCentre,
                             (*FactoryScenesController::languageVardek)[kTextKey], 0.0f, kSpace);
    // Where this layer does not exist the sprites keep their own.
    if (qm::SortingLayers::rank(kLayer) < 0) return;
    for (auto& sprite : object().getAllInChildren<qm::SpriteRenderer>(true))
        if (sprite) sprite->setSortingLayer(kLayer);
}
