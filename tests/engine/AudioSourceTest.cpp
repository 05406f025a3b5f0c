/*
 * Tests the loading of baked sound clips and their playback through AudioSource, on SDL's dummy
 * driver so that no sound hardware is needed. The fixture owns the one Audio object; sources are
 * not handed it, yet it has to exist while they play. Results are read from the source's own state
 * and, where several sounds overlap, from the device's count of playing sounds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "platform/Audio.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(QM_TEST_BIN_DIR) / "assets";

// Every clip that the game asks for by name.
const char* const kGameClips[] = {
    "Click 1",
    "Nhac menu",
    "Nhac nen 1",
    "Nhac nen 2",
    "May moc chay",
    "Het gio",
    "Canh bao button",
    "Kim cuong roi xuong",
    "Danh hieu moi",
    "Thang",
    "Thua",
    "Chon sp",
    "Lo vi Song",
    "Chuong gio",
    "Noi chuyen (Phong the)",
    "Sao tien bay",
    "Quay xo so",
    "Chat hang",
    "Cuoc dat",
    "Ga keu",
    "Chim keu",
    "Bo keu",
    "Lon keu",
    "Tieng gio",
    "Cho sua",
    "Con vat keu bg",
    "Ca boi",
};

class AudioSourceTest : public test::EngineTest {
  protected:
    void SetUp() override {
        // Must be set before Audio is created, since SDL picks its driver from this variable when
        // the audio is opened. The final 1 overwrites a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineTest::SetUp();
        audio = std::make_unique<Audio>();
    }
    void TearDown() override {
        // The engine is torn down while the device still exists, so that sources ended with the
        // scene still have a device to stop on.
        EngineTest::TearDown();
        audio.reset();
    }
    // load() gives null for an unknown name, and that null is passed on as the source's clip; one
    // test relies on this.
    Handle<AudioSource> makeSource(const std::string& clip, bool loop) {
        auto source = Object::create("Speaker")->add<AudioSource>();
        source->setClip(AudioClip::load(kAssets, clip));
        source->setLoop(loop);
        return source;
    }

    std::unique_ptr<Audio> audio;
};

TEST_F(AudioSourceTest, EveryClipTheGameNamesIsBakedAndDecodes) {
    // Limits in seconds. Names that begin with "Nhac " count as music and must reach the first;
    // the others must last longer than 0 and stay within the second.
    constexpr double kShortestMusic = 45.0, kLongestEffect = 5.0;
    ASSERT_FALSE(audio->silent());
    for (const std::string name : kGameClips) {
        auto clip = AudioClip::load(kAssets, name);
        ASSERT_NE(clip, nullptr) << name;
        ASSERT_NE(clip->sound(), nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        // Music loops under play; an effect is over quickly.
        if (name.rfind("Nhac ", 0) == 0) {
            EXPECT_GE(audio->seconds(clip->sound()), kShortestMusic) << name;
        } else {
            EXPECT_GT(audio->seconds(clip->sound()), 0.0) << name;
            EXPECT_LE(audio->seconds(clip->sound()), kLongestEffect) << name;
        }
    }
}

TEST_F(AudioSourceTest, AnUnknownClipIsLoggedAndPlaysNothing) {
    expectError("no sound clip \"Nobody\"");
    auto source = makeSource("Nobody", false);
    EXPECT_EQ(source->clip(), nullptr);
    source->play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStoppedAndOneShotsLeaveItPlaying) {
    auto source = makeSource("Nhac menu", true);
    source->setMusic(true);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    // Played on the source that is already looping, so the check after the frames shows that a
    // one-shot does not take the loop's place.
    source->playOneShot(AudioClip::load(kAssets, "Click 1"));
    frames(3);
    EXPECT_TRUE(source->isPlaying());
    source->play();  // a restart replaces the playing, it does not add a second
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingTheObjectStopsItsSound) {
    auto disabled = makeSource("Tieng gio", true);
    auto destroyed = makeSource("Con vat keu bg", true);
    disabled->play();
    destroyed->play();
    frames(1);
    disabled->object().setActive(false);
    // No frame runs in between: disabling must silence the source at once, whereas the destroyed
    // one below is given a frame.
    EXPECT_FALSE(disabled->isPlaying());
    auto other = makeSource("Nhac nen 1", true);
    other->play();
    // The two are destroyed, which still plays at this point, and other; the disabled source no
    // longer counts.
    EXPECT_EQ(audio->playingCount(), 2);
    destroyed->object().destroy();
    frames(1);
    // A third, unrelated loop shows that ending one object stops its own sound and not all of
    // them.
    EXPECT_TRUE(other->isPlaying());
    EXPECT_EQ(audio->playingCount(), 1);
}

TEST_F(AudioSourceTest, WithoutADeviceTheClipIsFoundAndNothingPlays) {
    // The old device goes first, so that the new one is opened afresh with the changed driver
    // name.
    audio.reset();
    setenv("SDL_AUDIODRIVER", "nonexistent", 1);
    audio = std::make_unique<Audio>();
    ASSERT_TRUE(audio->silent());  // the device opens on a thread of its own: the driver is read by then
    // The environment belongs to the whole process, so the working driver is restored for whatever
    // opens audio next.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto source = makeSource("Thang", false);
    // Finding and loading a clip does not depend on a device; only playing it does.
    ASSERT_NE(source->clip(), nullptr);
    source->play();
    source->playOneShot(source->clip());
    EXPECT_FALSE(source->isPlaying());
    source->setVolume(0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
}

}  // namespace
}  // namespace qm
