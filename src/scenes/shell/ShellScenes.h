#pragma once
// The shell's scenes ("Start", "LoadingScene", "Menu") and templates (the confirm box, the sound manager's
// object with its loading overlay), registered with the engine.

namespace qm::scenes::shell {

inline constexpr const char* kStartScene = "Start";

void registerAll();

}  // namespace qm::scenes::shell
