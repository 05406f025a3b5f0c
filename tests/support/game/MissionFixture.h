#pragma once
// A fresh game runtime ready for a mission made by hand: no mission records, power-ups, boosters, warnings
// or stocks left from another test, the game's flags down, English, and stand-in scenes for the places a
// test may be sent to. A simulation's own fixture adds its records and its kept object.

#include <initializer_list>
#include <string>

#include "engine/Handle.h"
#include "support/RuntimeTest.h"

class CommonObjectScript;

namespace qm::test {

class MissionFixture : public RuntimeTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Scenes that load nothing, under these names.
    static void stubScenes(std::initializer_list<const char*> names);
    // A bare HUD object (no frame art, no sound manager) with the given dollars.
    Handle<CommonObjectScript> makeHud(int dollars);
    // Loads a scene and runs its first frame.
    void load(const std::string& scene);
    // Runs `seconds` of play at the fixed step.
    void play(float seconds);
};

}  // namespace qm::test
