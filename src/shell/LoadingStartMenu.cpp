/*
 * goMenu makes the first update the only working one; player state and achievements are loaded
 * before the title scene is requested.
 */
#include "shell/LoadingStartMenu.h"

#include "online/DFB.h"
#include "shell/DataCache.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"

void LoadingStartMenu::awake() {
    goMenu = false;
    DFB::FBInit();
    showGift = true;
    showFullBanner = false;
}

void LoadingStartMenu::update() {
    if (goMenu) return;
    VariableSystem::Start();
    DataCache::GetAchievementCacheData();
    goMenu = true;
    LoadingScene::ShowLoadingScene("Menu", false);
}
