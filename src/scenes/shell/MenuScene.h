#pragma once
// The title scene "Menu": the farm backdrop with the pig that trots and jumps, the logo, and the play button
// that covers the screen with its "touch to start" caption.

namespace qm::scenes::shell {

void buildMenu();

}  // namespace qm::scenes::shell
