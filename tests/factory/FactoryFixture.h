#pragma once
// A fresh game runtime with a factory mission in place: the mission's factory and store records made by hand,
// the HUD object, stand-in scenes and stand-in machine templates (an object with its machine component and
// nothing to show), and a way to put a factory table of the test's own in place of the shipped one.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "support/RuntimeTest.h"

class CommonObjectScript;
class MachineController;
namespace Assets::Scripts::Factory::ReadDataMission {
class FactoryDataMission;
}

namespace factorytest {

struct MachineRow {
    int id;
    int startNumber = 0;
    int level = 1;
    int maxLevel = 4;
};

class FactoryFixture : public qm::test::RuntimeTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The mission's records: its machine types, its store products (ids), its open slots and breakdowns.
    std::shared_ptr<Assets::Scripts::Factory::ReadDataMission::FactoryDataMission> setMission(
        std::vector<MachineRow> machines, std::vector<int> products, int openSlots = 6, bool canBreak = false,
        int mission = 5);
    qm::Handle<CommonObjectScript> makeHud(int dollars);
    // Runs the factory set-up as the first visit does; true when every table was read.
    bool setUpFactory();
    // A machine placed on `slot` as a purchase places it, its first frame run.
    qm::Handle<MachineController> place(int type, int slot, int level = 1, int cost = 250);
    void load(const std::string& scene);
    void play(float seconds);
    // `xml` in place of the shipped table `name` (such as "MachinePosition").
    void useTable(const std::string& name, const std::string& xml);

  private:
    std::filesystem::path overlay_;
};

}  // namespace factorytest
