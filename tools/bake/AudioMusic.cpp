/*
 * Compiles a score to MIDI, renders that with fluidsynth and shapes the result into a loop.
 * bakeMusic takes the loop length from the MIDI file, not from the render, which goes on while the
 * last notes ring out. That length decides where foldTail cuts the samples, after which they are
 * levelled and encoded. The intermediate files go to the work folder under fixed names, so two
 * bakes must not share one folder at the same time.
 */
#include "AudioMusic.h"

#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "AudioEncoder.h"
#include "AudioMidi.h"
#include "AudioSamples.h"
#include "AudioTool.h"

namespace bake {
namespace {

constexpr int kStereo = 2;
// The synthesiser's own output gain; low enough that a full arrangement never clips before levelling.
constexpr const char* kSynthGain = "0.4";
// Scores shorter than this are surely a mistake in a clip meant to loop under play.
constexpr double kShortestLoopSeconds = 4.0;

constexpr std::array kSoundfonts = {
    "/usr/share/sounds/sf2/FluidR3_Mono_GM.sf3",
    "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

// The score compiler reports mistakes in a score on its output and still exits with 0.
void checkCompilerOutput(const std::string& printed) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        // Matches only at the start of a line, so a message that merely mentions the word passes.
        // The first match becomes the cause of the failure.
        if (line.rfind("Error", 0) == 0) throw std::runtime_error(line);
    }
}

}  // namespace

std::filesystem::path findSoundfont() {
    // The order of the list is the order of preference, since the first file found wins.
    for (const char* candidate : kSoundfonts) {
        if (std::filesystem::is_regular_file(candidate)) return candidate;
    }
    throw std::runtime_error("no General MIDI soundfont (package fluidr3mono-gm-soundfont) is installed");
}

std::string musicSettings(const std::filesystem::path& soundfont) {
    std::ostringstream settings;
    // The soundfont counts by path and size; its contents are not read.
    settings << "music 1; " << toolVersion({"abc2midi", "-ver"}) << "; "
             << toolVersion({"fluidsynth", "--version"}) << "; " << toolVersion({"oggenc", "--version"})
             << "; " << soundfont.string() << " " << std::filesystem::file_size(soundfont) << "; gain "
             << kSynthGain << "; loudness " << kMusicLoudnessDb << "; ceiling " << kPeakCeilingDb
             << "; quality " << kOggQuality;
    return settings.str();
}

void bakeMusic(const std::filesystem::path& score, const std::filesystem::path& ogg,
               const std::filesystem::path& work, const std::filesystem::path& soundfont) {
    std::filesystem::path midi = work / "score.mid";
    std::filesystem::path raw = work / "render.raw";
    checkCompilerOutput(runTool({"abc2midi", score.string(), "-o", midi.string()}));
    // A compiler run can end without an error line and still leave no file.
    if (!std::filesystem::exists(midi)) throw std::runtime_error("the score compiled to nothing");
    double loopSeconds = midiLoopSeconds(midi);
    if (loopSeconds < kShortestLoopSeconds) throw std::runtime_error("the score is shorter than 4 seconds");

    runTool({"fluidsynth", "-n", "-i", "-q", "-g", kSynthGain, "-r", std::to_string(kSampleRate), "-T", "raw",
             "-O", "float", "-F", raw.string(), soundfont.string(), midi.string()});
    AudioSamples music = readRawFloat(raw, kSampleRate, kStereo);
    // A loop of 8 s is cut at frame 352800.
    foldTail(music, static_cast<std::size_t>(std::lround(loopSeconds * kSampleRate)));
    // Folding adds the tail onto the first bars and can raise the peak there, so the level is
    // measured afterwards.
    matchLoudness(music, kMusicLoudnessDb, kPeakCeilingDb);
    encodeOgg(music, work, ogg);
}

}  // namespace bake
