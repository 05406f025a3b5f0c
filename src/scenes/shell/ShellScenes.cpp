#include "scenes/shell/ShellScenes.h"

#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "scenes/common/Cameras.h"
#include "scenes/online/OnlineServices.h"
#include "scenes/shell/MenuScene.h"
#include "scenes/shell/ShellDialogs.h"
#include "scenes/shell/ShellTemplates.h"
#include "shell/LoadingStartMenu.h"
#include "shell/StartScene.h"

namespace qm::scenes::shell {
namespace {

void buildStart() {
    makeCameras();
    Object::create("StartScene")->add<StartScene>();
}

// The start-up scene: the sound manager (which carries the loading overlay for the whole run), the online
// services, and the controller that loads the player's state and asks for the title.
void buildLoadingScene() {
    makeCameras();
    Templates::instantiate(kAudioControlTemplate);
    online::placeOnlineServices();
    Object::create("LoadingStartMenu")->add<LoadingStartMenu>();
}

}  // namespace

void registerAll() {
    registerTemplates();
    registerDialogTemplates();
    Scenes::add(kStartScene, buildStart);
    Scenes::add("LoadingScene", buildLoadingScene);
    Scenes::add("Menu", buildMenu);
}

}  // namespace qm::scenes::shell
