/*
 * Takes its place from the selected machine and its texts from the selected product button, both
 * read once in start. Either may be absent: without a machine the panel keeps its position, and
 * without a product its labels stay unchanged.
 */
#include "factory/PanelTextMaterialController.h"

#include "engine/Object.h"
#include "factory/ButtonInPopupController.h"
#include "factory/FactoryScenesController.h"
#include "factory/MachineController.h"
#include "frame/CommonObjectScript.h"
#include "ui/Label.h"

void PanelTextMaterialController::start() {
    if (const auto machine = MachineController::machineSelect) {
        const glm::vec3 at = machine->object().position();
        object().setPosition({at.x / kWorldToUi, (at.y + 1.0f) / kWorldToUi, 0.0f});
    }
    const auto button = ButtonInPopupController::buttonProductSelect;
    const auto info = button ? FactoryScenesController::product(button->IDbutton) : nullptr;
    if (!info) return;
    if (nameProduct) nameProduct->setText(info->productionName);
    // The shorter of the label list and the recipe sets the end, so materialId and quantity are
    // asked only for kinds the recipe counts.
    for (size_t j = 0; j < countProducts.size() && static_cast<int>(j) < info->kinds(); ++j)
        if (countProducts[j]) {
            const int kind = static_cast<int>(j);
            countProducts[j]->setText(std::to_string(info->quantity(kind)) + "/" +
                                      std::to_string(CommonObjectScript::material(info->materialId(kind))));
        }
}
