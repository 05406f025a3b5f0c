#pragma once
// What the checklist, the finish-now question, the result and the notices do alike: hang under the sound
// manager's object so that they outlive scene loads, keep only the oldest of their kind, read the developer
// keys, and ask the neighbours that may postpone or count them.

#include <string_view>

namespace qm {
class Object;
}

class MissionDialogs {
  public:
    // Moves `object` under "AudioControl" keeping its place on the screen; nothing when there is none.
    static void moveUnderSoundManager(qm::Object& object);
    // Destroys every object tagged `tag` but the oldest; true when that destroyed `object` itself.
    static bool destroyedAsDuplicate(qm::Object& object, std::string_view tag);
    // A developer key went down this frame, and the settings allow developer keys.
    static bool developerKey(std::string_view key);
    // The town's lucky wheel is spinning, which postpones the finish-now question.
    static bool luckyWheelSpinning();
    // One tap counted on the farm tutorial, when the checklist closes during it.
    static void countFarmTutorialTap();
    // The farm's open cell panel closes when the result opens over the farm.
    static void closeFarmPanel();
    // The tutorial step shared by the factory, town and village tutorials starts again (try again).
    static void restartTutorialStep();
};
