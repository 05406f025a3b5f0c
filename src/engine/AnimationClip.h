#pragma once
// A keyframed animation built in C++: tracks that set properties of the animated object or of its children
// (by path, such as "Main/Icon"), events at given times, and an end event. Clips are shared and never change
// once built; each Animator plays them on its own object.
//
//     auto clip = std::make_shared<AnimationClip>();
//     clip->scale("Main", {{0.0f, 1.0f}, {0.3f, 0.0f, Interpolation::Smooth}}).endEvent("Destroy");

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Sprite.h"

namespace qm {

// How a key moves on to the next one.
enum class Interpolation { Linear, Step, Smooth };

struct Keyframe {
    Keyframe(float at, float v, Interpolation how = Interpolation::Linear)
        : time(at), value(v, 0.0f, 0.0f, 0.0f), interpolation(how) {}
    Keyframe(float at, const glm::vec4& v, Interpolation how = Interpolation::Linear)
        : time(at), value(v), interpolation(how) {}

    float time;
    glm::vec4 value;  // a float property uses .x
    Interpolation interpolation;
};

class AnimationClip {
  public:
    using Apply = std::function<void(Object&, const glm::vec4&)>;
    using ApplySprite = std::function<void(Object&, const SpritePtr&)>;
    struct Track {
        std::string path;  // empty: the animated object itself
        std::vector<Keyframe> keys;
        Apply apply;
    };
    struct SpriteTrack {
        std::string path;
        std::vector<std::pair<float, SpritePtr>> keys;
        ApplySprite apply;
    };
    struct Event {
        float time;
        std::string name;
    };

    // A looping clip starts again at its end; a clip that plays once stops on its last pose.
    explicit AnimationClip(bool loop = false) : loop_(loop) {}

    // Local position, local scale (x and y together, or one of them) and turn about z, in degrees.
    AnimationClip& positionX(std::string path, std::vector<Keyframe> keys);
    AnimationClip& positionY(std::string path, std::vector<Keyframe> keys);
    AnimationClip& scale(std::string path, std::vector<Keyframe> keys);
    AnimationClip& scaleX(std::string path, std::vector<Keyframe> keys);
    AnimationClip& scaleY(std::string path, std::vector<Keyframe> keys);
    AnimationClip& rotationZ(std::string path, std::vector<Keyframe> keys);
    // The object's own active flag; it steps (no in-between).
    AnimationClip& active(std::string path, const std::vector<std::pair<float, bool>>& keys);
    // Colour (vec4 keys) or alpha (float keys) of the first `Tinted` component of the object: any class with
    // `glm::vec4 color() const` and `setColor(const glm::vec4&)`.
    template <class Tinted>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): both are moved into the track
    AnimationClip& color(std::string path, std::vector<Keyframe> keys) {
        return track(std::move(path), std::move(keys), [](Object& object, const glm::vec4& value) {
            if (auto found = object.get<Tinted>()) found->setColor(value);
        });
    }
    template <class Tinted>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): both are moved into the track
    AnimationClip& alpha(std::string path, std::vector<Keyframe> keys) {
        return track(std::move(path), std::move(keys), [](Object& object, const glm::vec4& value) {
            if (auto found = object.get<Tinted>()) {
                glm::vec4 color = found->color();
                color.a = value.x;
                found->setColor(color);
            }
        });
    }
    // Swaps the picture of the first `Holder` component (a class with `setSprite(SpritePtr)`).
    template <class Holder>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): both are moved into the track
    AnimationClip& sprite(std::string path, std::vector<std::pair<float, SpritePtr>> keys) {
        return spriteTrack(std::move(path), std::move(keys), [](Object& object, const SpritePtr& sprite) {
            if (auto found = object.get<Holder>()) found->setSprite(sprite);
        });
    }
    // Any property.
    AnimationClip& track(std::string path, std::vector<Keyframe> keys, Apply apply);
    AnimationClip& spriteTrack(std::string path, std::vector<std::pair<float, SpritePtr>> keys,
                               ApplySprite apply);

    // An event that the animator hands to the handler bound under `name` when the clip passes `time`.
    AnimationClip& event(float time, std::string name);
    // An event at the end: once for a clip that plays once, at the end of every pass for a looping one.
    AnimationClip& endEvent(std::string name);
    // The length; by default the time of the last key or event.
    AnimationClip& setLength(float seconds);

    float length() const { return length_; }
    bool loops() const { return loop_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<SpriteTrack>& spriteTracks() const { return spriteTracks_; }
    const std::vector<Event>& events() const { return events_; }
    const std::vector<std::string>& endEvents() const { return endEvents_; }

    // The value of sorted `keys` at `time`: the first key's before it, the last key's after it.
    static glm::vec4 sample(const std::vector<Keyframe>& keys, float time);
    static SpritePtr sample(const std::vector<std::pair<float, SpritePtr>>& keys, float time);

  private:
    void stretch(float time);

    bool loop_;
    bool fixedLength_ = false;
    float length_ = 0.0f;
    std::vector<Track> tracks_;
    std::vector<SpriteTrack> spriteTracks_;
    std::vector<Event> events_;
    std::vector<std::string> endEvents_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace qm
