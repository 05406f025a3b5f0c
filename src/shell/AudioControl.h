#pragma once
// The game's one sound manager, on the object "AudioControl" that outlives every scene: plays effects and
// music by clip name, keeps looping sounds as objects of their own found again by name, holds the sound and
// music switches, runs the heart clock, and saves the player state when the game ends.

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qm {
class AudioSource;
}  // namespace qm

class AudioControl : public qm::Component {
  public:
    static inline bool soundEnable = true;
    static inline bool musicEnable = true;
    static constexpr const char* key_time_add_heart = "time_add_heart";
    static constexpr std::int32_t max_time_receive_heat = 600;
    // Unix second at which the next heart is due; 0 (nothing stored) means long overdue.
    static inline std::int64_t time_add_heart = 0;
    static constexpr const char* tag = "AudioControl";
    static constexpr const char* tag_sound_playing = "SoundPlaying";
    static constexpr const char* tag_music_playing = "MusicPlaying";

    static constexpr const char* kSoundEnableKey = "sound_enable";
    static constexpr const char* kMusicEnableKey = "music_enable";
    static constexpr std::int32_t kMostHearts = 5;

    // The clips this manager can play, set on the scene object.
    std::vector<qm::AudioClipPtr> Audios;
    // `Audios` by clip name, built when the manager is created.
    std::map<std::string, qm::AudioClipPtr, std::less<>> dictAudio;

    // Every clip of the baked audio folder, in natural order of name: what the scene object is filled with.
    static std::vector<qm::AudioClipPtr> bakedClips();

    void awake() override;
    void update() override;
    void onDestroy() override;

    // A one-shot on the manager's own source, over whatever plays there; nothing while sound is off.
    void PlaySound(const std::string& audioName);
    // The same as PlaySound: same switch, same source.
    void PlayMusic(const std::string& audioName);
    // Replaces the instance object of this name with a new one; `hold` keeps it across scene loads. It
    // starts playing only while its switch is on.
    void PlaySoundInstance(const std::string& soundName, bool loop, bool hold, float volume);
    void PlayMusicInstance(const std::string& audioName, bool loop, bool hold, float volume);

    // The same through the manager of the scene; any failure is logged and ends only the call.
    static void DPlaySound(const std::string& audioName);
    static void DPlayMusic(const std::string& audioName);
    static void DPlaySoundInstance(const std::string& soundName, bool loop, bool hold, float volume);
    static void DPlayMusicInstance(const std::string& audioName, bool loop, bool hold, float volume);

    // Destroy the instance of that name, if there is one.
    static void StopMusic(const std::string& audioName);
    static void StopSound(const std::string& audioName);

    // The manager, on an object that outlives the scene, to own routines that wait across frames; empty
    // when there is no manager.
    static qm::Handle<AudioControl> getRoutineHost();

    // Switch sound effects or music off or on: every instance of the kind, the switch and its stored value.
    static void StopAllSound();
    static void ResumeAllSound();
    static void StopAllMusic();
    static void ResumeAllMusic();
    // The switch turned to `on`: everything of its kind resumes or stops, and the switch is stored.
    static void SetSound(bool on) { on ? ResumeAllSound() : StopAllSound(); }
    static void SetMusic(bool on) { on ? ResumeAllMusic() : StopAllMusic(); }

    // Changes the heart count by `heart` (negative to spend). A spend that leaves 4, the first below full,
    // starts the clock for the next heart; the count never goes above 5.
    static void AddHeart(std::int32_t heart);

    static std::string soundInstanceName(const std::string& name) {
        return "SoundLoopInstance(" + name + ")";
    }
    static std::string musicInstanceName(const std::string& name) {
        return "MusicLoopInstance(" + name + ")";
    }

    // Back to the state of a fresh process (tests).
    static void reset();

  private:
    // What tells sound instances from music instances.
    struct Kind {
        std::string (*name)(const std::string&);
        const char* tag;
        bool music;
    };
    static const Kind kSound;
    static const Kind kMusic;

    void playOneShot(const std::string& audioName);
    void playInstance(const Kind& kind, const std::string& clipName, bool loop, bool hold, float volume,
                      bool enabled);
    // The clip of that name, or null after logging that it is missing.
    qm::AudioClipPtr clipNamed(const std::string& name) const;
    qm::AudioSource& ownSource();

    static AudioControl& current();
    static void guarded(const std::string& audioName, const std::function<void(AudioControl&)>& call);
    static void destroyNamed(const std::string& name);
    static void switchAll(const Kind& kind, bool on);
    static void loadHeartClock();
};
