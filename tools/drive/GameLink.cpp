/*
 * Passes the drive tool's requests on to the game: start() turns the drive options into a headless
 * app run, step() advances it, and close() shuts it down. Between those, the other methods reach
 * into the running engine for its preferences, clock, scene and picture.
 */
#include "GameLink.h"

#include <fmt/format.h>

#include "Driver.h"
#include "Script.h"
#include "app/Game.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "platform/Display.h"
#include "platform/WallClock.h"
#include "shell/LoadingScene.h"

namespace qm::drive {

bool GameLink::start(const DriveOptions& options, const std::filesystem::path& save) {
    app::Options game;
    game.headless = true;
    game.saveFolder = save;
    game.overlayFolder = options.overlay;
    game.seed = options.seed;
    game.startTime = options.now;
    return app::start(game);
}

void GameLink::step() {
    app::step();
}

void GameLink::close() {
    app::shutdown();
}

Preferences* GameLink::preferences() {
    // Null while the runtime is closed, so a caller must test the pointer before use.
    return Runtime::isOpen() ? &Runtime::preferences() : nullptr;
}

bool GameLink::shiftClock(double seconds) {
    Runtime::clock().shift(seconds);
    return true;
}

// A scene is shown once it is loaded and the loading overlay has gone.
std::string GameLink::shownScene() {
    // An empty name means that no scene is shown yet.
    if (Scenes::loading()) return {};
    if (auto overlay = Object::find("LoadingScene"))
        if (auto cover = overlay->get<LoadingScene>(); cover && cover->show) return {};
    return Scenes::current();
}

void GameLink::screenshot(const std::filesystem::path& file) {
    Display* display = app::display();
    if (!display) throw ScriptError("the game has no display to take a picture of");
    // Draws first so that the saved picture holds the present state; a failed save throws before
    // present() is reached.
    app::draw();
    try {
        display->saveScreenshot(file);
    } catch (const std::exception& failure) {
        throw ScriptError(fmt::format("cannot save \"{}\": {}", file.string(), failure.what()));
    }
    app::present();
}

}  // namespace qm::drive
