/*
 * Draws one percentage, grants it and builds the sentence shown later. Draw must run before start,
 * which only displays `resultString`; Destroy then frees the building.
 */
#include "town/MultimediaResultController.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "store/ShopCenterScript.h"
#include "town/TownScenesController.h"
#include "ui/Label.h"

int MultimediaResultController::DrawPercent(int least, int most) {
    const int r = qm::Random::range(0, kDraws);
    // About 32 draws in 100 land here and give the maximum outright. Otherwise 10 to 15 draws from
    // 10000 to 14000, so 15 comes only from this branch; equal bounds fall back to `least`.
    if (r % kModulo <= kAboveForRange) return most;
    const int low = least * kScale;
    const int high = most * kScale - kScale;
    const int drawn = high > low ? qm::Random::range(low, high) : low;
    return drawn / kScale;
}

void MultimediaResultController::Draw() {
    result = DrawPercent(minRation, maxRation);
    if (getBonueResearch)
        getBonueResearch(result);
    else
        ShopCenterScript::getBonueResearch(result);
    resultString = TownScenesController::text("MutilmediaResultOne") + std::to_string(result) +
                   TownScenesController::text("MutilmediaResultTow");
}

void MultimediaResultController::start() {
    if (label[0]) label[0]->setText(TownScenesController::text("CONGRATULATIONS"));
    if (label[1]) label[1]->setText(resultString);
}

void MultimediaResultController::Destroy() {
    TownScenesController::townsBusy[TownScenesController::kMultimedia] = false;
    hidden();
    object().destroy();
}
