/*
 * Turns the recipe of the product behind the static buttonSelect into texts and puts them on
 * labels. SetValue and SetName store strings in the component, and SetLabel copies the quantity
 * strings to their labels. The name takes another path: update writes it to its label on each
 * call, so SetName need not touch the label.
 */
#include "factory/MaterialTextController.h"

#include <fmt/format.h>

#include <string_view>

#include "bitmaptext/Label.h"
#include "engine/Object.h"
#include "factory/ButtonInPopupController.h"
#include "factory/FactoryScenesController.h"

namespace {

constexpr int kCell = 16;
constexpr int kPerRow = 16;

// Gives null when there is no button or the button has no ButtonInPopupController, and both
// setters then keep their old texts.
std::shared_ptr<ProductInfomation> selectedProduct() {
    const auto& button = MaterialTextController::buttonSelect;
    if (!button) return nullptr;
    const auto controller = button->get<ButtonInPopupController>();
    return controller ? FactoryScenesController::product(controller->IDbutton) : nullptr;
}

}  // namespace

std::vector<std::string> MaterialTextController::tableLines() {
    const std::string_view letters(kCharacters);
    std::vector<std::string> lines;
    for (size_t i = 0; i < letters.size(); ++i) {
        const int column = static_cast<int>(i) % kPerRow;
        const int row = static_cast<int>(i) / kPerRow;
        // Cells run left to right, then down: 'A' at index 10 gives "160 0 16 16 0 16 A", and 'G'
        // at index 16 starts the second row with "0 16 16 16 0 16 G".
        lines.push_back(
            fmt::format("{} {} {} {} 0 {} {}", column * kCell, row * kCell, kCell, kCell, kCell, letters[i]));
    }
    return lines;
}

void MaterialTextController::start() {
    // The table is laid out but no font is made from it, as the panel always was: `bitmapFont` stays empty
    // and its labels draw nothing.
    [[maybe_unused]] const std::vector<std::string> unused = tableLines();
}

void MaterialTextController::update() {
    if (!labelNameProduct) return;
    labelNameProduct->setText(nameProduct);
    labelNameProduct->refresh();
}

void MaterialTextController::SetValue() {
    const auto product = selectedProduct();
    if (!product) return;
    type = product->kinds();
    if (type >= 1) countMaterial = std::to_string(product->quantity(0)) + kVersus;
    if (type >= 2) countMaterial2 = std::to_string(product->quantity(1)) + kVersus;
}

void MaterialTextController::SetName() {
    const auto product = selectedProduct();
    if (!product) return;
    nameProduct = product->productionName;
}

// Shows what SetValue stored last, so SetValue has to run first.
void MaterialTextController::SetLabel() {
    const std::string* texts[] = {&countMaterial, &countMaterial2};
    for (size_t j = 0; j < labelCountMaterial.size() && j < 2; ++j) {
        if (!labelCountMaterial[j]) continue;
        labelCountMaterial[j]->setText(*texts[j]);
        labelCountMaterial[j]->refresh();
    }
}
