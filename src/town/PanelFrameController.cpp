/*
 * Draws the talk frames from static lists that do not belong to one panel instance. start()
 * redraws the whole state, while update() waits for isUpdate and then draws the newest finished
 * talk and the current one. iDFinishTalk and iDProductResearch run in parallel, entry for entry.
 */
#include "town/PanelFrameController.h"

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
#include "town/FrameController.h"
#include "town/OnClickHouse.h"
#include "town/PanelHouseController.h"
#include "town/TownPopups.h"
#include "town/TownScenesController.h"
#include "town/VilageResearchController.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

void PanelFrameController::start() {
    isUpdate = false;
    // All frames start hidden, so a house without an entry shows none.
    for (auto& frame : arrayFrameResult)
        if (frame) frame->object().setActive(false);
    for (std::size_t at = 0; at < iDFinishTalk.size() && at < iDProductResearch.size(); ++at) {
        const auto house = static_cast<std::size_t>(iDFinishTalk[at]);
        // A negative id becomes a huge unsigned value, so this one test refuses both ends of the
        // range.
        if (house >= arrayFrameResult.size() || !arrayFrameResult[house]) continue;
        arrayFrameResult[house]->object().setActive(true);
        arrayFrameResult[house]->setImage(TownPopups::productSprite(iDProductResearch[at]));
    }
    // The current talk comes last, so for a house that also has a result talk() runs after
    // setImage().
    if (iDtalKing >= 0 && static_cast<std::size_t>(iDtalKing) < arrayFrameResult.size())
        if (auto& frame = arrayFrameResult[static_cast<std::size_t>(iDtalKing)]) {
            frame->object().setActive(true);
            frame->talk();
        }
}

void PanelFrameController::update() {
    if (!isUpdate) return;
    // Only the last pair is read; earlier pairs rely on start() or a former update.
    if (!iDFinishTalk.empty() && !iDProductResearch.empty()) {
        const auto house = static_cast<std::size_t>(iDFinishTalk.back());
        if (house < arrayFrameResult.size() && arrayFrameResult[house]) {
            arrayFrameResult[house]->object().setActive(true);
            arrayFrameResult[house]->setImage(TownPopups::productSprite(iDProductResearch.back()));
        }
    }
    if (iDtalKing >= 0 && static_cast<std::size_t>(iDtalKing) < arrayFrameResult.size())
        if (auto& frame = arrayFrameResult[static_cast<std::size_t>(iDtalKing)]) {
            frame->object().setActive(true);
            frame->talk();
        }
    isUpdate = false;
}
