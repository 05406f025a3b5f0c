#include "platform/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/MixLimiter.h"
#include "platform/PlatformLog.h"

namespace qm {

// Either decoded samples or a tune read from its file as it plays; neither in silence.
class Sound {
  public:
    explicit Sound(Mix_Chunk* chunk) : chunk_(chunk) {}
    Sound(Mix_Music* stream, double seconds) : stream_(stream), streamSeconds_(seconds) {}
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound() { release(); }

    Mix_Chunk* chunk() const { return chunk_; }
    Mix_Music* stream() const { return stream_; }
    double streamSeconds() const { return streamSeconds_; }
    bool playable() const { return chunk_ || stream_; }
    // Frees the samples and the file while the device is still open; a clip kept past the device plays
    // nothing.
    void release() {
        if (chunk_) Mix_FreeChunk(chunk_);
        if (stream_) Mix_FreeMusic(stream_);
        chunk_ = nullptr;
        stream_ = nullptr;
    }

  private:
    Mix_Chunk* chunk_ = nullptr;
    Mix_Music* stream_ = nullptr;
    double streamSeconds_ = 0;
};

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kLoopForever = -1;

Audio* live = nullptr;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A voice's volume on the mixer: voices are mixed with headroom, and the limiter at the end of the mix brings
// the level back.
int voiceVolume(float volume) {
    return mixerVolume(std::clamp(volume, 0.0f, 1.0f) * MixLimiter::kHeadroom);
}

void limitMix(void* /*unused*/, Uint8* stream, int bytes) {
    MixLimiter::apply(reinterpret_cast<int16_t*>(stream), static_cast<std::size_t>(bytes) / sizeof(int16_t));
}

// Opens SDL's audio and the mixer; on failure returns the reason and leaves nothing open.
std::string openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    Mix_AllocateChannels(Audio::kChannels);
    // The mixer keeps its master volume past a close: a new device starts at full volume, as Audio does.
    Mix_MasterVolume(MIX_MAX_VOLUME);
    // The device's samples are signed 16-bit: the format is not let change.
    Mix_SetPostMix(limitMix, nullptr);
    return {};
}

// A long clip opened as a stream, or null when it is short (or the mixer cannot stream it), to be decoded.
Mix_Music* openLongStream(const std::string& file, double& seconds) {
    Mix_Music* stream = Mix_LoadMUS(file.c_str());
    if (!stream) return nullptr;
    seconds = Mix_MusicDuration(stream);
    if (seconds > Audio::kStreamSeconds) return stream;
    Mix_FreeMusic(stream);
    return nullptr;
}

}  // namespace

Audio::Audio() {
    if (live) {
        platformLog().error("a sound device is already open; this one stays silent");
        awaited_ = true;
        return;
    }
    live = this;
    // On a thread of SDL's own, which frees what SDL keeps for each thread when it ends.
    opening_ = SDL_CreateThread(
        [](void* self) {
            static_cast<Audio*>(self)->failure_ = openDevice();
            return 0;
        },
        "sound device", this);
    if (!opening_) failure_ = openDevice();
}

void Audio::awaitDevice() const {
    if (awaited_) return;
    awaited_ = true;
    if (opening_) SDL_WaitThread(opening_, nullptr);
    opening_ = nullptr;
    silent_ = !failure_.empty();
    if (silent_) platformLog().warn("no sound device ({}); the game plays on in silence", failure_);
}

Audio::~Audio() {
    if (live != this) return;
    awaitDevice();
    live = nullptr;
    if (silent_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, sound] : sounds_) sound->release();
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio* Audio::current() {
    return live;
}

std::shared_ptr<const Sound> Audio::load(const std::filesystem::path& file) {
    awaitDevice();
    std::string key = file.lexically_normal().string();
    if (auto found = sounds_.find(key); found != sounds_.end()) return found->second;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        platformLog().error("{}: no such sound file", key);
        return nullptr;
    }
    if (silent_) {
        auto sound = std::make_shared<Sound>(static_cast<Mix_Chunk*>(nullptr));
        sounds_.emplace(key, sound);
        return sound;
    }
    double streamSeconds = 0;
    if (Mix_Music* stream = openLongStream(key, streamSeconds)) {
        auto sound = std::make_shared<Sound>(stream, streamSeconds);
        sounds_.emplace(key, sound);
        return sound;
    }
    Mix_Chunk* chunk = nullptr;
    {
        // The file is closed here, not by the mixer, which forgets to when the data is not a sound.
        SDL_RWops* stream = SDL_RWFromFile(key.c_str(), "rb");
        chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
        if (stream) SDL_RWclose(stream);
        if (!chunk) {
            platformLog().error("{}: cannot decode the sound ({})", key, Mix_GetError());
            return nullptr;
        }
    }
    auto sound = std::make_shared<Sound>(chunk);
    sounds_.emplace(key, sound);
    return sound;
}

double Audio::seconds(const std::shared_ptr<const Sound>& sound) const {
    awaitDevice();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (silent_ || !sound) return 0;
    if (sound->stream()) return sound->streamSeconds();
    if (!sound->chunk() || !Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return sound->chunk()->alen / bytesPerSecond;
}

Voice Audio::play(const std::shared_ptr<const Sound>& sound, AudioBus bus, bool loop, float volume) {
    awaitDevice();
    if (silent_ || !sound || !sound->playable()) return {};
    if (sound->stream()) return playStream(*sound, loop, volume);
    int channel = freeChannel(bus);
    Mix_HaltChannel(channel);
    Mix_Volume(channel, voiceVolume(volume));
    if (Mix_PlayChannel(channel, sound->chunk(), loop ? kLoopForever : 0) < 0) {
        platformLog().error("cannot play a sound: {}", Mix_GetError());
        return {};
    }
    serials_[static_cast<std::size_t>(channel)] = ++playings_;
    return {channel, playings_};
}

Voice Audio::playStream(const Sound& sound, bool loop, float volume) {
    streamVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyStreamVolume();
    if (Mix_PlayMusic(sound.stream(), loop ? kLoopForever : 0) < 0) {
        platformLog().error("cannot play a tune: {}", Mix_GetError());
        return {};
    }
    if (paused_) Mix_PauseMusic();
    serials_[kStreamChannel] = ++playings_;
    return {kStreamChannel, playings_};
}

// The mixer's whole-game volume leaves the stream alone, so the stream takes it into its own.
void Audio::applyStreamVolume() const {
    Mix_VolumeMusic(voiceVolume(streamVolume_ * masterVolume_));
}

int Audio::freeChannel(AudioBus bus) const {
    int first = bus == AudioBus::Music ? 0 : kMusicChannels;
    int end = bus == AudioBus::Music ? kMusicChannels : kChannels;
    int oldest = first;
    for (int channel = first; channel < end; ++channel) {
        if (!Mix_Playing(channel)) return channel;
        if (serials_[static_cast<std::size_t>(channel)] < serials_[static_cast<std::size_t>(oldest)])
            oldest = channel;
    }
    return oldest;
}

bool Audio::current(Voice voice) const {
    awaitDevice();
    return !silent_ && voice.valid() && voice.channel <= kStreamChannel &&
           serials_[static_cast<std::size_t>(voice.channel)] == voice.serial;
}

void Audio::stop(Voice voice) {
    if (!current(voice)) return;
    if (voice.channel == kStreamChannel) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(voice.channel);
    }
}

bool Audio::isPlaying(Voice voice) const {
    if (!current(voice)) return false;
    return (voice.channel == kStreamChannel ? Mix_PlayingMusic() : Mix_Playing(voice.channel)) != 0;
}

void Audio::setVolume(Voice voice, float volume) {
    if (!current(voice)) return;
    if (voice.channel == kStreamChannel) {
        streamVolume_ = std::clamp(volume, 0.0f, 1.0f);
        applyStreamVolume();
    } else {
        Mix_Volume(voice.channel, voiceVolume(volume));
    }
}

void Audio::stopAll() {
    awaitDevice();
    if (silent_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

int Audio::playingCount() const {
    awaitDevice();
    return silent_ ? 0 : Mix_Playing(-1) + Mix_PlayingMusic();
}

void Audio::setMasterVolume(float volume) {
    awaitDevice();
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (silent_) return;
    Mix_MasterVolume(mixerVolume(masterVolume_));
    applyStreamVolume();
}

void Audio::setPaused(bool paused) {
    awaitDevice();
    if (paused == paused_) return;
    paused_ = paused;
    if (silent_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace qm
