#pragma once
// A clip being baked: interleaved float samples with their rate and channel count, and the level work done on
// them before encoding (measuring, scaling, fading, folding a tail back into a loop).

#include <filesystem>
#include <vector>

namespace bake {

struct AudioSamples {
    int rate = 44100;
    int channels = 1;
    std::vector<float> data;  // interleaved, full scale is 1

    std::size_t frames() const { return data.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / rate; }
};

// Reads headerless 32-bit little-endian float samples, as the synthesisers write them.
AudioSamples readRawFloat(const std::filesystem::path& file, int rate, int channels);
// Writes 16-bit PCM WAV, the encoder's input.
void writeWav16(const AudioSamples& samples, const std::filesystem::path& file);

// Peak and loudness in dBFS. Loudness is the RMS, weighted as the ear hears (less for deep sounds, more for
// bright ones), of the 50 ms windows that are no more than 20 dB below the loudest one, so that the silence
// around a short sound does not make it count as quiet.
double peakDb(const AudioSamples& samples);
double loudnessDb(const AudioSamples& samples);

// Multiplies every sample by the gain given in dB.
void applyGain(AudioSamples& samples, double db);
// Scales to the target loudness, then lowers the level further if the peak would pass `peakCeilingDb`.
void matchLoudness(AudioSamples& samples, double targetDb, double peakCeilingDb);
// Raised-cosine fades at the two ends, so a clip never starts or stops on a step.
void fadeEnds(AudioSamples& samples, double inSeconds, double outSeconds);
// Keeps the first `loopFrames` frames and adds everything after them onto the start, so that the ring-out of
// the last bar sounds over the first one when the clip repeats, and the repeat has no seam.
void foldTail(AudioSamples& samples, std::size_t loopFrames);
// Cuts trailing frames that stay below `floorDb`, keeping `keepSeconds` of them for a natural decay.
void trimSilentEnd(AudioSamples& samples, double floorDb, double keepSeconds);

}  // namespace bake
