#pragma once
// The real game played as a player plays it: each run is its own process of the drive tool on one save
// folder, with a seed, a set wall clock and mission files of the test's own laid over the shipped ones. A
// run returns what its `text` and `get` lines answered, in order; a tap that the player could not make
// (nothing there, or something else on top) fails the run with its line.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qm::test {

class PlayFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Puts `xml` in the overlay as the file of mission `mission`.
    void missionFile(int mission, const std::string& xml);
    // Runs `script` on the save folder, the wall clock set to `now`; fails the test when the run fails.
    std::vector<std::string> play(const std::string& script, const std::string& now = kMorning);

    static constexpr const char* kMorning = "2026-03-04T10:00:00";
    std::filesystem::path scratch_;
};

}  // namespace qm::test
