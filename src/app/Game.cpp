#include "app/Game.h"

#include <malloc.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/PagePrefetch.h"
#include "app/SceneRegistry.h"
#include "bitmaptext/FontLibrary.h"
#include "engine/Atlas.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/RenderPass.h"
#include "engine/ResourcePaths.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "platform/Audio.h"
#include "platform/Display.h"
#include "platform/Events.h"
#include "platform/UserFolder.h"
#include "platform/WallClock.h"

namespace qm::app {
namespace {

constexpr double kMinimisedWait = 0.25;  // seconds between looks at a minimised window's queue
constexpr int kFramesBeforeTrim = 3;
// Blocks from this size up (decoded pictures, their driver copies, decoded sound) get pages of their own,
// which go back to the system when freed, whichever thread made them; left to itself the allocator raises
// this bound as such blocks are freed and then keeps them in its heaps.
constexpr int kOwnPagesFrom = 512 * 1024;

struct State {
    std::unique_ptr<UserFolder> folder;
    std::unique_ptr<Display> display;
    std::unique_ptr<Audio> audio;
    RenderPass pass;
    bool closing = false;
    bool started = false;
};

State& state() {
    static State instance;
    return instance;
}

void complain(const std::string& what) {
    std::fprintf(stderr, "Quillmoor cannot start: %s\n", what.c_str());
    log::error("Quillmoor cannot start: {}", what);
}

bool openUserFolder(const Options& options) {
    auto& folder = state().folder;
    folder = std::make_unique<UserFolder>();
    auto path = options.saveFolder.empty() ? UserFolder::defaultPath() : options.saveFolder;
    switch (folder->open(path)) {
        case UserFolder::Status::Ready:
            return true;
        case UserFolder::Status::Busy:
            complain("another copy of the game is running on " + path.string() + " (" + folder->error() +
                     ")");
            return false;
        case UserFolder::Status::Failed:
            complain("the user folder " + path.string() + " cannot be used: " + folder->error());
            return false;
    }
    return false;
}

// What a baked resource folder cannot be without: the game would open with no text, pictures or sound.
constexpr std::array<const char*, 3> kRequiredResources = {"data/Settings.xml", "art/atlas.json", "audio"};

bool openResources(const Options& options) {
    auto assets = ResourcePaths::besideExecutable();
    for (const char* required : kRequiredResources) {
        std::error_code ec;
        if (!std::filesystem::exists(assets / required, ec)) {
            complain("the game's resources are missing: there is no " + (assets / required).string());
            return false;
        }
    }
    try {
        Runtime::open(assets, options.overlayFolder, state().folder->path());
        Tolvan::FontLibrary::use(Runtime::resources(), &Runtime::atlas());
    } catch (const std::exception& failure) {
        complain(std::string("the game's resources are missing: ") + failure.what());
        return false;
    }
    return true;
}

bool setClock(const Options& options) {
    WallClock& clock = Runtime::clock();
    if (!options.startTime) {
        clock.useReal();
        return true;
    }
    auto start = WallClock::parseLocal(*options.startTime);
    if (!start) {
        complain("the start time \"" + *options.startTime + "\" is not of the form 2026-03-04T10:00:00");
        return false;
    }
    clock.set(static_cast<double>(*start));
    return true;
}

// At a scene change, once the objects of the scene before are gone, the atlas pages that nothing holds any
// more are let go before the next scene loads its own: memory follows the scene shown, not every scene seen.
void releaseUnusedPages() {
    if (!Runtime::isOpen()) return;
    state().pass.forgetFrame();
    if (int released = Runtime::atlas().releaseUnused(); released > 0)
        log::info("{} atlas pages let go at the scene change", released);
}

// A few frames after a scene change the new pages are with the driver and their decoded copies are freed;
// the allocator keeps such big freed blocks for itself unless asked to give them back. Pages read ahead that
// the scene did not ask for go then, and so do those of what outlived the change by a frame or two (the
// mission's HUD leaves once the map is up).
void trimAfterSceneChange() {
    static std::string seen;
    static int framesSince = 0;
    if (Scenes::current() != seen) {
        seen = Scenes::current();
        framesSince = 0;
    }
    if (framesSince++ != kFramesBeforeTrim || !Runtime::isOpen()) return;
    Runtime::atlas().settle();
    releaseUnusedPages();
    ::malloc_trim(0);
}

// The game's own parts of each frame, in the engine's phases.
void installSystems() {
    using Phase = Lifecycle::Phase;
    Lifecycle::addSystem(Phase::Input, "app.runtime", [] { Runtime::step(Time::unscaledDelta()); });
    // The frame's changes go to the disk on the store's own thread; closing the game waits for the last.
    Lifecycle::addSystem(Phase::EndOfFrame, "app.preferences",
                         [] { Runtime::preferences().flushInBackground(); });
    Lifecycle::addSystem(Phase::EndOfFrame, "app.memory", trimAfterSceneChange);
}

}  // namespace

bool start(const Options& options) {
    State& s = state();
    ::mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    if (!openUserFolder(options) || !openResources(options) || !setClock(options)) return false;
    try {
        DisplayOptions shown;
        shown.offscreen = options.headless;
        s.display = std::make_unique<Display>(shown);
    } catch (const std::exception& failure) {
        complain(failure.what());
        return false;
    }
    s.audio = std::make_unique<Audio>();
    Random::seed(options.seed.value_or(static_cast<uint64_t>(Runtime::clock().nowSeconds())));
    Time::reset();
    Engine::start();
    installSystems();
    Scenes::setBetweenScenes(releaseUnusedPages);
    PagePrefetch::install();
    registerScenes();
    Scenes::load(kFirstScene);
    s.closing = false;
    s.started = true;
    return true;
}

void step() {
    Engine::frame(Time::kStep);
}

void draw() {
    State& s = state();
    if (!s.display) return;
    s.pass.render(*s.display);
    PagePrefetch::upload(*s.display);
}

void present() {
    if (state().display) state().display->present();
}

bool closing() {
    return state().closing || Engine::quitRequested();
}

Display* display() {
    return state().display.get();
}

void shutdown() {
    State& s = state();
    if (!s.started) return;
    s.started = false;
    Engine::shutdown();
    Runtime::close();
    s.audio.reset();
    s.display.reset();
    s.folder.reset();
}

int run() {
    if (!start(Options{})) return 1;
    State& s = state();
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    double owed = 0.0;
    bool minimised = false;
    while (!closing()) {
        for (const auto& event : Events::poll({Display::kWidth, Display::kHeight})) {
            if (event.kind == PlatformEvent::Kind::Close) s.closing = true;
            if (event.kind == PlatformEvent::Kind::Minimised) minimised = true;
            if (event.kind == PlatformEvent::Kind::Resumed) minimised = false;
            Input::feed(event);
        }
        if (minimised && !closing()) {
            // Out of sight the game neither steps nor draws nor sounds; it wakes for the restore or the close
            // and goes on from where it stood, with no steps owed for the time away.
            s.audio->setPaused(true);
            Events::waitFor(kMinimisedWait);
            last = Clock::now();
            owed = 0.0;
            continue;
        }
        s.audio->setPaused(false);
        auto now = Clock::now();
        owed += std::chrono::duration<double>(now - last).count();
        last = now;
        // Steps of 1/60 s whatever the display does; after a long stall the game catches up at most so far.
        owed = std::min(owed, static_cast<double>(Time::kLongestStep));
        if (owed < Time::kStep) {
            std::this_thread::sleep_for(std::chrono::duration<double>(Time::kStep - owed));
            continue;
        }
        while (owed >= Time::kStep && !closing()) {
            step();
            owed -= Time::kStep;
        }
        draw();
        present();
    }
    shutdown();
    return 0;
}

}  // namespace qm::app
