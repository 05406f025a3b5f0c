/*
 * Forwards the tools' calls to the app functions and to the engine's clock, preferences and
 * scenes, and keeps no state of its own. Failures to take a picture come out as ToolError,
 * whatever the display threw.
 */
#include "common/GameLink.h"

#include <fmt/format.h>

#include "app/Game.h"
#include "common/ToolError.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "platform/Display.h"
#include "platform/WallClock.h"
#include "shell/LoadingScene.h"

namespace qm::tools {

bool GameLink::start(app::Options options) {
    // Overrides whatever the caller put in its own copy of the options.
    options.headless = true;
    return app::start(options);
}

void GameLink::step() {
    app::step();
}

bool GameLink::closing() {
    return app::closing();
}

void GameLink::close() {
    app::shutdown();
}

Preferences* GameLink::preferences() {
    return Runtime::isOpen() ? &Runtime::preferences() : nullptr;
}

bool GameLink::shiftClock(double seconds) {
    Runtime::clock().shift(seconds);
    return true;
}

double GameLink::clockNow() {
    return Runtime::clock().now();
}

// A scene is shown once it is loaded and the loading overlay has gone.
std::string GameLink::shownScene() {
    if (Scenes::loading()) return {};
    // The new scene can already be current while the overlay still covers it, so an overlay that
    // shows counts as loading.
    if (auto overlay = Object::find("LoadingScene"))
        if (auto cover = overlay->get<LoadingScene>(); cover && cover->show) return {};
    return Scenes::current();
}

void GameLink::screenshot(const std::filesystem::path& file) {
    Display* display = app::display();
    if (!display) throw ToolError("the game has no display to take a picture of");
    // The frame is drawn afresh before saving, so the picture shows the state after the last step;
    // present follows only when saving worked.
    app::draw();
    try {
        display->saveScreenshot(file);
    } catch (const std::exception& failure) {
        throw ToolError(fmt::format("cannot save \"{}\": {}", file.string(), failure.what()));
    }
    app::present();
}

}  // namespace qm::tools
