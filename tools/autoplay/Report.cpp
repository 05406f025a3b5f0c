/*
 * Formats the journal and the plan as text for the caller to print. The journal is read without
 * any locking, so the texts are meant for when no game process is writing to it.
 */
#include "Report.h"

#include <fmt/format.h>

#include <deque>
#include <fstream>

#include "Journal.h"
#include "Plan.h"

namespace qm::autoplay {

// The closing words are fixed and the journal's end is not looked at, so the caller must rule out
// a failure first.
std::string Report::summary() const {
    std::string kinds;
    for (int kind = 0; kind < Journal::kKinds; ++kind)
        kinds += fmt::format(" {}={}", kindName(ActionKind(kind)), journal_.byKind[kind]);
    std::string scenes;
    for (int i = 0; i < journal_.sceneCount; ++i) scenes += (i ? "," : "") + std::string(journal_.scenes[i]);
    return fmt::format(
        "monkey seed={} frames={} games={} actions={}{} map-reached={} ways-home={} quits={} "
        "scenes={} logged-errors={} trace={:016x}: every check held",
        plan_.seed, journal_.frame.load(), journal_.segment + 1, journal_.actionCount, kinds,
        journal_.mapArrivals, journal_.recoveries, journal_.quits, scenes, journal_.loggedErrors,
        journal_.trace);
}

// Only the distinct errors that found room in the journal appear, so the counts here can add up to
// less than the total in the summary.
std::string Report::loggedErrors() const {
    std::string out;
    for (int i = 0; i < journal_.errorCount; ++i)
        out += fmt::format("logged {}x: {}\n", journal_.errorTimes[i], journal_.errors[i]);
    return out;
}

std::string Report::failure(const std::filesystem::path& logFile, const std::filesystem::path& save) const {
    const std::int64_t frame = journal_.frame.load();
    std::string out = fmt::format("monkey FAILED seed={} frame={} game={}: {}\n", plan_.seed, frame,
                                  journal_.segment + 1, journal_.failure);
    // The log part is empty when the failure was recorded without one, and the line is then left
    // out.
    if (journal_.failureLog[0]) out += fmt::format("  log: {}\n", journal_.failureLog);
    out += "  last actions:\n";
    journal_.eachAction([&](std::string_view line) { out += fmt::format("    {}\n", line); });
    out += fmt::format("  replay: {}\n", plan_.replayCommand(frame));
    out += fmt::format("  game log: {}\n  user folder: {}\n", logFile.string(), save.string());
    return out;
}

// Reads the whole file but holds no more than `lines` lines at a time. A file that cannot be
// opened gives no lines and so an empty text.
std::string Report::tail(const std::filesystem::path& file, int lines) {
    std::ifstream in(file);
    std::deque<std::string> kept;
    for (std::string line; std::getline(in, line);) {
        kept.push_back(std::move(line));
        if (int(kept.size()) > lines) kept.pop_front();
    }
    std::string out;
    // Each line starts with its own line break, so the result can follow a label such as "log:"
    // directly.
    for (const auto& line : kept) out += "\n    | " + line;
    return out;
}

}  // namespace qm::autoplay
