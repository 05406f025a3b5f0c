/*
 * A scene change runs as a small state machine over frames. A name in scene means a load is
 * waiting to start, async holds the load once begun, and show tells whether the cover is up.
 * ShowLoading only sets this state; update carries it forward. The wait before the load and the
 * wait after it share time_delay, which is set back to 0 between them.
 */
#include "shell/LoadingScene.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"

namespace {

qm::Handle<LoadingScene> overlay() {
    auto found = qm::Object::find("LoadingScene");
    return found ? found->get<LoadingScene>() : qm::Handle<LoadingScene>();
}

}  // namespace

// The overlay must already exist here, whereas HideLoadingScene accepts that there is none.
void LoadingScene::ShowLoadingScene(const std::string& scene, bool inGame) {
    overlay()->ShowLoading(scene, inGame);
}

void LoadingScene::HideLoadingScene() {
    auto found = overlay();
    if (found && found->show) found->HideLoading();
}

void LoadingScene::awake() {
    main = object().child("Main");
    black = object().child("Black");
    if (main) {
        // The path is remembered while the sprite is still in place, because holdCover later
        // removes the sprite and needs the path to bring it back.
        if (auto picture = main->get<qm::UiSprite>(); picture && picture->sprite())
            coverPicture = picture->sprite()->path;
        if (auto bar = main->child("ProgressBar")) {
            progressBar = bar->get<qm::ProgressBar>();
            if (auto text = bar->child("Label")) lbPercent = text->get<qm::Label>();
        }
    }
}

void LoadingScene::ShowLoading(const std::string& next, bool inGame) {
    time_delay = 0.0f;
    // Drops any earlier load, so update does not take its progress for that of the new scene.
    async.reset();
    show = true;
    blackCover = inGame;
    (inGame ? black : main)->setLocalScale(glm::vec3(1.0f));
    if (!inGame) holdCover(true);
    setPictures(true);
    if (next.empty()) {
        qm::log::error("Level scene is empty!");
    } else {
        scene = next;
        qm::Scenes::expect(next, inGame);
    }
    CommonObjectScript::isViewPoppup = true;
}

void LoadingScene::HideLoading() {
    CommonObjectScript::isViewPoppup = false;
    show = false;
    // The covers are hidden by scale and by disabling their pictures, not by deactivating objects,
    // so update goes on running on this component.
    main->setLocalScale(glm::vec3(0.0f));
    black->setLocalScale(glm::vec3(0.0f));
    setPictures(false);
    holdCover(false);
    if (progressBar) progressBar->setValue(0.0f);
    if (lbPercent) lbPercent->setText("0%");
}

void LoadingScene::setPictures(bool enabled) {
    for (auto cover : {main, black})
        if (cover)
            if (auto picture = cover->get<qm::UiSprite>()) picture->setEnabled(enabled);
}

// Releasing clears the sprite; holding fetches it by path only if none is set, so repeated calls
// do not fetch it again.
void LoadingScene::holdCover(bool held) {
    if (!main || coverPicture.empty()) return;
    auto picture = main->get<qm::UiSprite>();
    if (!picture) return;
    if (!held)
        picture->setSprite(nullptr);
    else if (!picture->sprite())
        picture->setSprite(qm::Runtime::sprite(coverPicture));
}

void LoadingScene::update() {
    if (show && async) {
        followLoad();
    } else if (async) {
        finishUnseenLoad();
    }
    // Runs whether or not the cover is up, so a scene still waiting when the application resumes
    // and hides the overlay is loaded all the same.
    startPendingLoad();
}

void LoadingScene::finishUnseenLoad() {
    // A return from the background hid the overlay while it loaded: the map still starts the clock.
    if (async->progress() < 1.0f) return;
    // A delta of 0 means the clock is stopped; only arrival in "Mission" starts it again, and
    // other scenes leave the time scale alone.
    if (qm::Time::delta() == 0.0f && async->scene() == "Mission") qm::Time::setScale(1.0f);
    async.reset();
}

void LoadingScene::followLoad() {
    float progress = async->progress();
    if (progressBar) progressBar->setValue(progress);
    // Truncated, not rounded: a progress of 0.456 shows 45%, and 0.999 shows 99%, so the closing
    // wait starts only when the load is complete.
    int percent = static_cast<int>(progress * 100.0f);
    if (lbPercent) lbPercent->setText(std::to_string(percent) + "%");
    if (percent < 100) return;
    time_delay += kFrameStep;
    if (time_delay >= kWait) {
        time_delay = 0.0f;
        // async is kept here; with show now false, the next update goes to finishUnseenLoad, which
        // releases it.
        HideLoading();
    }
    if (qm::Time::delta() == 0.0f && async->scene() == "Mission") qm::Time::setScale(1.0f);
}

void LoadingScene::startPendingLoad() {
    if (scene.empty()) return;
    time_delay += kFrameStep;
    if (time_delay > kWait) {
        time_delay = 0.0f;
        // Behind the black cover nothing of the scene shown is seen: it may go before the next is read.
        async = qm::Scenes::loadAsync(scene, blackCover);
        // An empty name marks the request as taken, so the load starts once.
        scene.clear();
    }
}

void LoadingScene::onApplicationResume() {
    HideLoading();
}
