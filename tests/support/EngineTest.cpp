/*
 * Starts and stops the engine around each test, and collects the errors logged in between to judge
 * them at the end.
 */
#include "support/EngineTest.h"

#include "engine/Engine.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace qm::test {

void EngineTest::SetUp() {
    Engine::start();
    Time::reset();
    Random::seed(1);
    Lifecycle::resetFailedSteps();
    log::setWatcher([this](log::Level level, std::string_view text) {
        if (level == log::Level::Error) errors_.emplace_back(text);
    });
}

void EngineTest::TearDown() {
    // Shut down with the watcher still on, so errors logged on the way out count too.
    Engine::shutdown();
    Time::reset();
    log::setWatcher({});
    for (const auto& error : errors_) {
        bool expected = false;
        for (const auto& text : expected_) expected = expected || error.find(text) != std::string::npos;
        // One expected text excuses every error that contains it; an expected error that never
        // comes is not a failure.
        EXPECT_TRUE(expected) << "unexpected error in the log: " << error;
    }
}

void EngineTest::frames(int count) {
    for (int i = 0; i < count; ++i) Engine::frame(Time::kStep);
}

void EngineTest::expectError(std::string text) {
    expected_.push_back(std::move(text));
}

}  // namespace qm::test
