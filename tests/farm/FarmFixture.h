#pragma once
// A fresh game runtime with a farm mission in place: the mission's farm records made by hand, the farm
// simulation on its own kept object, stand-in scenes for the other places of a mission, and a way to put a
// breed table of the test's own in place of the shipped one.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "support/game/MissionFixture.h"

class FarmCenterScript;
namespace Assets::Scripts::Farm {
class FarmDataMission;
}

namespace farmtest {

struct Group {
    int id;
    int startNumber;
    int level = 1;
};
struct BreedRow {
    int id;
    int startNumber = 0;
    int target = 0;
};

class FarmFixture : public qm::test::MissionFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the mission's records in place; `mission` is the number in play.
    std::shared_ptr<Assets::Scripts::Farm::FarmDataMission> setMission(std::vector<Group> groups,
                                                                       std::vector<BreedRow> breeds,
                                                                       bool canSick = false, int mission = 5,
                                                                       int startScene = 1);
    // The simulation on a kept object; its first frame has run.
    qm::Handle<FarmCenterScript> startFarm();
    // The breed table read from `xml` in place of the shipped one.
    void useTable(const std::string& xml);

  private:
    std::filesystem::path overlay_;
};

}  // namespace farmtest
