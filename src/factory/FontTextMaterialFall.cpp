/*
 * Fills its labels and pictures once, at start, from the product of the button selected at that
 * moment, so the selection must be made before then. With no button or an unknown product it
 * leaves them untouched. Entry j of both lists stands for the product's material j.
 */
#include "factory/FontTextMaterialFall.h"

#include "bitmaptext/BitmapFont.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "factory/ButtonInPopupController.h"
#include "factory/FactoryLabels.h"
#include "factory/FactoryPictures.h"
#include "factory/FactoryScenesController.h"

void FontTextMaterialFall::start() {
    const auto button = ButtonInPopupController::buttonProductSelect;
    const auto info = button ? FactoryScenesController::product(button->IDbutton) : nullptr;
    if (!info) return;
    listIDMaterialTemp = info->listIDMaterial;
    // The shorter side ends the loop: with 3 labels and 2 kinds, the third label gets no request.
    for (size_t j = 0; j < labelCountMaterial.size() && static_cast<int>(j) < info->kinds(); ++j)
        if (labelCountMaterial[j])
            FactoryLabels::request(*labelCountMaterial[j], FactoryLabels::Font::New3, "ButtonBG2", 1,
                                   Tolvan::BitmapFont::kLeft, "-" + std::to_string(info->quantity(int(j))),
                                   0.0f, 8.0f);
    for (size_t j = 0; j < MaterialIcon.size() && static_cast<int>(j) < info->kinds(); ++j)
        if (MaterialIcon[j])
            if (auto picture = MaterialIcon[j]->get<qm::SpriteRenderer>())
                picture->setSprite(FactoryPictures::material(info->materialId(int(j))));
}

void FontTextMaterialFall::Destroy() {
    object().destroy();
}
