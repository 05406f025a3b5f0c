/*
 * Shows an upgrade's outcome and ends its hold on the technology building. SetImage supplies the
 * object and level, start() the fixed texts, and Destroy() releases the building before the popup
 * removes itself.
 */
#include "town/TechnogyResultController.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

#include <fmt/format.h>

std::string TechnogyResultController::picture(int id, int level) {
    // Id 5 at level 3 gives "Town/TechnogyItemResult/05_3".
    return fmt::format("{}{}_{}", kPictures, id, level);
}

void TechnogyResultController::SetImage(int ID, int level) {
    IDObject = ID;
    levelObject = level;
    if (icon) icon->setSprite(qm::Runtime::sprite(picture(ID, level)));
}

void TechnogyResultController::start() {
    if (lbInfor) lbInfor->setText(TownScenesController::text("UpgradeTechnogy"));
    if (lbButton) lbButton->setText(TownPopups::factoryText("AGREE"));
}

void TechnogyResultController::Destroy() {
    // TechnogyController::Upgrade_Click raised this flag when the upgrade was paid.
    TownScenesController::townsBusy[TownScenesController::kTechnogy] = false;
    hidden();
    object().destroy();
}
