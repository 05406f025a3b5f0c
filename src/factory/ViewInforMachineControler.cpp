/*
 * Fills a machine's info card once, when it starts. It looks the type up by index, requests the
 * name and level labels, gives one icon to each product as far as the icons go, and then spreads
 * the later icons according to how many products the type has.
 */
#include "factory/ViewInforMachineControler.h"

#include "bitmaptext/BitmapFont.h"
#include "bitmaptext/Label.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "factory/FactoryLabels.h"
#include "factory/FactoryPictures.h"
#include "factory/FactoryScenesController.h"
#include "shell/VariableSystem.h"

namespace {

constexpr glm::vec4 kLevelColour{71.0f / 255.0f, 56.0f / 255.0f, 34.0f / 255.0f, 1.0f};
constexpr float kRowY = -0.62f;

}  // namespace

void ViewInforMachineControler::start() {
    count = 0;
    // The lookup takes type ids, which begin at 1, while iDMachine begins at 0: index 2 asks for
    // type 3.
    const MachineInfomation& type = FactoryScenesController::machineType(iDMachine + 1);
    name = VariableSystem::isVietnamese() ? type.machineNameVie : type.machineNameEng;
    level = FactoryScenesController::text("Level") + std::to_string(levelMachine);
    if (lbnameMachine)
        FactoryLabels::request(*lbnameMachine, FactoryLabels::Font::New1, "12", 1,
                               Tolvan::BitmapFont::kCentre, name, 0.0f, 10.0f);
    if (lblevelMachine) {
        FactoryLabels::request(*lblevelMachine, FactoryLabels::Font::New2, "12", 1,
                               Tolvan::BitmapFont::kCentre, level, 0.0f, 10.0f);
        if (auto label = lblevelMachine->getInChildren<Tolvan::Label>(true)) label->setColor(kLevelColour);
    }
    for (const int id : type.listProductOfMachine) {
        // A type with more products than the card has icons shows only the first ones.
        if (count >= static_cast<int>(arrayProduct.size())) break;
        // The count advances even when the icon or product turns out to be missing, so icon n
        // always stands for list entry n.
        auto& icon = arrayProduct[static_cast<size_t>(count++)];
        const auto info = FactoryScenesController::product(id);
        if (!icon || !info) continue;
        icon->setActive(true);
        // The flag is true while the product is still locked: unlock level 2 on a level 1 machine
        // gives 1 < 2.
        if (auto picture = icon->get<qm::SpriteRenderer>())
            picture->setSprite(FactoryPictures::product(id, levelMachine < info->levelMachineUnlock));
    }
    layOut(static_cast<int>(type.listProductOfMachine.size()));
}

// Only icons 2 to 4 are ever moved; icons 0 and 1 keep their positions, as does the whole row for
// counts other than 3, 4 and 5.
void ViewInforMachineControler::layOut(int products) {
    auto place = [this](size_t icon, float x) {
        if (icon < arrayProduct.size() && arrayProduct[icon])
            arrayProduct[icon]->setLocalPosition({x, kRowY, 0.0f});
    };
    if (products == 5) {
        place(2, -0.83f);
        place(3, -0.03f);
        place(4, 0.83f);
    } else if (products == 4) {
        place(2, -0.41f);
        place(3, 0.52f);
    } else if (products == 3) {
        place(2, -0.02f);
    }
}
