/*
 * Builds clips through chained calls and samples them by time. The property builders turn a path
 * and its keys into a track: sorted keys plus a function that writes a sampled value to an object.
 * Adding keys or events also extends the length, until `setLength` fixes it. Both forms of
 * `sample` depend on that sorting, as they find their place among the keys by binary search.
 */
#include "engine/AnimationClip.h"

#include <algorithm>

namespace qm {
namespace {

// Sets one axis of a vec3 property of an object.
template <glm::vec3 (*Get)(const Object&), void (*Set)(Object&, const glm::vec3&)>
AnimationClip::Apply axes(int first, int last) {
    // The current vector is read first so that axes outside the range keep their values; `value.x`
    // goes to each axis inside it. With axes 0 to 1, a key of 0.5 turns (2, 2, 1) into (0.5, 0.5,
    // 1).
    return [first, last](Object& object, const glm::vec4& value) {
        glm::vec3 now = Get(object);
        for (int axis = first; axis <= last; ++axis) now[axis] = value.x;
        Set(object, now);
    };
}

// These wrappers give `axes` plain functions to take as template arguments.
glm::vec3 localPosition(const Object& o) {
    return o.localPosition();
}
void setLocalPosition(Object& o, const glm::vec3& v) {
    o.setLocalPosition(v);
}
glm::vec3 localScale(const Object& o) {
    return o.localScale();
}
void setLocalScale(Object& o, const glm::vec3& v) {
    o.setLocalScale(v);
}
glm::vec3 localEuler(const Object& o) {
    return o.localEuler();
}
void setLocalEuler(Object& o, const glm::vec3& v) {
    o.setLocalEuler(v);
}

// Eases in and out for t from 0 to 1, with no slope at either end: 0.25 becomes 0.15625, 0.5 stays
// 0.5.
float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

AnimationClip& AnimationClip::positionX(std::string path, std::vector<Keyframe> keys) {
    return track(std::move(path), std::move(keys), axes<localPosition, setLocalPosition>(0, 0));
}

AnimationClip& AnimationClip::positionY(std::string path, std::vector<Keyframe> keys) {
    return track(std::move(path), std::move(keys), axes<localPosition, setLocalPosition>(1, 1));
}

AnimationClip& AnimationClip::scale(std::string path, std::vector<Keyframe> keys) {
    return track(std::move(path), std::move(keys), axes<localScale, setLocalScale>(0, 1));
}

AnimationClip& AnimationClip::scaleX(std::string path, std::vector<Keyframe> keys) {
    return track(std::move(path), std::move(keys), axes<localScale, setLocalScale>(0, 0));
}

AnimationClip& AnimationClip::scaleY(std::string path, std::vector<Keyframe> keys) {
    return track(std::move(path), std::move(keys), axes<localScale, setLocalScale>(1, 1));
}

AnimationClip& AnimationClip::rotationZ(std::string path, std::vector<Keyframe> keys) {
    return track(std::move(path), std::move(keys), axes<localEuler, setLocalEuler>(2, 2));
}

AnimationClip& AnimationClip::active(std::string path, const std::vector<std::pair<float, bool>>& keys) {
    std::vector<Keyframe> steps;
    steps.reserve(keys.size());
    for (auto& [time, on] : keys) steps.emplace_back(time, on ? 1.0f : 0.0f, Interpolation::Step);
    return track(std::move(path), std::move(steps), [](Object& object, const glm::vec4& value) {
        bool on = value.x > 0.5f;
        // The track is applied at every pose, so the flag is set only when it differs.
        if (object.activeSelf() != on) object.setActive(on);
    });
}

AnimationClip& AnimationClip::track(std::string path, std::vector<Keyframe> keys, Apply apply) {
    // Stable, so keys with the same time keep the order they were given in; two such keys between
    // the first and last make a jump to the second one's value.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    // Read before `keys` is moved into the track; after sorting, the last key is the latest.
    if (!keys.empty()) stretch(keys.back().time);
    tracks_.push_back({std::move(path), std::move(keys), std::move(apply)});
    return *this;
}

AnimationClip& AnimationClip::spriteTrack(std::string path, std::vector<std::pair<float, SpritePtr>> keys,
                                          ApplySprite apply) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!keys.empty()) stretch(keys.back().first);
    spriteTracks_.push_back({std::move(path), std::move(keys), std::move(apply)});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string name) {
    // Goes in after events of the same time, so those fire in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const Event& other) { return t < other.time; });
    events_.insert(at, {time, std::move(name)});
    stretch(time);
    return *this;
}

AnimationClip& AnimationClip::endEvent(std::string name) {
    endEvents_.push_back(std::move(name));
    return *this;
}

AnimationClip& AnimationClip::setLength(float seconds) {
    // A negative length becomes 0. Once fixed, the length ignores later keys and events: with 0.5
    // set, the animator never reaches an event at 0.8.
    length_ = std::max(seconds, 0.0f);
    fixedLength_ = true;
    return *this;
}

void AnimationClip::stretch(float time) {
    if (!fixedLength_) length_ = std::max(length_, time);
}

glm::vec4 AnimationClip::sample(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty()) return glm::vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave `time` strictly between the first and last key, so `next` exists and
    // has a key before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& before = *(next - 1);
    float span = next->time - before.time;
    // Keys at 0.2 and 0.6 sampled at 0.3 give t = 0.25. The earlier key of the two decides how the
    // span is crossed.
    float t = span > 0.0f ? (time - before.time) / span : 1.0f;
    switch (before.interpolation) {
        case Interpolation::Step:
            return before.value;
        case Interpolation::Smooth:
            t = smooth(t);
            break;
        case Interpolation::Linear:
            break;
    }
    return before.value + (next->value - before.value) * t;
}

SpritePtr AnimationClip::sample(const std::vector<std::pair<float, SpritePtr>>& keys, float time) {
    if (keys.empty()) return nullptr;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const auto& key) { return t < key.first; });
    // Pictures do not blend: the last key at or before `time` holds, and the first picture already
    // shows before its own time. With A at 0 and B at 0.5, 0.49 gives A and 0.5 gives B.
    return next == keys.begin() ? keys.front().second : (next - 1)->second;
}

}  // namespace qm
