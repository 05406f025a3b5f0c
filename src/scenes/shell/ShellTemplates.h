#pragma once
// Templates of the shell: the confirm box, the sound manager's object with the loading overlay, and the
// platform plugin's stand-in dialogs.

namespace qm::scenes::shell {

inline constexpr const char* kAudioControlTemplate = "Common/AudioControl";

void registerTemplates();

}  // namespace qm::scenes::shell
