/*
 * Swaps between a label of moving dots and a product picture: talk() and setImage() set `finished`
 * along with which widget is visible, and update() advances the dots only while that flag is
 * false.
 */
#include "town/FrameController.h"

#include <algorithm>
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionData.h"
#include "shell/LoadingScene.h"
#include "town/CreatTownScenesController.h"
#include "town/OnClickHouse.h"
#include "town/PanelFrameController.h"
#include "town/PanelHouseController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "town/VilageResearchController.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

void FrameController::talk() {
    finished = false;
    if (imageProduct) imageProduct->object().setActive(false);
    if (label) label->object().setActive(true);
}

void FrameController::setImage(qm::SpritePtr picture) {
    finished = true;
    if (label) label->object().setActive(false);
    if (imageProduct) {
        imageProduct->object().setActive(true);
        imageProduct->setSprite(std::move(picture));
    }
}

void FrameController::update() {
    if (finished || !label) return;
    const char* dots = timeCount <= 1.0f ? "." : timeCount <= 2.0f ? ".." : "...";
    label->setText(dots);
    // The text is chosen before the clock moves, so each step lasts about a second: 0.4 gives one
    // dot, 1.5 two, 2.5 three, and past 3 the cycle starts again.
    if (timeCount > 3.0f) timeCount = 0;
    timeCount += qm::Time::delta();
}
