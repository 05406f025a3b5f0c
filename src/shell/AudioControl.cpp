/*
 * Plays clips in two ways: one-shots on the manager's own source, and separate instance objects
 * that are found again by name to replace or stop them and by tag to switch a whole kind. Both
 * ways take their clip from the map built in awake, so `Audios` has to be filled before that runs.
 * The static play calls look the manager up and log a failure instead of passing it on. The
 * switches and the heart clock are static, shared by all callers and mirrored in the preferences.
 */
#include "shell/AudioControl.h"

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/ResourcePaths.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "frame/CommonObjectScript.h"
#include "shell/DString.h"
#include "shell/DataCache.h"
#include "shell/SavedText.h"
#include "shell/VariableSystem.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

constexpr const char* kFarmScene = "Farm";
constexpr const char* kClipExtension = ".ogg";
constexpr const char* kHeartClockStarted =
    "---------------------Bat dau luu thoi gian cong tim----------------------";

}  // namespace

// The name leads to one instance and the tag to all of its kind; the flag selects which switch and
// stored key switchAll changes.
const AudioControl::Kind AudioControl::kSound{&AudioControl::soundInstanceName, tag_sound_playing, false};
const AudioControl::Kind AudioControl::kMusic{&AudioControl::musicInstanceName, tag_music_playing, true};

std::vector<qm::AudioClipPtr> AudioControl::bakedClips() {
    namespace fs = std::filesystem;
    const fs::path folder = qm::Runtime::resources().assets() / "audio";
    std::error_code error;
    std::vector<std::string> names;
    // With `error` passed in, a folder that cannot be opened yields an empty range instead of an
    // exception, so the result is an empty list and a log entry.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == kClipExtension) names.push_back(entry.path().stem().string());
    }
    if (error) qm::log::error("the sound clips in {} cannot be listed: {}", folder.string(), error.message());
    // Directory order is unspecified, so sorting is what makes the list the same on every machine.
    std::sort(names.begin(), names.end(), &qm::ResourcePaths::naturalLess);
    std::vector<qm::AudioClipPtr> clips;
    for (const std::string& name : names) {
        // A clip that comes back null is left out, so the list can be shorter than the folder.
        if (qm::AudioClipPtr clip = qm::Runtime::clip(name)) clips.push_back(std::move(clip));
    }
    return clips;
}

void AudioControl::awake() {
    // Tagged before the search so that this object is in the list too: if another manager came
    // first, this one is among those destroyed.
    object().setTag(tag);
    // The manager already alive is the oldest, so it is the one that stays.
    const std::vector<qm::Handle<qm::Object>> managers = qm::Object::findAllWithTag(tag);
    for (std::size_t i = 1; i < managers.size(); ++i) managers[i]->destroy();
    dictAudio.clear();
    // When two clips share a name, the later one in `Audios` wins; empty entries are skipped.
    for (const qm::AudioClipPtr& clip : Audios) {
        if (clip) dictAudio[clip->name()] = clip;
    }
    object().keepAcrossLoads();
    loadHeartClock();
}

void AudioControl::loadHeartClock() {
    // A missing key reads as "0" and is not damage. Text that is no number counts as one damaged
    // value and also falls back to 0, which makes the heart due at once.
    const std::string stored = qm::Runtime::preferences().describe(key_time_add_heart).value_or("0");
    const std::optional<std::int64_t> due = SavedText::number<std::int64_t>(stored);
    SavedText::Damage damage;
    if (!due) damage.add(1);
    SavedText::report(key_time_add_heart, damage, "the next heart is due now");
    time_add_heart = due.value_or(0);
}

void AudioControl::update() {
    // The manager carries the loading overlay, which must cover the screen whatever moved it.
    const bool backFromFarm = CommonObjectScript::isLeavedFarm && qm::Scenes::current() != kFarmScene;
    if (qm::Scenes::loading() || backFromFarm) object().setLocalPosition(glm::vec3(0.0f));
}

void AudioControl::onDestroy() {
    VariableSystem::SaveData();
    DataCache::SaveAchievementCache(false);
}

// Every play path comes through here, so an unknown name is logged once per attempt and the caller
// gets null to test.
qm::AudioClipPtr AudioControl::clipNamed(const std::string& name) const {
    const auto found = dictAudio.find(name);
    if (found != dictAudio.end()) return found->second;
    qm::log::error("The sound file name \"{}\" not found", name);
    return nullptr;
}

// The source is created at the first one-shot and reused afterwards, so effects share it rather
// than adding a component each time.
qm::AudioSource& AudioControl::ownSource() {
    qm::Handle<qm::AudioSource> source = object().get<qm::AudioSource>();
    if (!source) source = object().add<qm::AudioSource>();
    return *source;
}

void AudioControl::playOneShot(const std::string& audioName) {
    if (!soundEnable) return;
    if (qm::AudioClipPtr clip = clipNamed(audioName)) ownSource().playOneShot(clip);
}

void AudioControl::PlaySound(const std::string& audioName) {
    playOneShot(audioName);
}

void AudioControl::PlayMusic(const std::string& audioName) {
    playOneShot(audioName);
}

void AudioControl::playInstance(const Kind& kind, const std::string& clipName, bool loop, bool hold,
                                float volume, bool enabled) {
    // A missing clip changes nothing: the instance that plays under that name goes on.
    qm::AudioClipPtr clip = clipNamed(clipName);
    if (!clip) return;
    const std::string name = kind.name(clipName);
    // Must come before the new object is created: it removes everything of this name and would
    // otherwise take the successor as well.
    destroyNamed(name);
    qm::Handle<qm::Object> instance = qm::Object::create(name);
    qm::Handle<qm::AudioSource> source = instance->add<qm::AudioSource>();
    source->setMusic(kind.music);
    source->setClip(std::move(clip));
    source->setVolume(volume);
    source->setLoop(loop);
    // The tag is what lets switchAll find this instance later.
    instance->setTag(kind.tag);
    if (hold) instance->keepAcrossLoads();
    // With the switch off the instance still exists, fully set up but silent, so that resuming its
    // kind can start it.
    if (enabled) source->play();
}

void AudioControl::PlaySoundInstance(const std::string& soundName, bool loop, bool hold, float volume) {
    playInstance(kSound, soundName, loop, hold, volume, soundEnable);
}

void AudioControl::PlayMusicInstance(const std::string& audioName, bool loop, bool hold, float volume) {
    playInstance(kMusic, audioName, loop, hold, volume, musicEnable);
}

// Throws when the manager is missing, which suits the callers inside `guarded`; getRoutineHost
// makes the same search but returns an empty handle.
AudioControl& AudioControl::current() {
    qm::Handle<qm::Object> holder = qm::Object::find(tag);
    if (!holder) throw std::runtime_error("there is no object \"AudioControl\"");
    qm::Handle<AudioControl> manager = holder->get<AudioControl>();
    if (!manager) throw std::runtime_error("the object \"AudioControl\" has no sound manager");
    return *manager;
}

// The lookup happens inside the try block, so a missing manager is logged like any failure of the
// call itself and the game goes on without the sound.
void AudioControl::guarded(const std::string& audioName, const std::function<void(AudioControl&)>& call) {
    try {
        call(current());
    } catch (const std::exception& failure) {
        qm::log::error("Error when playing sound {}: {}", audioName, failure.what());
    }
}

void AudioControl::DPlaySound(const std::string& audioName) {
    guarded(audioName, [&](AudioControl& manager) { manager.PlaySound(audioName); });
}

void AudioControl::DPlayMusic(const std::string& audioName) {
    guarded(audioName, [&](AudioControl& manager) { manager.PlayMusic(audioName); });
}

void AudioControl::DPlaySoundInstance(const std::string& soundName, bool loop, bool hold, float volume) {
    guarded(soundName,
            [&](AudioControl& manager) { manager.PlaySoundInstance(soundName, loop, hold, volume); });
}

void AudioControl::DPlayMusicInstance(const std::string& audioName, bool loop, bool hold, float volume) {
    guarded(audioName,
            [&](AudioControl& manager) { manager.PlayMusicInstance(audioName, loop, hold, volume); });
}

void AudioControl::destroyNamed(const std::string& name) {
    // Destruction waits for the end of the frame; the sound must end now, before its successor starts.
    while (qm::Handle<qm::Object> instance = qm::Object::find(name)) {
        if (qm::Handle<qm::AudioSource> source = instance->get<qm::AudioSource>()) source->stop();
        instance->destroy();
    }
}

void AudioControl::StopMusic(const std::string& audioName) {
    destroyNamed(musicInstanceName(audioName));
}

void AudioControl::StopSound(const std::string& audioName) {
    destroyNamed(soundInstanceName(audioName));
}

qm::Handle<AudioControl> AudioControl::getRoutineHost() {
    qm::Handle<qm::Object> holder = qm::Object::find(tag);
    return holder ? holder->get<AudioControl>() : qm::Handle<AudioControl>();
}

// Acts on the instances, then stores the switch as 1 or 0 and sets the static flag, so instances
// made afterwards follow it. One-shots already playing on the manager's own source are not
// touched.
void AudioControl::switchAll(const Kind& kind, bool on) {
    for (const qm::Handle<qm::Object>& instance : qm::Object::findAllWithTag(kind.tag)) {
        qm::Handle<qm::AudioSource> source = instance->get<qm::AudioSource>();
        if (!source) continue;
        if (on) {
            source->play();
        } else {
            source->stop();
        }
    }
    qm::Runtime::preferences().setInt(kind.music ? kMusicEnableKey : kSoundEnableKey, on ? 1 : 0);
    (kind.music ? musicEnable : soundEnable) = on;
}

void AudioControl::StopAllSound() {
    switchAll(kSound, false);
}
void AudioControl::ResumeAllSound() {
    switchAll(kSound, true);
}
void AudioControl::StopAllMusic() {
    switchAll(kMusic, false);
}
void AudioControl::ResumeAllMusic() {
    switchAll(kMusic, true);
}

// Spending one heart from 5 leaves 4 and sets the clock to now plus 600 seconds. Going on from 4
// to 3 leaves the running clock alone, so the heart already under way is not delayed.
void AudioControl::AddHeart(std::int32_t heart) {
    constexpr std::int32_t kFirstBelowFull = kMostHearts - 1;
    VariableSystem::heart += heart;
    qm::Preferences& store = qm::Runtime::preferences();
    if (heart < 0 && VariableSystem::heart == kFirstBelowFull) {
        qm::log::info("{}", kHeartClockStarted);
        time_add_heart = DString::GetTimeNow() + max_time_receive_heat;
        // Stored at once, ahead of the loaded check below, so the due time is kept even when the
        // count is not.
        store.setText(key_time_add_heart, std::to_string(time_add_heart));
    }
    // Capped after the addition: 4 plus 3 gives 7 and is stored as 5.
    VariableSystem::heart = std::min(VariableSystem::heart, kMostHearts);
    // Before the player state is loaded the count is the empty state's, which must not replace the stored
    // one.
    if (!VariableSystem::isLoaded()) {
        qm::log::info("the player state is not loaded yet, so a heart change stores nothing");
        return;
    }
    store.setInt(VariableSystem::kHeartKey, VariableSystem::heart);
}

// Only these static values are reset; the stored preferences and the heart count stay as they are.
void AudioControl::reset() {
    soundEnable = true;
    musicEnable = true;
    time_add_heart = 0;
}
