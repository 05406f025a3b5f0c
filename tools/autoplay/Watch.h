#pragma once
// The checks that a monkey run makes after every frame: no component step failed, no stock, dollars, diamonds
// or hearts below zero, the map shown with time running, and, in a relaunched game, the diamonds that the
// last one closed with. It also follows the shown scene, keeps what the game logs as errors and samples the
// state into the run's digest.

#include <cstdint>
#include <optional>
#include <string>

namespace qm::autoplay {

struct Journal;

class Watch {
  public:
    static constexpr const char* kMapScene = "Mission";
    static constexpr int kSettleFrames = 60;  // a map just reached must have its time running within these
    static constexpr int kTraceFrames = 600;  // the state is mixed into the digest this often

    explicit Watch(Journal& journal);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // The checks after a frame; the first fault found, described, or nothing.
    std::optional<std::string> afterFrame(std::int64_t frame);
    // After the game closed: a step that failed while it closed.
    std::optional<std::string> afterClose();
    // The error that the game logged last, for the failure's report.
    const std::string& lastError() const { return lastError_; }
    const std::string& scene() const { return scene_; }

  private:
    std::optional<std::string> stepsHeld() const;
    std::optional<std::string> nothingNegative() const;
    std::optional<std::string> mapRuns(std::int64_t frame);
    std::optional<std::string> diamondsKept();
    void followScene(std::int64_t frame);
    void sample(std::int64_t frame);

    Journal& journal_;
    std::string scene_;
    std::string lastError_;
    bool onMap_ = false;
    std::int64_t arrivedAt_ = 0;
    bool stoppedSinceArrival_ = false;
    bool diamondsCompared_ = false;
};

}  // namespace qm::autoplay
