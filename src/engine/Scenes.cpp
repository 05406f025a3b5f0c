/*
 * Scene changes are only noted when asked for and are carried out by run(), so the caller's
 * objects are not destroyed under it. A plain load() keeps one requested name, while loadAsync()
 * queues loads that first work through their preparation steps. Both end in build(), which empties
 * the old scene with leave() and then runs the builder registered under the name. All of it shares
 * one process-wide state.
 */
#include "engine/Scenes.h"

#include <map>

#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace qm {
namespace {

// The share of a background load's progress that preparation takes; building the scene is the rest.
constexpr float kPreparedShare = 0.9f;

struct State {
    std::map<std::string, Scenes::Builder, std::less<>> builders;
    Scenes::Preparer preparer;
    std::function<void()> between;
    std::function<void(const std::string&)> ahead;
    std::string current;
    std::string requested;
    bool leaveSoon = false;
    std::vector<std::shared_ptr<SceneLoad>> loads;
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

void Scenes::add(std::string name, Builder builder) {
    state().builders[std::move(name)] = std::move(builder);
}

bool Scenes::has(std::string_view name) {
    return state().builders.count(name) > 0;
}

void Scenes::setPreparer(Preparer preparer) {
    state().preparer = std::move(preparer);
}

void Scenes::setBetweenScenes(std::function<void()> between) {
    state().between = std::move(between);
}

void Scenes::setAhead(std::function<void(const std::string& scene)> ahead) {
    state().ahead = std::move(ahead);
}

void Scenes::expect(const std::string& name, bool behindCover) {
    if (!has(name)) return;
    if (state().ahead) state().ahead(name);
    // Only a flag: the scene is emptied at the start of the next run().
    if (behindCover) state().leaveSoon = true;
}

void Scenes::load(std::string name) {
    if (!has(name)) {
        log::error("There is no scene named \"{}\"", name);
        return;
    }
    // A second request before run() replaces the first, so just the last scene asked for is built.
    state().requested = std::move(name);
}

std::shared_ptr<SceneLoad> Scenes::loadAsync(std::string name, bool behindCover) {
    auto load = std::make_shared<SceneLoad>(name);
    load->behindCover_ = behindCover;
    if (!has(name)) {
        log::error("There is no scene named \"{}\"", name);
        // The load is returned but not queued, so its progress does not move and it is not marked
        // done.
        return load;
    }
    // With no preparer the list of steps stays empty, and the first run() that reaches this load
    // builds the scene.
    if (state().preparer) load->preparation_ = state().preparer(name);
    state().loads.push_back(load);
    return load;
}

const std::string& Scenes::current() {
    return state().current;
}

const std::string& Scenes::loadingTo() {
    static const std::string none;
    const State& s = state();
    return s.loads.empty() ? none : s.loads.front()->scene();
}

bool Scenes::loading() {
    return !state().requested.empty() || !state().loads.empty();
}

void Scenes::run() {
    State& s = state();
    if (s.leaveSoon) {
        s.leaveSoon = false;
        leave();
    }
    if (!s.loads.empty()) {
        // One background load at a time, in the order asked; one piece of preparation a frame.
        auto load = s.loads.front();
        if (load->preparedSteps_ < load->preparation_.size()) {
            Lifecycle::guard(load->scene_, "scene preparation", load->preparation_[load->preparedSteps_]);
            // Counted after the guarded call. With three steps progress goes 0.3, 0.6, 0.9, and
            // the build follows in the next run().
            ++load->preparedSteps_;
            // Behind a cover the old scene can go early, after the first step; build() calls
            // leave() again, for whatever has been made since.
            if (load->behindCover_ && load->preparedSteps_ == 1) leave();
            load->progress_ = kPreparedShare * static_cast<float>(load->preparedSteps_) /
                              static_cast<float>(load->preparation_.size());
        } else {
            // Leaves the queue before the build, so a builder that starts another load sees a
            // queue without this one. The local shared_ptr keeps the load alive.
            s.loads.erase(s.loads.begin());
            build(load->scene_);
            load->progress_ = 1.0f;
            load->done_ = true;
        }
    }
    // Comes after the background load, so when both fall in one run() the plainly requested scene
    // is the one that stays.
    if (!s.requested.empty()) {
        std::string name = std::move(s.requested);
        // Emptied before the build, so a scene that the builder itself requests is kept for the
        // next run(). A moved-from string has no promised content, hence the clear().
        s.requested.clear();
        build(name);
    }
}

void Scenes::leave() {
    for (auto root : Object::roots())
        if (Object* object = root.get(); object && !object->kept()) object->destroy();
    // Finishes the destruction now, so that the callback below runs after the old scene's objects
    // are gone.
    Lifecycle::flushDestroyed();
    if (State& s = state(); s.between) s.between();
}

void Scenes::build(const std::string& name) {
    leave();
    State& s = state();
    // Set after leave(), so the callback between scenes still reads the old name from current().
    s.current = name;
    log::info("Scene \"{}\"", name);
    Lifecycle::BuildScope scope;
    // at() finds the builder, since names are checked before they are queued and no builder is
    // ever removed.
    Lifecycle::guard(name, "scene build", s.builders.at(name));
}

// Forgets the current scene and pending loads but keeps the builders and callbacks, and destroys
// no objects.
void Scenes::clear() {
    State& s = state();
    s.current.clear();
    s.requested.clear();
    s.leaveSoon = false;
    s.loads.clear();
}

}  // namespace qm
