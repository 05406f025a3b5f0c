#pragma once
// The developer tools' one door into the game program: starting it headless, stepping it, and the few parts
// of it that the tools reach (preferences, wall clock, screen). Everything else goes through the engine.

#include <filesystem>
#include <string>

namespace qm {
class Preferences;
}
namespace qm::app {
struct Options;
}

namespace qm::tools {

class GameLink {
  public:
    // Starts the game with the given options, always headless; false when it could not start (the log says
    // why).
    static bool start(app::Options options);
    static void step();
    // True once the game asked to end, as its window's close would end it.
    static bool closing();
    // Closes the game as its window's close does: every object destroyed in order, the preferences saved.
    static void close();

    // The game's own preferences, or none when it does not hand them out.
    static Preferences* preferences();
    // Moves the game's wall clock by `seconds`; false when the game does not hand it out.
    static bool shiftClock(double seconds);
    // The game's wall clock, Unix seconds.
    static double clockNow();
    // The scene that is loaded and not covered by a loading overlay; empty while a load is under way.
    static std::string shownScene();
    // Draws the frame and saves it; throws ToolError when there is no display or the file cannot be written.
    static void screenshot(const std::filesystem::path& file);
};

}  // namespace qm::tools
