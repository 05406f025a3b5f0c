#pragma once
// The calls the mission map makes on the dialogs it holds and on the in-mission checklist, gathered in one
// place: the briefing and its booster shop, the checklist's rows, and the power-up and booster flags. Each
// call finds its dialog by the object given and does nothing when the dialog is not there.

#include "engine/Handle.h"

#include <cstdint>

namespace qm {
class Object;
}

namespace MapDialogs {

// The briefing object "Dialog"/"DialogMission" under the map controller's object.
inline constexpr const char* kBriefingPath = "UI Root/Mission/Dialog/DialogMission";
inline constexpr const char* kShopName = "DialogShop";
inline constexpr const char* kChecklistName = "DialogTask";

// Opens the briefing of `level`, whose records are in place.
void openBriefing(qm::Handle<qm::Object> briefing, std::int32_t level);
bool briefingOpen(qm::Handle<qm::Object> briefing);
void closeBriefing(qm::Handle<qm::Object> briefing);
// The booster shop beside the briefing.
bool shopOpen(qm::Handle<qm::Object> briefing);
void closeShop(qm::Handle<qm::Object> briefing);

// Removes the checklist's rows before a briefing builds them again; a new choice of mission also clears its
// "all met" flag.
void clearChecklist(bool newMission);

// Clears the power-ups and the boosters of the next mission.
void resetItems();

}  // namespace MapDialogs
