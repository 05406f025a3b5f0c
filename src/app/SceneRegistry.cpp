#include "app/SceneRegistry.h"

#include "scenes/frame/FrameScenes.h"
#include "scenes/missions/MissionMapScene.h"
#include "scenes/shell/ShellScenes.h"

namespace qm::app {

void registerScenes() {
    scenes::shell::registerAll();
    scenes::missions::registerMissionScenes();
    scenes::frame::registerFrameScenes();
}

}  // namespace qm::app
