#pragma once
// A baked sound clip, found by its clip name ("Click 1" is audio/Click 1.ogg in the baked folder). Clips are
// decoded once by the sound device and shared; audio sources hold them by shared pointer.

#include <filesystem>
#include <memory>
#include <string>

namespace qm {

class Sound;

class AudioClip {
  public:
    AudioClip(std::string name, std::shared_ptr<const Sound> sound)
        : name_(std::move(name)), sound_(std::move(sound)) {}

    // The clip `name` under <assets>/audio, or null with an error in the log when there is no such clip or it
    // cannot be decoded. Without an open sound device the clip is found but plays nothing.
    static std::shared_ptr<const AudioClip> load(const std::filesystem::path& assets,
                                                 const std::string& name);
    // Where the baked clip of that name lies.
    static std::filesystem::path fileOf(const std::filesystem::path& assets, const std::string& name);

    const std::string& name() const { return name_; }
    // The decoded samples; null when no sound device was open at loading.
    const std::shared_ptr<const Sound>& sound() const { return sound_; }

  private:
    std::string name_;
    std::shared_ptr<const Sound> sound_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace qm
