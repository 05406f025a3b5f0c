/*
 * Holds the services in one process-wide state that open() fills and close() empties. The
 * accessors for resources, atlas and preferences throw std::logic_error while closed, and the
 * shorthands go through them. The wall clock is there from the first use of the state, and HTTP is
 * made on demand, so neither needs open(). step() then moves both on.
 */
#include "engine/Runtime.h"

#include <map>
#include <stdexcept>

#include "engine/Atlas.h"
#include "engine/Preferences.h"
#include "engine/ResourcePaths.h"
#include "engine/Settings.h"
#include "platform/Http.h"
#include "platform/WallClock.h"

namespace qm {
namespace {

struct State {
    std::unique_ptr<ResourcePaths> resources;
    std::unique_ptr<Atlas> atlas;
    std::unique_ptr<Preferences> preferences;
    // Held by value, so close() does not reset it and clock() works at any time.
    WallClock clock;
    std::unique_ptr<Http> http;
    std::map<std::string, AudioClipPtr, std::less<>> clips;
};

State& state() {
    static State instance;
    return instance;
}

template <class T>
T& required(const std::unique_ptr<T>& part, const char* what) {
    // A logic_error, since using a service before open() is a mistake in the program and not a
    // missing file.
    if (!part) throw std::logic_error(std::string("the game's ") + what + " is not open");
    return *part;
}

}  // namespace

void Runtime::open(const std::filesystem::path& assets, const std::filesystem::path& overlay,
                   const std::filesystem::path& userFolder) {
    State& s = state();
    s.resources = std::make_unique<ResourcePaths>(assets, overlay);
    s.atlas = std::make_unique<Atlas>(assets / "art");
    s.preferences = std::make_unique<Preferences>(userFolder);
    s.preferences->load();
    // Clips cached under the same names may come from the assets folder that was open before.
    s.clips.clear();
    // Comes last because it reads through the resources opened above.
    Settings::load(*s.resources);
}

void Runtime::close() {
    State& s = state();
    // Writes pending preferences while the store still exists. The test lets close() run when
    // nothing is open.
    if (s.preferences) s.preferences->flush();
    s.clips.clear();
    s.http.reset();
    s.preferences.reset();
    s.atlas.reset();
    s.resources.reset();
}

bool Runtime::isOpen() {
    return state().resources != nullptr;
}

const ResourcePaths& Runtime::resources() {
    return required(state().resources, "resource folder");
}
Atlas& Runtime::atlas() {
    return required(state().atlas, "picture atlas");
}
Preferences& Runtime::preferences() {
    return required(state().preferences, "preference store");
}
WallClock& Runtime::clock() {
    return state().clock;
}

Http& Runtime::http() {
    auto& http = state().http;
    if (!http) http = std::make_unique<Http>();
    return *http;
}

void Runtime::step(float unscaledSeconds) {
    State& s = state();
    s.clock.advance(unscaledSeconds);
    // Tests the pointer instead of calling http(), which would create the client in a game that
    // makes no requests.
    if (s.http) s.http->poll();
}

std::string Runtime::text(std::string_view resource) {
    return resources().readText(resource);
}
SpritePtr Runtime::sprite(std::string_view path) {
    return atlas().sprite(path);
}
std::vector<SpritePtr> Runtime::sprites(std::string_view folder) {
    return atlas().folder(folder);
}

AudioClipPtr Runtime::clip(const std::string& name) {
    State& s = state();
    auto found = s.clips.find(name);
    if (found != s.clips.end()) return found->second;
    AudioClipPtr loaded = AudioClip::load(resources().assets(), name);
    // A null result is cached too, so a missing clip is looked for once and not on every call,
    // until open() or close() clears the cache.
    s.clips.emplace(name, loaded);
    return loaded;
}

}  // namespace qm
