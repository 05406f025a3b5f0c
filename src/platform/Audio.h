#pragma once
// The sound device: reads clips once and shares them, plays them on mixer channels (effects and music on
// separate channel sets, so music never takes an effect's channel), and keeps the whole game's volume. A
// short clip is decoded whole; a long one (a tune) is streamed from its file while it plays, through the one
// stream the device has, so a tune costs a small ring of decoded sound instead of minutes of samples. Where
// no device can be opened it logs that once and plays on in silence: every call still works and reports that
// nothing is playing.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct SDL_Thread;

namespace qm {

// A decoded clip; only the device reads it.
class Sound;

enum class AudioBus { Effects, Music };

// One playing of a clip. It goes stale when its channel is given to another playing, so stopping or asking
// about an old voice never touches the sound that replaced it.
struct Voice {
    int channel = -1;
    uint32_t serial = 0;
    bool valid() const { return channel >= 0; }
};

class Audio {
  public:
    static constexpr int kMusicChannels = 4;
    static constexpr int kEffectChannels = 28;
    static constexpr int kChannels = kMusicChannels + kEffectChannels;
    // The voice of the stream, past every mixer channel.
    static constexpr int kStreamChannel = kChannels;
    // Clips that play longer than this are streamed rather than decoded whole.
    static constexpr double kStreamSeconds = 20.0;

    // Starts opening the default device on a thread of its own, so that the first frame does not wait on the
    // sound system (which can take a tenth of a second to answer); the first call that needs the device
    // waits for it. Never throws. One is open at a time.
    Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    // The open device, or none.
    static Audio* current();
    // True when no device could be opened and nothing is heard.
    bool silent() const {
        awaitDevice();
        return silent_;
    }

    // The clip in `file` (OGG or WAV), read on the first request and shared after. Null, with one log
    // line, when the file is missing or cannot be decoded. In silence an existing file gives a clip that
    // plays nothing.
    std::shared_ptr<const Sound> load(const std::filesystem::path& file);

    // How long the clip plays, in seconds; 0 for a clip loaded in silence, which was never decoded.
    double seconds(const std::shared_ptr<const Sound>& sound) const;

    // Plays the clip once or looping at `volume` (0..1) on a free channel of the bus; when every channel of
    // the bus is busy the one that started first gives way. A streamed clip plays on the stream, and the one
    // playing there gives way. Returns an invalid voice in silence or when the clip is null.
    Voice play(const std::shared_ptr<const Sound>& sound, AudioBus bus, bool loop, float volume);
    void stop(Voice voice);
    bool isPlaying(Voice voice) const;
    void setVolume(Voice voice, float volume);
    void stopAll();
    // How many channels are playing now.
    int playingCount() const;

    // The volume of everything, 0..1; kept in silence too.
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    // Holds every channel where it is, and lets them go on; asking twice for the same changes nothing.
    void setPaused(bool paused);

  private:
    // Waits for the device to be open (or found missing); at once after the first time.
    void awaitDevice() const;
    bool current(Voice voice) const;
    Voice playStream(const Sound& sound, bool loop, float volume);
    void applyStreamVolume() const;
    // A channel of the bus that is not playing, or else the one that started playing first.
    int freeChannel(AudioBus bus) const;

    mutable SDL_Thread* opening_ = nullptr;  // the thread that opens the device, until it is waited for
    mutable bool awaited_ = false;
    std::string failure_;  // why no device could be opened, or empty
    mutable bool silent_ = true;
    bool paused_ = false;
    float masterVolume_ = 1.0f;
    uint32_t playings_ = 0;                          // counts every playing started, to tell them apart
    std::array<uint32_t, kChannels + 1> serials_{};  // the count at which each channel's playing started
    float streamVolume_ = 1.0f;                      // the stream's own, before the whole game's volume
    std::map<std::string, std::shared_ptr<Sound>> sounds_;
};

}  // namespace qm
