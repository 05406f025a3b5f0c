/*
 * Writes the clip as a WAV in the work folder, has oggenc encode it there and renames the result
 * to its final path.
 */
#include "AudioEncoder.h"

#include <string>

#include "AudioTool.h"

namespace bake {

void encodeOgg(const AudioSamples& samples, const std::filesystem::path& work,
               const std::filesystem::path& ogg) {
    std::filesystem::path wav = work / "clip.wav";
    std::filesystem::path encoded = work / "clip.ogg";
    writeWav16(samples, wav);
    runTool({"oggenc", "--quiet", "--quality", std::to_string(kOggQuality), "--output", encoded.string(),
             wav.string()});
    std::filesystem::create_directories(ogg.parent_path());
    // The work folder has to share a filesystem with the target, since a rename cannot cross
    // filesystems.
    std::filesystem::rename(encoded, ogg);
}

}  // namespace bake
