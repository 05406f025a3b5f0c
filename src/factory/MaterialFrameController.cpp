/*
 * Fills the frame once, in start, from the product button held in the static
 * ButtonInPopupController::buttonProductSelect at that moment. The button's id finds the product
 * record, which gives the name text key, the recipe and the icons. The stock is read from
 * CommonObjectScript in the same pass, so a later change of stock does not reach a frame already
 * open. With no button or no record the frame stays as it was built.
 */
#include "factory/MaterialFrameController.h"

#include "bitmaptext/BitmapFont.h"
#include "bitmaptext/Label.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "factory/ButtonInPopupController.h"
#include "factory/FactoryLabels.h"
#include "factory/FactoryPictures.h"
#include "factory/FactoryScenesController.h"
#include "frame/CommonObjectScript.h"

namespace {

constexpr glm::vec4 kShort{1.0f, 0.0f, 0.0f, 1.0f};
// Two materials need five labels, the name and two pairs, so a list of up to four is filled for
// one material.
constexpr size_t kOneKindLabels = 4;

}  // namespace

void MaterialFrameController::start() {
    const auto button = ButtonInPopupController::buttonProductSelect;
    const auto info = button ? FactoryScenesController::product(button->IDbutton) : nullptr;
    if (!info) return;
    nameProduct = info->productionName;
    if (!laBelMaterial.empty() && laBelMaterial[0])
        FactoryLabels::request(*laBelMaterial[0], FactoryLabels::Font::New1, "ButtonBG2", 1,
                               Tolvan::BitmapFont::kCentre,
                               FactoryScenesController::text(nameProduct.c_str()), 0.0f, 10.0f);
    const int kinds = laBelMaterial.size() <= kOneKindLabels ? 1 : 2;
    for (int kind = 0; kind < kinds && kind < info->kinds(); ++kind) {
        // Material 0 uses labels 1 and 2, material 1 uses labels 3 and 4.
        const size_t need = static_cast<size_t>(1 + 2 * kind);
        if (need + 1 >= laBelMaterial.size()) break;
        const int stock = CommonObjectScript::material(info->materialId(kind));
        if (auto& label = laBelMaterial[need])
            FactoryLabels::request(*label, FactoryLabels::Font::New3, "ButtonBG2", 1,
                                   Tolvan::BitmapFont::kLeft, std::to_string(info->quantity(kind)) + "/",
                                   0.0f, 0.0f);
        if (auto& label = laBelMaterial[need + 1]) {
            FactoryLabels::request(*label, FactoryLabels::Font::New3, "ButtonBG2", 1,
                                   Tolvan::BitmapFont::kLeft, std::to_string(stock), 0.0f, 0.0f);
            // Only a real shortage is red: with 3 needed, a stock of 2 is recoloured and a stock
            // of 3 is not.
            if (stock < info->quantity(kind))
                if (auto text = label->getInChildren<Tolvan::Label>(true)) text->setColor(kShort);
        }
    }
    listIDMaterialTemp = info->listIDMaterial;
    for (size_t j = 0; j < MaterialIcon.size() && static_cast<int>(j) < info->kinds(); ++j)
        if (MaterialIcon[j])
            if (auto picture = MaterialIcon[j]->get<qm::SpriteRenderer>())
                picture->setSprite(FactoryPictures::material(info->materialId(static_cast<int>(j))));
}
