/*
 * Turns a precision range into one set of estimates and shows them as tiles. Draw fills the
 * product ids and the rows, and fillTiles only reads them, so Draw has to run before start.
 * Closing ends in Destroy, which parks the object, inactive, under the HUD and sets `kept_`. From
 * then on onEnable shows it again and update handles the close request itself. In mission 11's
 * tutorial the close also waits for its step.
 */
#include "town/MaketResearchResultController.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "factory/FactoryTutorial.h"
#include "frame/CommonObjectScript.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "missions/MissionData.h"
#include "shell/VariableSystem.h"

using Assets::Scripts::Common::MissionData;
#include "town/CreatTownScenesController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <algorithm>

// Draws in thousandths and cuts back to whole percent: for 60 to 80 a draw of 73456 gives 73, and
// 80 needs a draw of exactly 80000. Equal or reversed bounds skip the draw and return `least`.
int MaketResearchResultController::DrawPrecision(int least, int most) {
    const int low = least * kScale;
    const int high = most * kScale;
    return (high > low ? qm::Random::range(low, high) : low) / kScale;
}

void MaketResearchResultController::Draw() {
    precision = DrawPrecision(precisionMin, precisionMax);
    qm::log::info("result: {}", precision);
    IDAllowViewProduct.clear();
    listProductInfor.clear();
    // Both lists are already empty here, so without store data the result has a precision but no
    // rows.
    if (!MissionData::shopDataMission) return;
    for (const auto& product : MissionData::shopDataMission->listProducts) {
        IDAllowViewProduct.push_back(product->idProduct);
        // A product with no planned requests (negative) shows no estimate.
        if (product->numberRequest <= 0) continue;
        ProductInforMaketResearchResult row;
        row.iDProduct = product->idProduct;
        // Whole-number division rounds down: precision 85 with 7 requests gives 595 / 100 = 5.
        // Precision 40 with 2 requests gives 0, a row that fillTiles leaves out.
        row.percentProduct = precision * product->numberRequest / 100;
        listProductInfor.push_back(row);
    }
    std::sort(listProductInfor.begin(), listProductInfor.end());
}

void MaketResearchResultController::start() {
    if (labelOther[0]) labelOther[0]->setText(TownScenesController::text("CONGRATULATIONS"));
    if (labelOther[1]) labelOther[1]->setText(TownScenesController::text("MaketResearchResult"));
    fillTiles();
}

void MaketResearchResultController::fillTiles() {
    // `rows` is the index of the last grid row, not a count: 7 products give 6 / 3 = 2, so rows 0
    // to 2 stay on and laidOut gets 3. With no product the first row still shows. The size is
    // tested first because 0 - 1 would wrap round in an unsigned type.
    const int rows =
        static_cast<int>(IDAllowViewProduct.size() == 0 ? 0 : (IDAllowViewProduct.size() - 1)) / kTilesARow;
    for (std::size_t row = 0; row < gridItem.size(); ++row)
        if (gridItem[row]) gridItem[row]->setActive(static_cast<int>(row) <= rows);
    if (laidOut) laidOut(rows + 1);
    // A tile is the parent of its picture.
    auto tileOf = [](const qm::Handle<qm::UiSprite>& picture) {
        auto parent = picture->object().parent();
        return parent ? parent : picture->objectHandle();
    };
    for (auto& picture : listProductView)
        if (picture) tileOf(picture)->setActive(false);
    count = 0;
    // Draw sorted the rows in ascending order, so they are read from the back. `count` moves only
    // when a tile is filled, which leaves no gaps for skipped rows.
    for (auto row = listProductInfor.rbegin(); row != listProductInfor.rend(); ++row) {
        if (row->percentProduct == 0 || count >= static_cast<int>(listProductView.size())) continue;
        const auto at = static_cast<std::size_t>(count);
        tileOf(listProductView[at])->setActive(true);
        listProductView[at]->setSprite(TownPopups::productSprite(row->iDProduct));
        if (at < listLabelProductView.size())
            listLabelProductView[at]->setText(std::to_string(row->percentProduct));
        ++count;
    }
}

void MaketResearchResultController::update() {
    ControlHelp();
    // Until the first close the base class runs the popup; a kept one only has to watch for a
    // close request.
    if (!kept_) {
        TownResultPopup::update();
        return;
    }
    if (shown() && TownPopups::closeAsked()) Close_Click();
}

void MaketResearchResultController::Destroy() {
    auto hud = TownPopups::hud();
    hidden();
    TownScenesController::townsBusy[TownScenesController::kMaketResearch] = false;
    if (!hud) {
        object().destroy();
        return;
    }
    // When a reopened result is closed again, the child found under this name can be this object
    // itself, so it must be excluded before the older one is destroyed.
    if (auto earlier = hud->object().child(kName); earlier && earlier != object().handle())
        earlier->destroy();
    kept_ = true;
    object().setParent(hud->objectHandle(), true);
    object().setActive(false);
    hud->maketResearchResult = object().handle();
    hud->ResultButtonVisible();
    hud->typeReasearch = 0;
}

// Does nothing on the first activation, because only Destroy sets `kept_`.
void MaketResearchResultController::onEnable() {
    if (kept_) show();
}

namespace {

constexpr int kHelpMission = 11;
constexpr int kHelpStep = 7;
constexpr float kHelpCircle = 30.0f;
constexpr glm::vec3 kHelpHand{-100.0f, 100.0f, 100.0f};

bool helpWaits() {
    return TownScenesController::isHelp && VariableSystem::mission == kHelpMission &&
           CreatAndControlPanelHelp::countClickHelpPanel == kHelpStep;
}

}  // namespace

// Runs on each update, so the circle and hand disappear as soon as the popup hides or the step
// moves on.
void MaketResearchResultController::ControlHelp() {
    auto body = object().child(kBody);
    auto ok = body ? body->child("Ok") : qm::Handle<qm::Object>();
    if (!ok) return;
    if (shown() && helpWaits()) {
        FactoryTutorial::show(ok, FactoryTutorial::kCircle, glm::vec3(kHelpCircle));
        FactoryTutorial::show(ok, FactoryTutorial::kHand, kHelpHand);
    } else {
        FactoryTutorial::hide(ok, FactoryTutorial::kCircle);
        FactoryTutorial::hide(ok, FactoryTutorial::kHand);
    }
}

// In mission 11's tutorial a close at any step but 7 only clicks. At step 7 the step becomes 8
// before the base class closes the popup.
void MaketResearchResultController::Close_Click() {
    if (TownScenesController::isHelp && VariableSystem::mission == kHelpMission) {
        if (!helpWaits()) {
            TownPopups::play(TownPopups::kClick);
            return;
        }
        CreatAndControlPanelHelp::setStep(kHelpStep + 1);
    }
    TownResultPopup::Close_Click();
}
