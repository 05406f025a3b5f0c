#include "shell/StartScene.h"

#include "engine/Scenes.h"

// The window already opens at the game's fixed 1280 x 720; there is nothing to change on a desktop.
void StartScene::start() {
    qm::Scenes::load("LoadingScene");
}
