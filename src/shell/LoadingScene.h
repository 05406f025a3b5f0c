#pragma once
// The loading overlay: a full-screen cover that every scene change after the first goes through. It raises
// the popup flag, waits 20 frames, loads the scene in the background showing the progress, and hides itself
// 20 frames after the load has finished. It is the child "LoadingScene" of the sound manager's object, so it
// lives as long as the application.

#include <memory>
#include <string>

#include "engine/Component.h"

namespace qm {
class Label;
class ProgressBar;
class SceneLoad;
}  // namespace qm

class LoadingScene : public qm::Component {
  public:
    // The frame counter grows by this each counted frame; the 20th frame reaches kWait.
    static constexpr float kFrameStep = 0.01f;
    static constexpr float kWait = 0.2f;

    qm::Handle<qm::ProgressBar> progressBar;
    qm::Handle<qm::Label> lbPercent;
    std::shared_ptr<qm::SceneLoad> async;
    qm::Handle<qm::Object> main;
    qm::Handle<qm::Object> black;
    bool show = false;
    bool blackCover =
        false;  // the plain black cover, which hides everything, rather than the start-up picture
    std::string scene;
    // The start-up cover's picture: it fills a page of the title's art, so the cover holds it only while it
    // shows and the page leaves memory with the title.
    std::string coverPicture;
    float time_delay = 0.0f;

    static void ShowLoadingScene(const std::string& scene, bool inGame);
    static void HideLoadingScene();

    void ShowLoading(const std::string& scene, bool inGame);
    void HideLoading();

    void awake() override;
    void update() override;
    void onApplicationResume() override;

  private:
    void followLoad();
    void finishUnseenLoad();
    void startPendingLoad();
    void setPictures(bool enabled);
    void holdCover(bool held);
};
