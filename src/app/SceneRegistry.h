#pragma once
// Every scene and template of the game, registered with the engine by name, and the scene the game opens
// with.

namespace qm::app {

inline constexpr const char* kFirstScene = "Start";  // the shell's first scene

void registerScenes();

}  // namespace qm::app
