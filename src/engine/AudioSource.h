#pragma once
// Plays clips from an object: its own clip, once or looping, at its volume, and any number of one-shot clips
// over it. Everything it plays stops when it is disabled or destroyed. With no sound device it keeps its
// settings and reports that nothing plays.

#include <vector>

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "platform/Audio.h"

namespace qm {

class AudioSource : public Component {
  public:
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // Also changes the volume of the clip that is playing now.
    void setVolume(float volume);
    // Music plays on the device's music channels, so that effects never cut it off.
    bool music() const { return music_; }
    void setMusic(bool music) { music_ = music; }

    // Starts the own clip from the beginning, replacing its playing if there is one.
    void play();
    // Plays `clip` once at volume × `volumeScale`, over whatever this source plays already.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // Stops the own clip and every one-shot.
    void stop();
    // The own clip is playing.
    bool isPlaying() const;

    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

  private:
    Voice startVoice(const AudioClipPtr& clip, bool loop, float volume) const;

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool music_ = false;
    Voice voice_;
    std::vector<Voice> oneShots_;
};

}  // namespace qm
