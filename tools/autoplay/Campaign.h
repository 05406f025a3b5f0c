#pragma once
// A campaign player: plays the real game from the save its first mission needs, mission after mission, as a
// player of one style would: through the menu and the map into each briefing, the tutorial as it shows, the
// business of the mission by the moves of Business, the finish-now question and the result; a mission lost
// on its last try is skipped. It reads the game's state to decide and acts only by pointer and keys. One
// line a mission goes to standard output.

#include <glm/glm.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Style.h"

namespace qm::autoplay {

class Frames;
class Gestures;
class Watch;
struct Journal;

class Campaign {
  public:
    static constexpr int kLoadFrames = 1200;        // a scene may take this long to show
    static constexpr double kHeartSeconds = 600.0;  // a heart comes back in this wall-clock time

    struct Plan {
        Style style;
        std::uint64_t seed = 1;
        int first = 1;
        int last = 50;
        std::filesystem::path overlay;
        std::filesystem::path save;  // empty: a temporary folder, removed afterwards
    };
    // What one mission came to, as the line prints it.
    struct Outcome {
        int mission = 0;
        int stars = 0;
        int tries = 0;
        int daysLeft = 0;
        std::int64_t dollars = 0;
        int diamonds = 0;
        std::int64_t taps = 0;
    };

    explicit Campaign(Plan plan);
    // Plays the missions; 0 when every mission came to its line, 1 when the game failed a check (the cause
    // on standard error).
    int run();

    static std::string line(const Outcome& outcome);

  private:
    static constexpr int kStuck = 3;  // a game process's exit code: the player got stuck in a mission

    // One game process's stretch of the campaign, from the journal's next mission; its exit code.
    int stretch(bool fresh);
    void play(Frames& frames, Gestures& gestures, bool fresh);
    // Prints a mission's line; the campaign goes on after it.
    void report(const Outcome& outcome);
    Outcome mission(int number);
    // One try: from the map (or the briefing a try-again reopened) to the result; the stars won.
    int attempt(int number, Outcome& outcome);
    void toMap();
    void openBriefing(int number);
    void startMission();
    // Plays in the mission's scenes until its result shows; the stars.
    int playToResult(Outcome& outcome);
    // The result's stars; then its OK, back to the map.
    int leaveResult(Outcome& outcome);
    int abandon(Outcome& outcome, const std::string& why);
    bool finishNow() const;

    // The pointer, kept to the style's pace: waits out the gap since the last tap first.
    void tap(glm::vec2 at, int frames = 1);
    // Waits out the rest of the gap since the last tap.
    void readyToTap();
    bool tapAny(std::initializer_list<std::string_view> tails);
    void waitFrames(int frames);
    void waitForScene();
    // Casual eyes: when the screen changed since the last look, it stands a while before the player acts.
    void notice();
    [[noreturn]] void stuck(const std::string& why);

    Plan plan_;
    Journal* journal_ = nullptr;
    Frames* frames_ = nullptr;
    Gestures* gestures_ = nullptr;
    std::int64_t lastTap_ = -1000000;
    std::int64_t taps_ = 0;
    bool retry_ = false;
    Outcome current_;                // the mission in play
    std::filesystem::path logFile_;  // a loss now is played again through the result's try-again
    std::string lastLook_;
    std::FILE* out_ = stdout;                           // where the mission lines go
    std::function<void(const std::string&)> complain_;  // a note on standard error
};

}  // namespace qm::autoplay
