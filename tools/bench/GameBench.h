#pragma once
// The real game in the benchmark: started headless on a user folder with every mission open, taken from
// scene to scene through its loading overlay, each mission scene made as busy as play makes it (every farm
// cell planted, six machines working with full queues, the store's three queues full), then timed frame by
// frame like the floor.

#include <cstdint>
#include <filesystem>
#include <string>

#include "BenchCase.h"

namespace qm::bench {

class GameBench {
  public:
    // The mission whose records the mission scenes are shown with: one that uses every area.
    static constexpr int kBusyMission = 50;

    // Starts the game on a fresh folder under `scratch`, in English unless `language` says otherwise
    // ("English" or "Vietnamese"), with every mission open unless `everythingOpen` is false (a new player's
    // folder, only its tutorials marked done); false when it cannot start (the log says why).
    bool start(const std::filesystem::path& scratch, const std::string& language = {},
               bool everythingOpen = true);
    void close();

    // Reads `mission` when above 0, asks the overlay for `scene` and runs frames until it is shown. Returns
    // the longest frame (logic and drawing) of the change, in ms; a negative value when it never arrived.
    double change(const std::string& scene, int mission = 0);
    // Fills the shown scene as play at its busiest would.
    void makeBusy(const std::string& scene);
    // One timed frame of the shown scene, drawn and shown.
    FrameSample frame(const std::string& shot = {});
    // The longest frame from the start to the title, in ms.
    double startUpMs() const { return startUpMs_; }
    // Frames with nothing timed, so that what a change started has settled.
    void run(int frames);

  private:
    // Frames until `scene` is shown; the longest of them in ms, or -1 when it never is.
    double arrive(const std::string& scene);
    void plantEveryCell();
    void fillTheFactory();
    void fillTheQueues();

    double startUpMs_ = 0;
};

}  // namespace qm::bench
