/*
 * Checks the audio manager: named sound and music instances, one-shots, the on/off switches, and
 * its life across scene changes. It also covers what the same object does for the player's hearts,
 * the clock for the next heart and the saving of progress. Most tests build a manager with
 * makeManager, act through static functions of AudioControl and then look at live objects, the
 * playing count or the stored preferences. Those functions need a live manager in the scene to
 * play anything.
 */
#include "shell/AudioControl.h"

#include "engine/AudioSource.h"
#include "engine/Lifecycle.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "platform/Audio.h"
#include "shell/AudioMenuScript.h"
#include "shell/GameRuntimeTest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qm::test {
namespace {

constexpr const char* kLoop = "May moc chay";
// Short clips, so that each test decodes little; the test of the scene object fills it with every clip.
constexpr const char* kTune = "Quay xo so";

class AudioControlTest : public GameRuntimeTest {
  protected:
    // A manager object as the scenes carry it, named, with the loading overlay under it.
    static Handle<AudioControl> makeManager(bool everyClip = false) {
        Lifecycle::BuildScope scope;
        Handle<Object> holder = Object::create(AudioControl::tag);
        Object::create("LoadingScene", holder);
        Handle<AudioControl> manager = holder->add<AudioControl>();
        if (everyClip) {
            manager->Audios = AudioControl::bakedClips();
        } else {
            for (const char* name : {"Click 1", kLoop, kTune}) manager->Audios.push_back(Runtime::clip(name));
        }
        return manager;
    }

    // The live objects of that name, whether active or not.
    static std::vector<Handle<Object>> named(const std::string& name) {
        std::vector<Handle<Object>> live;
        // A destroyed object can still be listed until the frame ends, so dying ones are left out
        // and a replaced copy is not counted beside its successor.
        for (const Handle<Object>& object : Lifecycle::allNamed(name))
            if (object && !object->destroying()) live.push_back(object);
        return live;
    }

    // Gives an empty handle when the object is missing, so callers can test the result directly.
    static Handle<AudioSource> sourceOf(const std::string& objectName) {
        Handle<Object> found = Object::find(objectName);
        return found ? found->get<AudioSource>() : Handle<AudioSource>();
    }

    // Counts sounds rather than sources: two one-shots on the same source make 2.
    static int playing() { return Audio::current()->playingCount(); }
};

// The two kinds of instance differ only in their names, tags, switches and keys.
struct InstanceKind {
    const char* label;
    void (*play)(const std::string&, bool, bool, float);
    std::string (*name)(const std::string&);
    const char* tag;
    void (*stopAll)();
    void (*resumeAll)();
    // Points at the static switch itself, so a test reads its present value after every change.
    bool* enabled;
    const char* key;
};

const InstanceKind kKinds[] = {
    {"sound", &AudioControl::DPlaySoundInstance, &AudioControl::soundInstanceName, "SoundPlaying",
     &AudioControl::StopAllSound, &AudioControl::ResumeAllSound, &AudioControl::soundEnable, "sound_enable"},
    {"music", &AudioControl::DPlayMusicInstance, &AudioControl::musicInstanceName, "MusicPlaying",
     &AudioControl::StopAllMusic, &AudioControl::ResumeAllMusic, &AudioControl::musicEnable, "music_enable"},
};

TEST_F(AudioControlTest, AnInstanceMadeWhileItsSwitchIsOffWaitsStoppedUntilTheSwitchGoesOn) {
    makeManager();
    for (const InstanceKind& kind : kKinds) {
        SCOPED_TRACE(kind.label);
        kind.stopAll();
        EXPECT_FALSE(*kind.enabled);
        // The default of -1 tells a key that was not written from a stored 0.
        EXPECT_EQ(preferences().getInt(kind.key, -1), 0);

        // The arguments after the name are loop, hold and volume; hold keeps the instance alive
        // across scenes.
        kind.play(kLoop, true, false, 0.5f);
        const std::string name = kind.name(kLoop);
        Handle<AudioSource> source = sourceOf(name);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->object().tag(), kind.tag);
        EXPECT_EQ(source->clip()->name(), kLoop);
        EXPECT_TRUE(source->loop());
        EXPECT_FLOAT_EQ(source->volume(), 0.5f);
        // The instance is made complete but silent, so that the switch can start it later.
        EXPECT_FALSE(source->isPlaying());

        // Starts the very source made above; no second play call is needed.
        kind.resumeAll();
        EXPECT_TRUE(*kind.enabled);
        EXPECT_EQ(preferences().getInt(kind.key, -1), 1);
        EXPECT_TRUE(source->isPlaying());
        // Leaves both kinds stopped, which the check after the loop depends on.
        kind.stopAll();
        EXPECT_FALSE(source->isPlaying());
    }
    // Each switch governs its own kind only.
    AudioControl::ResumeAllMusic();
    EXPECT_TRUE(sourceOf(AudioControl::musicInstanceName(kLoop))->isPlaying());
    EXPECT_FALSE(sourceOf(AudioControl::soundInstanceName(kLoop))->isPlaying());
}

TEST_F(AudioControlTest, TheSameNamedInstanceTwiceLeavesOnePlayingAndStopEndsIt) {
    makeManager();
    for (const InstanceKind& kind : kKinds) {
        SCOPED_TRACE(kind.label);
        kind.play(kTune, true, true, 1.0f);
        Handle<AudioSource> first = sourceOf(kind.name(kTune));
        ASSERT_TRUE(first && first->isPlaying());
        // Twice within one frame: the replaced copies are already gone from the search.
        kind.play(kTune, true, true, 1.0f);
        kind.play(kTune, true, true, 1.0f);
        // The replaced copy falls silent at once, while its object lives until the next frame.
        EXPECT_FALSE(first->isPlaying());
        frames(1);
        EXPECT_FALSE(first);
        ASSERT_EQ(named(kind.name(kTune)).size(), 1u);
        EXPECT_TRUE(sourceOf(kind.name(kTune))->isPlaying());
    }
    // A sound and a music of the same clip are two names.
    EXPECT_EQ(playing(), 2);
    // Takes the clip's name and works out the instance's name itself. The sound made from the same
    // clip must go on playing.
    AudioControl::StopMusic(kTune);
    frames(1);
    // Stopping removes the instance instead of leaving a silent one behind.
    EXPECT_TRUE(named(AudioControl::musicInstanceName(kTune)).empty());
    EXPECT_EQ(named(AudioControl::soundInstanceName(kTune)).size(), 1u);
    EXPECT_EQ(playing(), 1);
}

TEST_F(AudioControlTest, AnInstanceWithoutHoldEndsWithItsSceneAndOneWithHoldStays) {
    // The scene creates nothing, so whatever is found after the load was carried over.
    Scenes::add("Next", [] {});
    makeManager();
    // Held, so it survives the load; the sound below is not held and goes with its scene.
    AudioControl::DPlayMusicInstance(kTune, true, true, 1.0f);
    AudioControl::DPlaySoundInstance(kLoop, false, false, 1.0f);
    Scenes::load("Next");
    frames(2);
    EXPECT_TRUE(sourceOf(AudioControl::musicInstanceName(kTune))->isPlaying());
    EXPECT_TRUE(named(AudioControl::soundInstanceName(kLoop)).empty());
    EXPECT_TRUE(Object::find(AudioControl::tag));
}

TEST_F(AudioControlTest, OneShotsPlayOnTheManagersOwnSourceOnlyWhileSoundIsOn) {
    Handle<AudioControl> manager = makeManager();
    AudioControl::DPlaySound("Click 1");
    AudioControl::DPlayMusic("Click 1");
    EXPECT_EQ(playing(), 2);
    // They overlap on one source, and stop with it.
    manager->object().get<AudioSource>()->stop();
    EXPECT_EQ(playing(), 0);
    AudioControl::StopAllSound();
    // With the switch off a one-shot is not played at all, whereas an instance would be made and
    // left stopped.
    AudioControl::DPlaySound("Click 1");
    EXPECT_EQ(playing(), 0);
}

TEST_F(AudioControlTest, AMissingClipOrManagerIsLoggedAndPlaysNothing) {
    makeManager();
    // A healthy instance that must come through the failed calls untouched; it is the one still
    // playing in the count below.
    AudioControl::DPlaySoundInstance(kLoop, true, false, 1.0f);
    Handle<AudioSource> before = sourceOf(AudioControl::soundInstanceName(kLoop));

    expectError("The sound file name \"Nothing here\" not found");
    AudioControl::DPlaySound("Nothing here");
    AudioControl::DPlaySoundInstance("Nothing here", true, false, 1.0f);
    AudioControl::DPlayMusicInstance("Nothing here", true, false, 1.0f);
    // One line in the log for each of the three failed calls.
    EXPECT_EQ(errors().size(), 3u);
    EXPECT_TRUE(named(AudioControl::soundInstanceName("Nothing here")).empty());
    EXPECT_TRUE(named(AudioControl::musicInstanceName("Nothing here")).empty());
    EXPECT_EQ(playing(), 1);
    EXPECT_TRUE(before->isPlaying());

    // From here on no manager exists, so even a clip that was known before cannot be played, and
    // the error names the missing object.
    Object::find(AudioControl::tag)->destroy();
    frames(1);
    EXPECT_FALSE(AudioControl::getRoutineHost());
    expectError("Error when playing sound Click 1: there is no object \"AudioControl\"");
    AudioControl::DPlaySound("Click 1");
    EXPECT_EQ(errors().back(), "Error when playing sound Click 1: there is no object \"AudioControl\"");
}

// Spending or returning hearts: the count stored, and where the clock for the next heart stands.
struct HeartCase {
    // Hearts before the change; a negative change spends and a positive one returns.
    int hearts;
    int change;
    int expected;
    bool clockStarts;
};

TEST_F(AudioControlTest, HeartsAreStoredAtEveryChangeAndOnlyTheFirstSpendBelowFullStartsTheClock) {
    constexpr std::int64_t kEarlier = 1'600'000'000;
    // Five hearts are full. Going from 5 to 4 starts the clock, while 4 to 3 leaves a clock that
    // already runs. Gains stop at the limit: 4 + 3 gives 5, and 5 + 1 stays 5.
    const HeartCase cases[] = {
        {5, -1, 4, true}, {4, -1, 3, false}, {4, 3, 5, false},
        {3, 1, 4, false}, {5, 1, 5, false},  {1, -1, 0, false},
    };
    makeManager();
    VariableSystem::Start();
    for (const HeartCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hearts << " hearts, change " << c.change);
        VariableSystem::heart = c.hearts;
        // The same old time goes into memory and storage before each case, so a clock that was
        // wrongly moved shows in either place.
        AudioControl::time_add_heart = kEarlier;
        preferences().setText(AudioControl::key_time_add_heart, std::to_string(kEarlier));
        AudioControl::AddHeart(c.change);
        EXPECT_EQ(VariableSystem::heart, c.expected);
        EXPECT_EQ(preferences().getInt("heart", -1), c.expected);
        // A started clock is due one full waiting time after the test's present moment; otherwise
        // the old time must still stand.
        const std::int64_t due = c.clockStarts ? kStartTime + AudioControl::max_time_receive_heat : kEarlier;
        EXPECT_EQ(AudioControl::time_add_heart, due);
        EXPECT_EQ(preferences().getText("time_add_heart"), std::to_string(due));
    }
}

TEST_F(AudioControlTest, TheHeartClockIsReadBackWhenTheManagerIsCreated) {
    makeManager();
    VariableSystem::Start();
    AudioControl::AddHeart(-1);
    const std::int64_t due = kStartTime + AudioControl::max_time_receive_heat;
    // Acts out a restart: objects destroyed, preferences reopened and statics reset, so the time
    // can come from storage alone.
    Lifecycle::destroyEverything();
    reopen();
    AudioControl::reset();
    makeManager();
    EXPECT_EQ(AudioControl::time_add_heart, due);

    // Missing means long overdue; text that is no number counts the same, with one line in the log.
    const std::pair<const char*, std::int64_t> stored[] = {{nullptr, 0}, {"12x", 0}, {" 42 ", 42}};
    // Text must be a number as a whole: \"12x\" gives 0 and not 12, while blanks around 42 are
    // accepted.
    expectError("time_add_heart");
    for (const auto& [text, expected] : stored) {
        Lifecycle::destroyEverything();
        if (text) {
            preferences().setText(AudioControl::key_time_add_heart, text);
        } else {
            preferences().remove(AudioControl::key_time_add_heart);
        }
        // None of the expected results is -1, so a manager that failed to load the clock would be
        // noticed.
        AudioControl::time_add_heart = -1;
        makeManager();
        EXPECT_EQ(AudioControl::time_add_heart, expected) << (text ? text : "missing");
    }
    // The line comes from \"12x\"; a missing key is normal and is not logged.
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(AudioControlTest, TwoScenesThatEachCarryAManagerEndWithTheFirstOne) {
    // Both scenes use this same builder, so loading the second brings a rival manager and a rival
    // menu.
    const auto scene = [] {
        makeManager(true);
        Object::create("AudioMenu")->setTag(AudioMenuScript::kTag);
        Object::find("AudioMenu")->add<AudioMenuScript>();
    };
    Scenes::add("First", scene);
    Scenes::add("Second", scene);
    Scenes::load("First");
    frames(1);
    const Handle<Object> manager = Object::findWithTag(AudioControl::tag);
    const Handle<Object> menu = Object::findWithTag(AudioMenuScript::kTag);
    ASSERT_TRUE(manager && menu);
    Scenes::load("Second");
    frames(2);
    // Compared with the handles taken in the first scene, so it is the older object that must
    // survive, not just any one.
    EXPECT_EQ(Object::findAllWithTag(AudioControl::tag), std::vector<Handle<Object>>{manager});
    EXPECT_EQ(Object::findAllWithTag(AudioMenuScript::kTag), std::vector<Handle<Object>>{menu});
    // The rival's loading overlay has to go together with it.
    EXPECT_EQ(named("LoadingScene").size(), 1u);
    EXPECT_TRUE(AudioControl::getRoutineHost() == manager->get<AudioControl>());
    // The scene object holds every baked clip, by its name.
    const auto& clips = manager->get<AudioControl>()->dictAudio;
    // Counts the sound files on disk. An equal number of entries means that no clip was left out
    // and that no two share a name.
    std::size_t baked = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets() / "audio"))
        baked += file.path().extension() == ".ogg" ? 1 : 0;
    EXPECT_EQ(clips.size(), baked);
    // Keeps the comparison above from passing with an empty folder and an empty dictionary.
    EXPECT_GE(baked, 27u);
    for (const char* name : {"Click 1", "Nhac menu", "Nhac nen 2", "Noi chuyen (Phong the)"})
        EXPECT_EQ(clips.count(name), 1u) << name;
}

TEST_F(AudioControlTest, TheManagerComesBackToTheOriginWhileASceneLoadsOrAfterTheFarmIsLeft) {
    Scenes::add("Farm", [] {});
    Scenes::add("Store", [] {});
    Object& holder = makeManager()->object();
    const glm::vec3 away(3.0f, 4.0f, 0.0f);
    holder.setLocalPosition(away);
    frames(1);
    // With no load under way and the farm not left, the manager stays where it was put.
    EXPECT_EQ(holder.localPosition(), away);
    Scenes::load("Farm");
    frames(1);
    EXPECT_EQ(holder.localPosition(), glm::vec3(0.0f));

    // The flag alone moves nothing while the farm is still the current scene.
    CommonObjectScript::isLeavedFarm = true;
    holder.setLocalPosition(away);
    frames(1);
    EXPECT_EQ(holder.localPosition(), away);
    Scenes::load("Store");
    frames(1);
    // Moved away again after the load has had its frame, so this return is due to the flag and not
    // to the loading.
    holder.setLocalPosition(away);
    frames(1);
    EXPECT_EQ(holder.localPosition(), glm::vec3(0.0f));
}

TEST_F(AudioControlTest, DestroyingTheManagerSavesThePlayerStateAndTheAchievements) {
    makeManager();
    VariableSystem::Start();
    // Fills the achievement cache first, so that there is a record to change below.
    DataCache::GetAchievementCacheData();
    VariableSystem::language = "Vietnamese";
    VariableSystem::heart = 2;
    VariableSystem::diamond = 37;
    DataCache::achievementRecord(3).Value = 12;
    // Taken before the manager is destroyed, as the text that must turn up in storage.
    const std::string achievements = DataCache::achievementText(DataCache::dataAchievementCache);
    Object::find(AudioControl::tag)->destroy();
    frames(1);
    // Reopens the preferences so that the checks read what was really saved, not values still held
    // in memory.
    reopen();
    EXPECT_EQ(preferences().getText("language"), "Vietnamese");
    EXPECT_EQ(preferences().getInt("heart"), 2);
    EXPECT_EQ(preferences().getInt("diamond"), 37);
    EXPECT_EQ(preferences().getText("Achievement_data_key"), achievements);
}

}  // namespace
}  // namespace qm::test
