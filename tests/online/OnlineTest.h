#pragma once
// The online tests' fixture: the game's services open, a loopback server, a runner object for request
// routines, and frames that also poll HTTP as the application's frame does.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "online/LoopbackServer.h"
#include "platform/Http.h"
#include "support/RuntimeTest.h"

namespace qm::test {

class Runner : public Component {};

class OnlineTest : public RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        runner_ = Object::create("Runner")->add<Runner>();
    }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Runtime::http().poll();
            Engine::frame(Time::kStep);
        }
    }
    // Frames until `done` holds, with a little real time between them for the server; false after 5 s.
    bool stepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
        return true;
    }

    Runner& runner() { return *runner_; }
    LoopbackServer server;

  private:
    Handle<Runner> runner_;
};

}  // namespace qm::test
