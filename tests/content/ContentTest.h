#pragma once
// A fixture for checking the shipped content: the game's services open on this build's baked assets, as
// the application opens them, with nothing in place of the shipped files. Each check reads through the
// game's own readers, so a file that the game could not use fails here with the file and the cause.

#include <filesystem>
#include <string>

#include "engine/Runtime.h"
#include "platform/Scratch.h"
#include "support/EngineTest.h"

namespace qm::test {

class ContentTest : public EngineTest {
  protected:
    static constexpr int kMissions = 50;

    void SetUp() override {
        EngineTest::SetUp();
        Runtime::open(assets(), overlay_.path(), user_.path());
    }
    void TearDown() override {
        Runtime::close();
        EngineTest::TearDown();
    }

    static std::filesystem::path assets() { return std::filesystem::path(QM_TEST_BIN_DIR) / "assets"; }
    static std::filesystem::path sources() { return std::filesystem::path(QM_SOURCE_DIR) / "src"; }

  private:
    ScratchFolder overlay_;
    ScratchFolder user_;
};

}  // namespace qm::test
