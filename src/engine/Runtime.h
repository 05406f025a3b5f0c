#pragma once
// The running game's services, one of each per process: resources (texts, pictures, clips), the preference
// store and the wall clock. The app opens them at start; game code reaches them from here.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Sprite.h"

namespace qm {

class Atlas;
class Http;
class Preferences;
class ResourcePaths;
class WallClock;

class Runtime {
  public:
    // Opens the baked assets folder (with an optional overlay of data files) and the preference store of the
    // user folder, and loads the settings. Throws ResourcePaths::Error when the assets are missing.
    static void open(const std::filesystem::path& assets, const std::filesystem::path& overlay,
                     const std::filesystem::path& userFolder);
    static void close();
    static bool isOpen();

    static const ResourcePaths& resources();
    static Atlas& atlas();
    static Preferences& preferences();
    static WallClock& clock();
    // HTTP requests of the game, polled once a frame; made on first use.
    static Http& http();
    // The frame's turn of the services: moves a fixed wall clock on and polls HTTP. Registered by the app.
    static void step(float unscaledSeconds);

    // Shorthands for the resources.
    static std::string text(std::string_view resource);
    static SpritePtr sprite(std::string_view path);
    static std::vector<SpritePtr> sprites(std::string_view folder);
    // The clip with this name, loaded once; null (logged) when missing.
    static AudioClipPtr clip(const std::string& name);
};

}  // namespace qm
