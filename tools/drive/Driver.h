#pragma once
// Runs the drive tool's commands on the real game, headless, one fixed step at a time. Preferences set before
// the first other command are written to the save folder before the game starts; the game starts at that
// command and closes, as its window's close would close it, when the driver finishes.

#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string>

#include "Script.h"
#include "engine/Preferences.h"

namespace qm::drive {

struct DriveOptions {
    std::filesystem::path save;  // empty: a temporary folder, removed at the end
    std::filesystem::path overlay;
    std::optional<uint64_t> seed;
    std::optional<std::string> now;
};

class Driver {
  public:
    static constexpr int kStepsPerSecond = 60;
    static constexpr double kSceneWaitSeconds = 30.0;
    static constexpr int kDragSteps = 10;  // frames over which a drag moves from its start to its end

    explicit Driver(DriveOptions options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs one checked command; throws ScriptError when it fails.
    void run(const Command& command);
    // Closes the game if it started and writes what was set before it; throws ScriptError when that cannot be
    // written. Safe to call twice.
    void finish();
    bool started() const { return started_; }

  private:
    void startGame();
    void frames(int count);
    void set(const Command& command);
    void get(const std::string& key);
    void waitScene(const std::string& name);
    glm::vec2 target(const Command& command, size_t pathArgs) const;
    void press(glm::vec2 at, double seconds);
    void drag(glm::vec2 from, glm::vec2 to);
    void text(const std::string& path);
    void shot(const std::string& file);

    DriveOptions options_;
    std::filesystem::path temporary_;
    std::optional<Preferences> early_;  // the preferences written before the game starts
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace qm::drive
