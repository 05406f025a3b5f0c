#include "engine/TweenSystem.h"

#include <algorithm>
#include <vector>

#include "engine/Lifecycle.h"
#include "engine/Time.h"

namespace qm {
namespace {

std::vector<std::shared_ptr<TweenRecord>>& records() {
    static std::vector<std::shared_ptr<TweenRecord>> list;
    return list;
}

bool overlaps(const TweenTarget& a, const TweenTarget& b) {
    if (!(a.owner == b.owner)) return false;
    if ((a.channels & b.channels) != 0) return true;
    return !a.property.empty() && a.property == b.property;
}

// Runs a tween's action; a throw is logged with the owner's path and ends only the action.
void runAction(const TweenRecord& record, const std::function<void()>& action, std::string_view step) {
    if (!action) return;
    Lifecycle::guard(record.target.owner.get(), step, action);
}

}  // namespace

bool TweenSystem::alive(const TweenRecord& record) {
    if (record.ended) return false;
    const Object* owner = record.target.owner.get();
    if (!owner || owner->destroying()) return false;
    if (record.bound.id().generation == 0) return true;
    const Component* bound = record.bound.get();
    const Object* holder = bound ? bound->objectHandle().get() : nullptr;
    return holder && !holder->destroying();
}

void TweenSystem::run() {
    auto& list = records();
    // Tweens started by an action of this turn join the list and move from the next frame on. Nothing
    // leaves the list before the turn is over, so a record stays where it is even when the list grows.
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord* record = list[i].get();
        if (record->ended) continue;
        if (!alive(*record)) {
            record->ended = true;
            continue;
        }
        float seconds = record->unscaled ? Time::unscaledDelta() : Time::delta();
        Lifecycle::guard(record->target.owner.get(), "tween", [&] { advance(*record, seconds); });
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return r->ended; }), list.end());
}

void TweenSystem::advance(TweenRecord& record, float seconds) {
    if (record.delay > 0.0f) {
        record.delay -= seconds;
        if (record.delay > 0.0f) return;
        seconds = -record.delay;
        record.delay = 0.0f;
    }
    if (!record.begun) {
        record.begun = true;
        if (!record.hasFrom) record.from = record.target.read ? record.target.read() : record.to;
    }
    record.elapsed += seconds;
    while (record.duration <= 0.0f || record.elapsed >= record.duration) {
        if (!finishPass(record)) return;
        if (record.duration <= 0.0f) {
            record.elapsed = 0.0f;
            return;  // a pass without length takes a frame, so that a looping one cannot spin forever
        }
        record.elapsed -= record.duration;
    }
    apply(record, record.elapsed / record.duration);
}

// Ends the current pass; false when the tween is over (or its action ended it).
bool TweenSystem::finishPass(TweenRecord& record) {
    apply(record, 1.0f);
    ++record.pass;
    if (record.passes != Tween::kForever && record.pass >= record.passes) {
        record.ended = true;
        runAction(record, record.onComplete, "tween completion");
        runAction(record, record.onEnd, "tween end");
        return false;
    }
    runAction(record, record.onLoop, "tween loop");
    return alive(record);
}

void TweenSystem::apply(TweenRecord& record, float progress) {
    // A ping-pong pass of odd number plays backwards.
    bool backwards = record.mode == TweenLoop::PingPong && record.pass % 2 == 1;
    float eased = ease(record.curve, backwards ? 1.0f - progress : progress);
    record.target.write(record.from + (record.to - record.from) * eased);
}

void TweenSystem::clear() {
    records().clear();
}

int TweenSystem::count() {
    return static_cast<int>(
        std::count_if(records().begin(), records().end(), [](const auto& r) { return alive(*r); }));
}

void TweenSystem::cut(const std::shared_ptr<TweenRecord>& record) {
    const bool owned = alive(*record);
    record->ended = true;
    if (owned) runAction(*record, record->onEnd, "tween end");
}

// The actions may start tweens of their own, so they run after the search of the list.
void TweenSystem::cutAll(const std::vector<std::shared_ptr<TweenRecord>>& cuts) {
    for (const auto& record : cuts) cut(record);
}

std::shared_ptr<TweenRecord> TweenSystem::add(TweenTarget target, const glm::vec4& to, float seconds) {
    std::vector<std::shared_ptr<TweenRecord>> replaced;
    for (auto& other : records())
        if (!other->ended && overlaps(other->target, target)) replaced.push_back(other);
    cutAll(replaced);
    auto record = std::make_shared<TweenRecord>();
    record->target = std::move(target);
    record->to = to;
    record->duration = std::max(seconds, 0.0f);
    if (!record->target.owner) record->ended = true;  // nothing to move: the tween is over before it begins
    records().push_back(record);
    return record;
}

void TweenSystem::killAll(Handle<Object> owner) {
    std::vector<std::shared_ptr<TweenRecord>> killed;
    for (auto& record : records())
        if (!record->ended && record->target.owner == owner) killed.push_back(record);
    cutAll(killed);
}

bool TweenSystem::any(Handle<Object> owner) {
    return std::any_of(records().begin(), records().end(),
                       [&](const auto& r) { return r->target.owner == owner && alive(*r); });
}

}  // namespace qm
