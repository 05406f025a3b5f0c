/*
 * Renders a recipe's voices one after another with sox, sums them into one mono mix and turns that
 * mix into a levelled clip. bakeEffect drives the steps: the parsed recipe gives the voices,
 * renderVoice writes each one to its own raw file in the work folder and reads it back, and
 * mixInto adds it to the shared mix. Trimming, fading and levelling then change that mix in place,
 * so each step works on the result of the one before.
 */
#include "AudioEffect.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "AudioEncoder.h"
#include "AudioMusic.h"
#include "AudioRecipe.h"
#include "AudioSamples.h"
#include "AudioTool.h"

namespace bake {
namespace {

constexpr double kSilentEndDb = -70.0;
constexpr double kKeptDecaySeconds = 0.02;
constexpr double kLongestEffectSeconds = 30.0;

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

AudioSamples renderVoice(const RecipeVoice& voice, const std::filesystem::path& raw) {
    std::vector<std::string> argv = {"sox",
                                     "-V1",
                                     "-n",
                                     "-r",
                                     std::to_string(kSampleRate),
                                     "-c",
                                     "1",
                                     "-b",
                                     "32",
                                     "-e",
                                     "floating-point",
                                     "-t",
                                     "raw",
                                     raw.string()};
    argv.insert(argv.end(), voice.effects.begin(), voice.effects.end());
    try {
        runTool(argv);
    } catch (const ToolError& error) {
        // The tool's message does not say which voice failed, so the voice's recipe line is put in
        // front of it.
        throw std::runtime_error("line " + std::to_string(voice.line) + ": " + error.what());
    }
    return readRawFloat(raw, kSampleRate, 1);
}

void mixInto(AudioSamples& mix, const AudioSamples& voice, double start, double gainDb) {
    // The mix is mono, so a frame is one sample: a start of 0.5 s gives offset 22050. The mix
    // grows with silence where needed, so voices may overlap, leave gaps or come in any order.
    auto offset = static_cast<std::size_t>(std::lround(start * kSampleRate));
    if (mix.data.size() < offset + voice.data.size()) mix.data.resize(offset + voice.data.size(), 0.0f);
    auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
    for (std::size_t i = 0; i < voice.data.size(); ++i) mix.data[offset + i] += voice.data[i] * gain;
}

}  // namespace

std::string effectSettings() {
    std::ostringstream settings;
    settings << "effect 1; " << toolVersion({"sox", "--version"}) << "; "
             << toolVersion({"oggenc", "--version"}) << "; loudness " << kEffectLoudnessDb << "; ceiling "
             << kPeakCeilingDb << "; quality " << kOggQuality;
    return settings.str();
}

void bakeEffect(const std::filesystem::path& recipeFile, const std::filesystem::path& ogg,
                const std::filesystem::path& work) {
    Recipe recipe = parseRecipe(readText(recipeFile));
    AudioSamples mix{kSampleRate, 1, {}};
    for (std::size_t i = 0; i < recipe.voices.size(); ++i) {
        const RecipeVoice& voice = recipe.voices[i];
        mixInto(mix, renderVoice(voice, work / ("voice" + std::to_string(i) + ".raw")), voice.start,
                voice.gainDb);
    }
    // Trimming precedes the length check, so a silent tail does not count towards the limit, and
    // the fade-out lands on the audible end.
    trimSilentEnd(mix, kSilentEndDb, kKeptDecaySeconds);
    if (mix.seconds() > kLongestEffectSeconds)
        throw std::runtime_error("the effect is longer than 30 seconds");
    fadeEnds(mix, recipe.fadeIn, recipe.fadeOut);
    // Levelling follows the fades, which take energy from the ends. A recipe level of -6 aims at
    // -22 dBFS.
    matchLoudness(mix, kEffectLoudnessDb + recipe.levelDb, kPeakCeilingDb);
    encodeOgg(mix, work, ogg);
}

}  // namespace bake
