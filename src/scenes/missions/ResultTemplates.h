#pragma once
// Templates of the end of a mission: the checklist that lives for the run (with its rows), the finish-now
// question, the result dialog (with its rows, stars, failed banner and fireworks), and the calls by which the
// map and the mission scenes put them in place.

#include "engine/Handle.h"

namespace qm {
class Object;
}

namespace qm::scenes::missions {

inline constexpr const char* kChecklistTemplate = "Mission/DialogTask";
inline constexpr const char* kAskResultTemplate = "Mission/DialogAskResult";
inline constexpr const char* kResultTemplate = "Mission/DialogResult";

// Panel depths: over the HUD and the scenes' own popups, under the confirm box and the loading overlay.
inline constexpr int kChecklistDepth = 250;
inline constexpr int kAskResultDepth = 420;
inline constexpr int kResultDepth = 450;

// Registers the templates (once; later calls do nothing).
void registerResultTemplates();

// For the map and every mission scene: the run's checklist and achievement notice. The first ones made stay
// for the whole run; later copies remove themselves.
void placeRunDialogs();
// For every mission scene: the finish-now question "DialogAskResult" under `uiRoot` and a result dialog
// "DialogResult" (kept while one of an earlier scene of the same mission waits).
void placeMissionEndDialogs(Handle<Object> uiRoot);

// The builders, for the registration and for tests.
void buildChecklist(Object& root);
void buildTaskRow(Object& root);
void buildAskResult(Object& root);
void buildResult(Object& root);
void buildResultRow(Object& root);
void buildRocket(Object& root);

}  // namespace qm::scenes::missions
