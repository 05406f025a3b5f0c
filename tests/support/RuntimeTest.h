#pragma once
// A fresh engine with the game's services open as the application opens them: the baked assets of this
// build, a preference store in a new, empty user folder, a sound device (the dummy driver, which plays
// silently but keeps count of what plays) and a wall clock fixed at a known time.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "support/EngineTest.h"

namespace qm {
class Audio;
class Preferences;
}  // namespace qm

namespace qm::test {

class ScratchFolder;

class RuntimeTest : public EngineTest {
  protected:
    // 2023-11-14 22:13:20 UTC.
    static constexpr std::int64_t kStartTime = 1'700'000'000;

    RuntimeTest();
    ~RuntimeTest() override;
    void SetUp() override;
    void TearDown() override;

    // The baked assets folder of this build.
    static std::filesystem::path assets();
    const std::filesystem::path& userFolder() const;
    Preferences& preferences() const;
    // Writes the store out and opens everything again on the same user folder, as a relaunch does.
    virtual void reopen();
    // A data file ("Mission/DataMission50") that takes the place of the shipped one, as the drive's overlay.
    void writeOverlay(const std::string& resource, const std::string& text) const;

  private:
    std::filesystem::path overlay() const;

    std::unique_ptr<ScratchFolder> folder_;
    std::unique_ptr<Audio> audio_;
};

}  // namespace qm::test
