#pragma once
// What a monkey run prints: a one-line summary when every check held, or the failure with everything needed
// to play it again (seed, frame, the last actions, the command) and to look into it (the log line, the
// folders kept).

#include <filesystem>
#include <string>

namespace qm::autoplay {

struct Journal;
struct Plan;

class Report {
  public:
    Report(const Plan& plan, const Journal& journal) : plan_(plan), journal_(journal) {}

    std::string summary() const;
    // The errors that the game logged without failing a check, each with how often, one a line.
    std::string loggedErrors() const;
    std::string failure(const std::filesystem::path& logFile, const std::filesystem::path& save) const;

    // The last `lines` lines of a text file, or empty.
    static std::string tail(const std::filesystem::path& file, int lines);

  private:
    const Plan& plan_;
    const Journal& journal_;
};

}  // namespace qm::autoplay
