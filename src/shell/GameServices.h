#pragma once
// Where the game's static state finds the engine's services it needs: the preference store of the user
// folder, the resource paths and the wall clock. They are the running game's (qm::Runtime), unless a test or
// a tool put its own in their place; the game's code reaches them from anywhere, as it reaches its other
// static state.

namespace qm {
class Preferences;
class ResourcePaths;
class WallClock;
}  // namespace qm

class GameServices {
  public:
    // Throw std::logic_error when neither an own service was set nor the game's runtime is open.
    static qm::Preferences& preferences();
    static const qm::ResourcePaths& resources();
    static qm::WallClock& wallClock();

    static bool hasPreferences();

    // Puts a service in place of the runtime's; nullptr gives the runtime's back. The caller keeps owning it.
    static void setPreferences(qm::Preferences* preferences) { preferences_ = preferences; }
    static void setResources(const qm::ResourcePaths* resources) { resources_ = resources; }
    static void setWallClock(qm::WallClock* clock) { clock_ = clock; }

  private:
    static inline qm::Preferences* preferences_ = nullptr;
    static inline const qm::ResourcePaths* resources_ = nullptr;
    static inline qm::WallClock* clock_ = nullptr;
};
