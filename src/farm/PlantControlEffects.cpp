// The farm screen's effects: flying icons, floating values and the diamond burst.

#include <fmt/format.h>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "farm/FarmDepth.h"
#include "farm/PlantControlScript.h"
#include "frame/AddValueScript.h"
#include "frame/DiamondEffectScript.h"
#include "frame/HarvestPlantScript.h"
#include "ui/Label.h"

namespace {

constexpr int kSpreadX = 40;
constexpr int kSpreadY = 20;
constexpr int kCoinsFlying = 5;
constexpr int kCoinSize = 75;
constexpr int kGoodsSize = 100;

}  // namespace

// Makes one flying icon for each unit, so a yield of 7 sends 7. The name also picks the picture
// and the target: "coin" flies to the dollar icon, while another name is taken as a material
// picture and flies to the storage button.
void PlantControlScript::CreateAnimationHarvest(const std::string& name, int count, int cell) {
    if (count <= 0 || !effects) return;
    // A negative cell means the one held in nindex.
    const glm::vec3 at = cellAt(cell < 0 ? nindex : cell);
    for (int k = 0; k < count; ++k) {
        auto icon = qm::Templates::instantiate(kIconTemplate, effects);
        icon->setName(name);
        icon->setLocalScale(glm::vec3(1.0f));
        // Scattered around the cell so that icons of one harvest do not cover each other.
        icon->setLocalPosition(glm::vec3(at.x + static_cast<float>(qm::Random::range(-kSpreadX, kSpreadX)),
                                         at.y + static_cast<float>(qm::Random::range(-kSpreadY, kSpreadY)),
                                         kEffectsDepth));
        farm::stackDepths(*icon, farm::kMenuDepth + 40);
        if (auto flight = icon->get<HarvestPlantScript>()) {
            if (name == "coin")
                flight->setValue(kCoinPicture, HarvestPlantScript::kDollarIcon, kCoinSize);
            else
                flight->setValue(kMaterialPictures + name, HarvestPlantScript::kStorageButton, kGoodsSize);
        }
    }
}

void PlantControlScript::CreateAnimationAddValue(const std::string& name, const std::string& text,
                                                 bool showImage, int cell) {
    if (!effects) return;
    auto value = qm::Templates::instantiate(kValueTemplate, effects);
    value->setName(name);
    value->setLocalPosition(cellAt(cell < 0 ? nindex : cell));
    value->setLocalScale(glm::vec3(1.0f));
    // Ten above the flying icons, so the number stays readable over them.
    farm::stackDepths(*value, farm::kMenuDepth + 50);
    if (auto script = value->get<AddValueScript>()) script->setValue(text, showImage);
    // A money value brings its own coins, so callers that show "coin" need not start them. Their
    // number is fixed and does not follow the amount.
    if (name == "coin") CreateAnimationHarvest("coin", kCoinsFlying, cell);
}

// Takes no cell: the burst appears at nindex, which must be set before the call.
void PlantControlScript::CreateAnimationDiamond(int value) {
    if (!effects) return;
    auto burst = qm::Templates::instantiate(kDiamondTemplate, effects);
    burst->setLocalPosition(cellAt(nindex));
    burst->setLocalScale(glm::vec3(1.0f));
    farm::stackDepths(*burst, farm::kMenuDepth + 50);
    // The burst draws on the farm's own layer, so only its number is set here.
    if (auto script = burst->get<DiamondEffectScript>())
        if (script->Label) script->Label->setText(std::to_string(value));
}
