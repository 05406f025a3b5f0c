#include "app/SceneRegistry.h"

#include "scenes/shell/ShellScenes.h"

namespace qm::app {

void registerScenes() {
    scenes::shell::registerAll();
}

}  // namespace qm::app
