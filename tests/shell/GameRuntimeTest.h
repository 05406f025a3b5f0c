#pragma once
// A fresh engine with the running game's services (see RuntimeTest), and the game's static state wired to
// them: the shell reaches the runtime's preference store, resources and wall clock, and every static field
// starts as in a fresh process.

#include "engine/Runtime.h"
#include "frame/CommonObjectScript.h"
#include "shell/AudioControl.h"
#include "shell/GameServices.h"
#include "shell/StateTest.h"
#include "support/RuntimeTest.h"

namespace qm::test {

class GameRuntimeTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        wire();
        resetAll();
    }
    void TearDown() override {
        // The objects go first, and what they store on the way out reaches the store.
        RuntimeTest::TearDown();
        GameServices::setPreferences(nullptr);
        GameServices::setResources(nullptr);
        GameServices::setWallClock(nullptr);
        resetAll();
    }
    void reopen() override {
        RuntimeTest::reopen();
        wire();
    }

  private:
    static void wire() {
        GameServices::setPreferences(&Runtime::preferences());
        GameServices::setResources(&Runtime::resources());
        GameServices::setWallClock(&Runtime::clock());
    }
    static void resetAll() {
        resetGameState();
        AudioControl::reset();
        CommonObjectScript::isLeavedFarm = false;
    }
};

}  // namespace qm::test
