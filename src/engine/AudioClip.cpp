/*
 * Finds a clip's file by name and, when a sound device is open, has it decoded. A missing file or
 * a failed decode logs an error and gives null, while having no device still gives a clip, only
 * with null samples.
 */
#include "engine/AudioClip.h"

#include "engine/Log.h"
#include "platform/Audio.h"

namespace qm {

std::filesystem::path AudioClip::fileOf(const std::filesystem::path& assets, const std::string& name) {
    return assets / "audio" / (name + ".ogg");
}

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& assets,
                                                 const std::string& name) {
    std::filesystem::path file = fileOf(assets, name);
    // With the error code, a file check that fails counts as no clip instead of throwing.
    std::error_code error;
    if (name.empty() || !std::filesystem::is_regular_file(file, error)) {
        log::error("no sound clip \"{}\" (looked for {})", name, file.string());
        return nullptr;
    }
    std::shared_ptr<const Sound> sound;
    if (Audio* audio = Audio::current()) {
        sound = audio->load(file);
        if (!sound) {
            log::error("the sound clip \"{}\" cannot be decoded", name);
            return nullptr;
        }
    }
    return std::make_shared<AudioClip>(name, std::move(sound));
}

}  // namespace qm
