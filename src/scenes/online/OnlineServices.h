#pragma once
// The online services that live for the whole run: the analytics manager with the screen-view logger, and
// the ad manager. The start-up scene places them, so they exist before any screen or event is reported.

namespace qm::scenes::online {

void placeOnlineServices();

}  // namespace qm::scenes::online
