#pragma once
// A fresh engine with the running game's services (see RuntimeTest), which the game's static state reaches
// through the runtime, and every static field as in a fresh process.

#include "engine/Runtime.h"
#include "frame/CommonObjectScript.h"
#include "shell/AudioControl.h"
#include "shell/StateTest.h"
#include "support/RuntimeTest.h"

namespace qm::test {

class GameRuntimeTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        resetAll();
    }
    void TearDown() override {
        // The objects go first, and what they store on the way out reaches the store.
        RuntimeTest::TearDown();
        resetAll();
    }

  private:
    static void resetAll() {
        resetGameState();
        AudioControl::reset();
        CommonObjectScript::isLeavedFarm = false;
    }
};

}  // namespace qm::test
