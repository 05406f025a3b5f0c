#pragma once
// A tour of the game for pictures: every scene at its busiest, and from each, whatever a tap on any of its
// buttons opens (dialogs, popups, other scenes), and what a tap in that opens in turn, a few taps deep. Each
// new screen is saved as a picture once, then closed again with the back key, or by coming back to the scene
// and tapping the way there again, before the next button is tried.

#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bench/GameBench.h"

namespace qm::shots {

class Tour {
  public:
    static constexpr int kButtonsPerScreen = 48;
    // Taps deep: a dialog opened from a dialog opened from the scene.
    static constexpr int kDepth = 3;
    // Pictures of one scene and what opens from it, at most.
    static constexpr int kPicturesPerScene = 160;

    // Pictures go to `out` as <scene>.png and <scene>-<nn>-<button>[-<nn>-<button>...].png.
    Tour(bench::GameBench& game, std::filesystem::path out);

    // Arrives at `scene` (reading `mission` first when above 0, or the busy mission for a mission scene),
    // saves it as `name` (the scene's own name when empty), then tries its buttons, nested. Returns the
    // pictures saved.
    int visit(const std::string& scene, const std::string& name = {}, int mission = 0);
    // Tries the buttons of the screen as it stands, naming what they open after `name`; `comeBack` brings the
    // screen back when the back key does not.
    // Buttons that the screen under it (its signature `under`) offered as well are left out.
    int explore(const std::string& name, const std::function<void()>& comeBack, int depth = 0,
                const std::string& under = {});

    // Saves the screen as <name>.png, unless this very screen was saved before; true when saved.
    bool shot(const std::string& name, bool evenIfSeen = false);
    // What the screen offers: the scene and the paths a tap reaches.
    static std::string signature();

    void tap(const std::string& path);
    void tapAt(glm::vec2 screen);
    void holdAt(glm::vec2 screen, float seconds);
    void pressBack();
    bench::GameBench& game() { return game_; }
    int saved() const { return saved_; }

  private:
    void arrive(const std::string& scene, int mission);
    // The buttons on the screen not yet `tried`, less those that the screen under it (its signature `under`)
    // offered, closing buttons last.
    static std::vector<std::string> buttonsToTry(const std::string& under,
                                                 const std::set<std::string>& tried);
    void reportEnglish(const std::string& name);

    bench::GameBench& game_;
    std::filesystem::path out_;
    std::set<std::string> seen_;
    int saved_ = 0;
    int sceneStart_ = 0;
};

}  // namespace qm::shots
