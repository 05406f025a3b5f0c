#pragma once
// A fixture for reading mission files: the game's services open on this build's baked assets, with an
// overlay folder in which a test writes its own mission files, and an empty mission holder.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Runtime.h"
#include "missions/MissionData.h"
#include "platform/Scratch.h"
#include "support/EngineTest.h"

namespace qm::test {

class MissionFileTest : public EngineTest {
  protected:
    using MissionData = Assets::Scripts::Common::MissionData;

    // A small, valid mission: every required element, one entry of each list.
    static constexpr const char* kMinimal = R"(<Missions>
  <Target startMoney="1000" timeMission="6"/>
  <Farm><Field id="1" startNumber="2"/><Breed id="1" targetPlant="2"/></Farm>
  <Factory startPosition="2"><Machine id="1"/></Factory>
  <Shop><Product id="7" targetSell="3"/></Shop>
  <City><Building id="0"><Staff id="1"/></Building></City>
</Missions>)";

    void SetUp() override {
        EngineTest::SetUp();
        Runtime::open(std::filesystem::path(QM_TEST_BIN_DIR) / "assets", overlay_.path(), user_.path());
        MissionData::reset();
    }
    void TearDown() override {
        MissionData::reset();
        Runtime::close();
        EngineTest::TearDown();
    }

    // Writes the file of mission `level` into the overlay and gives its path.
    std::filesystem::path write(int level, const std::string& text) {
        const std::filesystem::path file =
            overlay_ / ("Mission/DataMission" + std::to_string(level) + ".xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    const std::filesystem::path& overlay() const { return overlay_.path(); }

  private:
    ScratchFolder overlay_;
    ScratchFolder user_;
};

}  // namespace qm::test
