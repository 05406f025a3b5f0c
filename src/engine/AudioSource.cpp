/*
 * Starts and stops voices on the current sound device, keeping one voice for the source's own clip
 * and a list for the one-shots. The device is looked up on each call, and without one nothing
 * starts. Bus, loop and volume are read when a voice starts; afterwards only the own voice follows
 * a change, and only of volume.
 */
#include "engine/AudioSource.h"

#include <algorithm>

namespace qm {

AudioSource::~AudioSource() {
    stop();
}

Voice AudioSource::startVoice(const AudioClipPtr& clip, bool loop, float volume) const {
    Audio* audio = Audio::current();
    if (!audio || !clip) return {};
    return audio->play(clip->sound(), music_ ? AudioBus::Music : AudioBus::Effects, loop, volume);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (Audio* audio = Audio::current()) audio->setVolume(voice_, volume_);
}

void AudioSource::play() {
    // The old voice is stopped before its handle is overwritten, or `stop` could no longer reach
    // it.
    if (Audio* audio = Audio::current()) audio->stop(voice_);
    voice_ = startVoice(clip_, loop_, volume_);
}

void AudioSource::playOneShot(const AudioClipPtr& clip, float volumeScale) {
    Audio* audio = Audio::current();
    if (!audio) return;
    // Forget the one-shots that have ended, so a source that clicks all game long keeps a short list.
    std::erase_if(oneShots_, [audio](Voice voice) { return !audio->isPlaying(voice); });
    // Volume 0.5 at scale 3 gives 1.5, which is cut to 1.
    Voice voice = startVoice(clip, false, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
    if (voice.valid()) oneShots_.push_back(voice);
}

void AudioSource::stop() {
    if (Audio* audio = Audio::current()) {
        audio->stop(voice_);
        for (Voice voice : oneShots_) audio->stop(voice);
    }
    voice_ = {};
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    Audio* audio = Audio::current();
    return audio && audio->isPlaying(voice_);
}

}  // namespace qm
