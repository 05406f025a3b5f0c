/*
 * Reads, measures, reshapes and writes clips held as interleaved samples. loudnessDb filters a
 * copy of the clip through loudnessWeighted and averages the power of its louder windows;
 * matchLoudness combines that figure with peakDb to choose one gain for the whole clip. The
 * functions that edit a clip do so in place, and those that change its length work in whole
 * frames, so that the channels stay in step. Levels are in decibels relative to a full scale of 1.
 */
#include "AudioSamples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace bake {
namespace {

constexpr double kWindowSeconds = 0.05;
constexpr double kGateBelowLoudestDb = 20.0;
// Stands for the logarithm of zero, which would be minus infinity, and marks a clip as silent for
// matchLoudness.
constexpr double kSilenceDb = -120.0;

double toDb(double amplitude) {
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : kSilenceDb;
}
double fromDb(double db) {
    return std::pow(10.0, db / 20.0);
}

template <typename T>
void put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);  // the format is little-endian, as we are
}

// A second-order filter section, run over one channel of interleaved samples.
struct Biquad {
    // Already divided by a0, so run needs no division.
    double b0, b1, b2, a1, a2;

    // Starts at the given channel and steps by the channel count, so each channel is filtered with
    // its own history, which begins at zero.
    void run(std::vector<double>& data, std::size_t channel, std::size_t channels) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = channel; i < data.size(); i += channels) {
            double x = data[i];
            double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            data[i] = y;
        }
    }
};

// The two stages of the broadcast loudness weighting: a shelf that lifts what the ear hears best (+4 dB above
// about 1.7 kHz) and a high-pass that ignores the lowest rumble, as the ear does.
std::vector<double> loudnessWeighted(const AudioSamples& samples) {
    constexpr double kShelfHz = 1681.97, kShelfDb = 4.0, kShelfQ = 0.7072;
    constexpr double kHighPassHz = 38.14, kHighPassQ = 0.5003;
    double rate = samples.rate;
    double w = 2 * std::numbers::pi * kShelfHz / rate, alpha = std::sin(w) / (2 * kShelfQ);
    // The shelf formulas use the square root of the amplitude gain: 10^(4/40) is about 1.259, and
    // its square 1.585 is +4 dB.
    double a = std::pow(10.0, kShelfDb / 40), c = std::cos(w), root = 2 * std::sqrt(a) * alpha;
    double a0 = (a + 1) - (a - 1) * c + root;
    Biquad shelf{a * ((a + 1) + (a - 1) * c + root) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
                 a * ((a + 1) + (a - 1) * c - root) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                 ((a + 1) - (a - 1) * c - root) / a0};
    w = 2 * std::numbers::pi * kHighPassHz / rate;
    alpha = std::sin(w) / (2 * kHighPassQ);
    c = std::cos(w);
    a0 = 1 + alpha;
    Biquad highPass{(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    // The filters run on this copy in double precision, so the clip itself keeps its sound.
    std::vector<double> weighted(samples.data.begin(), samples.data.end());
    for (int channel = 0; channel < samples.channels; ++channel) {
        shelf.run(weighted, static_cast<std::size_t>(channel), static_cast<std::size_t>(samples.channels));
        highPass.run(weighted, static_cast<std::size_t>(channel), static_cast<std::size_t>(samples.channels));
    }
    return weighted;
}

}  // namespace

AudioSamples readRawFloat(const std::filesystem::path& file, int rate, int channels) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.filename().string());
    AudioSamples samples{rate, channels, {}};
    auto bytes = static_cast<std::size_t>(std::filesystem::file_size(file));
    samples.data.resize(bytes / sizeof(float));
    in.read(reinterpret_cast<char*>(samples.data.data()),
            static_cast<std::streamsize>(samples.data.size() * sizeof(float)));
    // frames() rounds down, so a last frame that lacks a channel is dropped.
    samples.data.resize(samples.frames() * static_cast<std::size_t>(channels));
    return samples;
}

void writeWav16(const AudioSamples& samples, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    auto dataBytes = static_cast<std::uint32_t>(samples.data.size() * 2);
    auto channels = static_cast<std::uint16_t>(samples.channels);
    out.write("RIFF", 4);
    // The size counts everything after this field: 4 bytes of "WAVE", 24 of format chunk and 8 of
    // data header make 36, plus the samples.
    put<std::uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put<std::uint32_t>(out, 16);
    put<std::uint16_t>(out, 1);  // PCM
    put<std::uint16_t>(out, channels);
    put<std::uint32_t>(out, static_cast<std::uint32_t>(samples.rate));
    // Bytes per second: 44100 Hz in stereo gives 176400.
    put<std::uint32_t>(out, static_cast<std::uint32_t>(samples.rate) * channels * 2);
    put<std::uint16_t>(out, static_cast<std::uint16_t>(channels * 2));
    put<std::uint16_t>(out, 16);
    out.write("data", 4);
    put<std::uint32_t>(out, dataBytes);
    for (float sample : samples.data) {
        // Samples past full scale are clamped, since they would not fit in 16 bits. Full scale
        // maps to 32767 and -32767.
        double scaled = std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0;
        put<std::int16_t>(out, static_cast<std::int16_t>(std::lround(scaled)));
    }
    if (!out) throw std::runtime_error("cannot write " + file.filename().string());
}

double peakDb(const AudioSamples& samples) {
    float peak = 0;
    for (float sample : samples.data) peak = std::max(peak, std::abs(sample));
    return toDb(peak);
}

double loudnessDb(const AudioSamples& samples) {
    // Counts samples, not frames: at 44100 Hz a window is 2205 frames, or 4410 samples in stereo.
    // The last window may be shorter and is averaged over its own length.
    auto window = static_cast<std::size_t>(kWindowSeconds * samples.rate) * samples.channels;
    std::vector<double> weighted = loudnessWeighted(samples);
    std::vector<double> powers;
    for (std::size_t start = 0; start < weighted.size(); start += window) {
        std::size_t end = std::min(weighted.size(), start + window);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i) sum += weighted[i] * weighted[i];
        powers.push_back(sum / static_cast<double>(end - start));
    }
    if (powers.empty()) return kSilenceDb;
    // These are powers, so decibels are divided by 10: a window 20 dB down has a hundredth of the
    // loudest power.
    double gate =
        *std::max_element(powers.begin(), powers.end()) * std::pow(10.0, -kGateBelowLoudestDb / 10.0);
    double sum = 0;
    int counted = 0;
    for (double power : powers) {
        // In a silent clip the gate itself is 0, and the second test keeps its windows out.
        if (power >= gate && power > 0) {
            sum += power;
            ++counted;
        }
    }
    return counted ? 10.0 * std::log10(sum / counted) : kSilenceDb;
}

void applyGain(AudioSamples& samples, double db) {
    auto factor = static_cast<float>(fromDb(db));
    for (float& sample : samples.data) sample *= factor;
}

void matchLoudness(AudioSamples& samples, double targetDb, double peakCeilingDb) {
    double loudness = loudnessDb(samples);
    // A silent clip has no loudness to scale from; the gain worked out for it would be about 100
    // dB.
    if (loudness <= kSilenceDb) throw std::runtime_error("the sound is silent");
    double gain = targetDb - loudness;
    // For a target of -16, a loudness of -30 asks for 14 dB. With a peak at -10 and a ceiling of
    // -1.5 only 8.5 dB fit, and the clip ends up at -21.5.
    gain = std::min(gain, peakCeilingDb - peakDb(samples));
    applyGain(samples, gain);
}

void fadeEnds(AudioSamples& samples, double inSeconds, double outSeconds) {
    std::size_t frames = samples.frames();
    auto fade = [&](std::size_t length, bool atStart) {
        // Each fade gets at most half the clip, so the two never overlap in a very short sound.
        length = std::min(length, frames / 2);
        for (std::size_t i = 0; i < length; ++i) {
            auto gain =
                static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(length)));
            // The fade-out runs backwards from the last frame, so the gain is 0 on the outermost
            // frame at both ends.
            std::size_t frame = atStart ? i : frames - 1 - i;
            for (int c = 0; c < samples.channels; ++c) samples.data[frame * samples.channels + c] *= gain;
        }
    };
    fade(static_cast<std::size_t>(inSeconds * samples.rate), true);
    fade(static_cast<std::size_t>(outSeconds * samples.rate), false);
}

void foldTail(AudioSamples& samples, std::size_t loopFrames) {
    std::size_t loopSamples = loopFrames * samples.channels;
    // A render shorter than the loop is padded with silence to the full length. A loop of zero
    // empties the clip and must not reach the modulo below.
    if (loopSamples == 0 || loopSamples > samples.data.size()) {
        samples.data.resize(loopSamples, 0.0f);
        return;
    }
    for (std::size_t i = loopSamples; i < samples.data.size(); ++i) {
        // The index wraps, so a tail longer than the loop is folded more than once: with 8 loop
        // samples, sample 17 lands on 1. The loop is a whole number of frames, so left stays on
        // left.
        samples.data[i % loopSamples] += samples.data[i];
    }
    samples.data.resize(loopSamples);
}

void trimSilentEnd(AudioSamples& samples, double floorDb, double keepSeconds) {
    auto floor = static_cast<float>(fromDb(floorDb));
    // Ends up one past the last sample that reaches the floor, or 0 if none does.
    std::size_t last = samples.data.size();
    while (last > 0 && std::abs(samples.data[last - 1]) < floor) --last;
    std::size_t keep = static_cast<std::size_t>(keepSeconds * samples.rate) * samples.channels;
    // The kept decay cannot reach past the end of the clip. At 44100 Hz, 0.02 s keeps up to 882
    // frames.
    std::size_t frames = std::min(samples.data.size(), last + keep) / samples.channels;
    samples.data.resize(frames * samples.channels);
}

}  // namespace bake
