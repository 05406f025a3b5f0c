/*
 * Steps the engine frame by frame and checks when delayed calls and routines run and what stops
 * them. The small routines record frame numbers, set a flag or throw; the tests start them on a
 * Host component, let frames pass and then compare what was recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

class Host : public Component {};

// Holds the caller's list by reference across its waits, so the list must outlive the routine. It
// records before it waits: with times = 2 it writes in frames 0 and 1, then needs one more
// resumption to finish.
Routine countFrames(std::vector<int64_t>& seen, int times) {
    for (int i = 0; i < times; ++i) {
        seen.push_back(Time::frame());
        co_await wait::nextFrame();
    }
}

Routine outer(std::vector<int64_t>& seen, bool& after) {
    co_await countFrames(seen, 2);
    after = true;
}

Routine failing() {
    co_await wait::nextFrame();
    throw std::runtime_error("routine broke");
}

using SchedulerTest = test::EngineTest;

TEST_F(SchedulerTest, DelayedCallsCountScaledOrUnscaledTime) {
    auto host = Object::create("Host")->add<Host>();
    int scaled = 0, unscaled = 0;
    host->invoke([&] { ++scaled; }, 0.5f);
    host->invoke([&] { ++unscaled; }, 0.5f, true);
    // Both calls are already pending here, so the pause has to hold back the scaled one alone.
    Time::setScale(0.0f);
    frames(40);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    Time::setScale(1.0f);
    frames(40);
    EXPECT_EQ(scaled, 1);
}

TEST_F(SchedulerTest, RoutinesRunAtOnceThenOnceAFrameAndNest) {
    auto host = Object::create("Host")->add<Host>();
    std::vector<int64_t> seen;
    bool after = false;
    host->startRoutine(outer(seen, after));
    EXPECT_EQ(seen, std::vector<int64_t>{0});
    frames(1);
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 1}));
    EXPECT_FALSE(after);
    frames(2);
    EXPECT_TRUE(after);
}

TEST_F(SchedulerTest, OwnedWorkDiesWithItsOwner) {
    auto object = Object::create("Host");
    auto host = object->add<Host>();
    std::vector<int64_t> seen;
    int called = 0;
    host->startRoutine(countFrames(seen, 100));
    host->invoke([&] { ++called; }, 0.1f);
    object->destroy();
    frames(20);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(called, 0);
}

TEST_F(SchedulerTest, DeactivationEndsRoutines) {
    auto object = Object::create("Host");
    std::vector<int64_t> seen;
    object->add<Host>()->startRoutine(countFrames(seen, 100));
    frames(2);
    object->setActive(false);
    frames(5);
    // One entry from the start itself and one from each of the two frames; the five inactive
    // frames add none.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SchedulerTest, AFailingRoutineIsLoggedAndEnds) {
    expectError("routine failed in Host: routine broke");
    Object::create("Host")->add<Host>()->startRoutine(failing());
    frames(3);
}

}  // namespace
}  // namespace qm
