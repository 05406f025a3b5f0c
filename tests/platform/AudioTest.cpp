#include "platform/Audio.h"
#include "platform/MixLimiter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/Scratch.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;

template <typename T>
void put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// A mono 16-bit tone, so the tests need no baked clip of a given length.
void writeTone(const fs::path& file, double seconds, double amplitude = 8000) {
    auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    put<std::uint32_t>(out, 36 + frames * 2);
    out.write("WAVEfmt ", 8);
    put<std::uint32_t>(out, 16);
    put<std::uint16_t>(out, 1);
    put<std::uint16_t>(out, 1);
    put<std::uint32_t>(out, kRate);
    put<std::uint32_t>(out, kRate * 2);
    put<std::uint16_t>(out, 2);
    put<std::uint16_t>(out, 16);
    out.write("data", 4);
    put<std::uint32_t>(out, frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        put(out, static_cast<std::int16_t>(amplitude * std::sin(i * 0.06)));
}

// Chooses SDL's audio driver for the next device opened in this process.
class AudioTest : public ::testing::Test {
  protected:
    void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    test::ScratchFolder scratch;
};

bool waitUntilSilent(const Audio& audio, Voice voice, std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (audio.isPlaying(voice)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST_F(AudioTest, LoadsEachFileOnceAndRefusesWhatIsNotASound) {
    useDriver("dummy");
    Audio audio;
    ASSERT_FALSE(audio.silent());
    writeTone(scratch / "tone.wav", 0.1);
    std::ofstream(scratch / "broken.ogg") << "not a sound";

    auto first = audio.load(scratch / "tone.wav");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(audio.seconds(first), 0.1, 0.001);
    EXPECT_EQ(audio.load(scratch.path() / "." / "tone.wav"), first);
    EXPECT_EQ(audio.load(scratch / "missing.ogg"), nullptr);
    EXPECT_EQ(audio.load(scratch / "broken.ogg"), nullptr);
    // The clips the build bakes are OGG Vorbis.
    EXPECT_NE(audio.load(fs::path(QM_TEST_BIN_DIR) / "assets/audio/Click 1.ogg"), nullptr);
}

TEST_F(AudioTest, PlaysOnceToTheEndOrLoopsUntilStopped) {
    useDriver("dummy");
    Audio audio;
    writeTone(scratch / "short.wav", 0.05);
    auto sound = audio.load(scratch / "short.wav");

    Voice once = audio.play(sound, AudioBus::Effects, false, 1.0f);
    Voice looping = audio.play(sound, AudioBus::Music, true, 0.5f);
    ASSERT_TRUE(once.valid());
    ASSERT_TRUE(looping.valid());
    EXPECT_LT(looping.channel, Audio::kMusicChannels);
    EXPECT_GE(once.channel, Audio::kMusicChannels);
    EXPECT_TRUE(audio.isPlaying(once));
    EXPECT_TRUE(waitUntilSilent(audio, once, std::chrono::seconds(3)));
    EXPECT_TRUE(audio.isPlaying(looping));
    audio.stop(looping);
    EXPECT_FALSE(audio.isPlaying(looping));
}

TEST_F(AudioTest, AStaleVoiceNeverTouchesTheSoundThatTookItsChannel) {
    useDriver("dummy");
    Audio audio;
    writeTone(scratch / "long.wav", 2.0);
    auto sound = audio.load(scratch / "long.wav");

    // With every effect channel busy, the next effect takes the oldest one's channel.
    std::vector<Voice> voices;
    for (int i = 0; i < Audio::kEffectChannels; ++i)
        voices.push_back(audio.play(sound, AudioBus::Effects, true, 1));
    Voice music = audio.play(sound, AudioBus::Music, true, 1);
    Voice newest = audio.play(sound, AudioBus::Effects, true, 1);
    ASSERT_TRUE(newest.valid());
    EXPECT_TRUE(audio.isPlaying(music));
    EXPECT_EQ(newest.channel, voices.front().channel);
    EXPECT_FALSE(audio.isPlaying(voices.front()));
    audio.stop(voices.front());
    audio.setVolume(voices.front(), 0);
    EXPECT_TRUE(audio.isPlaying(newest));
    audio.stopAll();
    EXPECT_FALSE(audio.isPlaying(newest));
}

// A tune longer than the streaming limit is read from its file as it plays, on the one stream: a second
// tune takes the stream over, effects and the bus's channels go on beside it, and pause and stop reach it.
TEST_F(AudioTest, ALongTuneStreamsAndASecondTuneTakesTheStreamOver) {
    useDriver("dummy");
    Audio audio;
    writeTone(scratch / "tune.wav", Audio::kStreamSeconds + 1);
    writeTone(scratch / "other.wav", Audio::kStreamSeconds + 2);
    writeTone(scratch / "short.wav", 0.5);
    auto tune = audio.load(scratch / "tune.wav");
    auto other = audio.load(scratch / "other.wav");
    auto effect = audio.load(scratch / "short.wav");
    ASSERT_NE(tune, nullptr);
    EXPECT_NEAR(audio.seconds(tune), Audio::kStreamSeconds + 1, 0.01);

    Voice first = audio.play(tune, AudioBus::Music, true, 0.5f);
    Voice beside = audio.play(effect, AudioBus::Music, true, 1.0f);
    EXPECT_EQ(first.channel, Audio::kStreamChannel);
    EXPECT_LT(beside.channel, Audio::kMusicChannels);
    EXPECT_EQ(audio.playingCount(), 2);
    Voice second = audio.play(other, AudioBus::Music, true, 1.0f);
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_TRUE(audio.isPlaying(second));
    EXPECT_TRUE(audio.isPlaying(beside));
    audio.stop(first);  // stale: the second tune plays on
    audio.setVolume(first, 0);
    EXPECT_TRUE(audio.isPlaying(second));
    audio.setPaused(true);
    audio.setMasterVolume(0.5f);
    audio.setPaused(false);
    EXPECT_TRUE(audio.isPlaying(second));
    audio.stop(second);
    EXPECT_FALSE(audio.isPlaying(second));
    EXPECT_EQ(audio.playingCount(), 1);
}

// The mix as the device hears it, recorded by SDL's disk driver: a loud clip alone keeps its level, and three
// of it at once, in step, come out limited below full scale instead of cut off at it.
TEST_F(AudioTest, LoudSoundsTogetherAreLimitedNotClippedAndALoneOneKeepsItsLevel) {
    constexpr double kLoud = 26000;  // 0.79 of full scale, just under the limiter's knee
    const fs::path recording = scratch / "mix.raw";
    useDriver("disk");
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    {
        Audio audio;
        ASSERT_FALSE(audio.silent());
        writeTone(scratch / "loud.wav", 0.3, kLoud);
        auto sound = audio.load(scratch / "loud.wav");
        ASSERT_TRUE(waitUntilSilent(audio, audio.play(sound, AudioBus::Effects, false, 1.0f),
                                    std::chrono::seconds(3)));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Voice last;
        for (int i = 0; i < 3; ++i) last = audio.play(sound, AudioBus::Effects, false, 1.0f);
        ASSERT_TRUE(waitUntilSilent(audio, last, std::chrono::seconds(3)));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(recording, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::int16_t> mix(bytes.size() / sizeof(std::int16_t));
    std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(std::int16_t));
    ASSERT_FALSE(mix.empty());
    // The two bursts, split at the first long silence after sound.
    int alone = 0, together = 0, quiet = 0;
    bool second = false, heard = false;
    for (std::int16_t sample : mix) {
        const int size = std::abs(int(sample));
        quiet = size == 0 ? quiet + 1 : 0;
        if (heard && quiet > kRate / 100) second = true;
        heard = heard || size > 0;
        (second ? together : alone) = std::max(second ? together : alone, size);
    }
    EXPECT_NEAR(alone, kLoud, kLoud * 0.03) << "a lone sound changed its level";
    EXPECT_LE(together, MixLimiter::kCeiling * 32767 + 1) << "sounds together are cut off at full scale";
    EXPECT_GT(together, 0.9 * 32767) << "sounds together are not heard louder than one";
}

TEST_F(AudioTest, WithoutADeviceEveryCallIsQuietAndHarmless) {
    useDriver("nonexistent");
    Audio audio;
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(Audio::current(), &audio);
    writeTone(scratch / "tone.wav", 0.1);
    auto sound = audio.load(scratch / "tone.wav");
    EXPECT_NE(sound, nullptr);  // the clip exists; it only is not heard
    EXPECT_EQ(audio.seconds(sound), 0.0);
    EXPECT_EQ(audio.load(scratch / "missing.ogg"), nullptr);

    Voice voice = audio.play(sound, AudioBus::Music, true, 1.0f);
    EXPECT_FALSE(voice.valid());
    EXPECT_FALSE(audio.isPlaying(voice));
    audio.stop(voice);
    audio.setVolume(voice, 0.5f);
    audio.setMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.25f);
}

TEST_F(AudioTest, ASecondDeviceStaysSilentAndTheFirstReopensAfterClosing) {
    useDriver("dummy");
    {
        Audio first;
        Audio second;
        EXPECT_EQ(Audio::current(), &first);
        EXPECT_TRUE(second.silent());
    }
    EXPECT_EQ(Audio::current(), nullptr);
    Audio again;
    EXPECT_FALSE(again.silent());
}

}  // namespace
}  // namespace qm
