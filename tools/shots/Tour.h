#pragma once
// A tour of the game for pictures: every scene at its busiest, and from each, whatever one tap on any of its
// buttons opens (dialogs, popups, other scenes), each saved as a picture, then closed again with the back
// key, or by coming back to the scene, before the next button is tried.

#include <filesystem>
#include <string>
#include <vector>

#include "bench/GameBench.h"

namespace qm::shots {

class Tour {
  public:
    static constexpr int kButtonsPerScene = 48;

    // Pictures go to `out` as <scene>.png and <scene>-<nn>-<button>.png.
    Tour(bench::GameBench& game, std::filesystem::path out);

    // Arrives at `scene`, saves it, then tries its buttons. Returns the pictures saved.
    int visit(const std::string& scene);

  private:
    // What the screen offers: the scene and the paths a tap reaches.
    std::string signature() const;
    void arrive(const std::string& scene);
    void tap(const std::string& path);
    void pressBack();
    bool backTo(const std::string& scene, const std::string& before);
    void shot(const std::string& name);

    bench::GameBench& game_;
    std::filesystem::path out_;
    int saved_ = 0;
};

}  // namespace qm::shots
