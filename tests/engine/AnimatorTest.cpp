/*
 * Drives an Animator in frames of a quarter second and checks its state, the time within that
 * state, what the clips write to objects and which events they report. The fixture supplies a
 * popup with a controller of three states, and tests that need other transitions swap in a
 * controller of their own. Most clips come from grow(), whose linear scale makes the object's size
 * a direct reading of the clip's progress.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

// A quarter is exact in binary floating point, so adding up frames brings no rounding error into
// the expected times.
constexpr float kQuarter = 0.25f;

// Scales "Main" linearly from 0 to 1, so at time t the scale is t / seconds. A clip of one second
// shows 0.75 after three quarters.
std::shared_ptr<AnimationClip> grow(float seconds, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(loop);
    clip->scale("Main", {{0.0f, 0.0f}, {seconds, 1.0f}});
    return clip;
}

// A popup: it opens once, idles in a loop, and collapses on the trigger "Collape", reporting its end.
class AnimatorTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        popup = Object::create("Popup");
        main = Object::create("Main", popup);
        auto collapse = grow(0.5f);
        collapse->endEvent("Done");
        // The first state added is the one that activation starts. No transition leads out of Open
        // by itself: when its clip ends the animator stays there until play() or the trigger moves
        // it.
        controller = std::make_shared<AnimatorController>();
        controller->state("Open", grow(1.0f))
            .state("Idle", grow(1.0f, true))
            .state("Close", collapse)
            .anyOnTrigger("Collape", "Close");
        animator = popup->add<Animator>(controller);
        animator->on("Done", [this] { ++done; });
    }
    void quarters(int count) {
        for (int i = 0; i < count; ++i) Engine::frame(kQuarter);
    }

    Handle<Object> popup, main;
    std::shared_ptr<AnimatorController> controller;
    Handle<Animator> animator;
    int done = 0;
};

TEST_F(AnimatorTest, PlayKeepsAPlayingStateAndRestartsAFinishedOne) {
    struct Case {
        const char* before;  // the state played first
        int quarters;        // then this long
        const char* asked;
        const char* state;  // expected afterwards
        float time;
    };
    const Case cases[] = {
        {"Open", 2, "Open", "Open", 0.5f},    // still playing: not restarted
        {"Open", 6, "Open", "Open", 0.0f},    // finished: starts again
        {"Idle", 6, "Idle", "Idle", 0.5f},    // a loop never finishes
        {"Open", 2, "Close", "Close", 0.0f},  // another state starts at its beginning
        {"Close", 1, "Open", "Open", 0.0f},
    };
    // All cases share one animator. In the third, six quarters are 1.5 s, which a loop of one
    // second wraps to 0.5.
    for (const auto& c : cases) {
        animator->play(c.before);
        quarters(c.quarters);
        animator->play(c.asked);
        EXPECT_EQ(animator->state(), c.state) << c.before << " then " << c.asked;
        EXPECT_FLOAT_EQ(animator->stateTime(), c.time) << c.before << " then " << c.asked;
        // Both calls are needed: play("Open") alone would let a running Open continue from its
        // current time, while the detour through Idle makes it start at 0.
        animator->play("Idle");  // leave whatever played for the next case
        animator->play("Open");
    }
}

TEST_F(AnimatorTest, ActivationStartsTheDefaultStateAndForgetsTriggers) {
    EXPECT_EQ(animator->state(), "Open");
    animator->play("Idle");
    quarters(2);
    popup->setActive(false);
    // Set while the popup is inactive, so a trigger that was kept would move the animator to Close
    // in the first frame after activation.
    animator->setTrigger("Collape");
    popup->setActive(true);
    EXPECT_EQ(animator->state(), "Open");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    quarters(1);
    EXPECT_EQ(animator->state(), "Open") << "the trigger set while inactive is gone";
    // The same when the animator itself is enabled again.
    animator->play("Idle");
    animator->setEnabled(false);
    animator->setEnabled(true);
    EXPECT_EQ(animator->state(), "Open");
}

TEST_F(AnimatorTest, EndEventFiresOnceAndAgainOnlyWhenRestarted) {
    animator->setTrigger("Collape");
    quarters(1);
    EXPECT_EQ(animator->state(), "Close");
    // Ten quarters are 2.5 s, far past the clip's 0.5 s, so an end event repeated in each frame
    // would raise the count above 1.
    quarters(10);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(animator->finished());
    EXPECT_FLOAT_EQ(main->localScale().x, 1.0f);
    // A value that the clip cannot produce, so any further write by the finished clip would show.
    main->setLocalScale(glm::vec3(3.0f));
    quarters(2);
    EXPECT_FLOAT_EQ(main->localScale().x, 3.0f) << "a finished clip writes nothing more";
    animator->play("Close");
    quarters(4);
    EXPECT_EQ(done, 2);
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatTakesIt) {
    // A hop that may only start from rest: a hop asked for during a hop comes after it.
    auto hop = std::make_shared<AnimatorController>();
    // The hop lasts two quarters. The frame that takes the trigger already counts as its first, so
    // the second frame ends it and returns to Rest.
    hop->state("Rest", grow(1.0f, true))
        .state("Hop", grow(0.5f))
        .onTrigger("Rest", "nhay", "Hop")
        .afterEnd("Hop", "Rest");
    animator->setController(hop);
    animator->setTrigger("nhay");
    quarters(1);
    EXPECT_EQ(animator->state(), "Hop");
    animator->setTrigger("nhay");
    quarters(1);
    EXPECT_EQ(animator->state(), "Rest") << "the hop ended; nothing took the trigger during it";
    // The trigger set during the hop was kept, because Hop has no transition that takes it. Back
    // in Rest, the next frame uses it.
    quarters(1);
    EXPECT_EQ(animator->state(), "Hop") << "the waiting trigger is taken now";
    // The trigger was used up by the hop it started, so after that hop the animator remains in
    // Rest.
    quarters(3);
    EXPECT_EQ(animator->state(), "Rest");
    animator->setTrigger("nhay");
    animator->resetTrigger("nhay");
    quarters(1);
    EXPECT_EQ(animator->state(), "Rest");
}

TEST_F(AnimatorTest, MachineAsksForItsStateEveryFrameWithoutRestarting) {
    auto machine = std::make_shared<AnimatorController>();
    machine->state("may1_idle", grow(1.0f, true))
        .state("may1_working", grow(1.0f, true))
        .state("may1_i", grow(1.0f, true));
    animator->setController(machine);
    // Three frames add up to 0.75 s. If play() restarted the running state each time, the result
    // would be 0.25.
    for (int i = 0; i < 3; ++i) {
        animator->play("may1_working");
        quarters(1);
    }
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.75f);
    EXPECT_FLOAT_EQ(main->localScale().x, 0.75f);
    // The name "may1_i" is also the beginning of "may1_idle", so this shows that states are
    // matched by their whole name.
    animator->play("may1_i");
    quarters(1);
    EXPECT_EQ(animator->state(), "may1_i");
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndZeroHoldsTheFirstPose) {
    // Starts from a scale outside the clip, so that the change to 0 proves the first pose is
    // written even at speed 0.
    main->setLocalScale(glm::vec3(5.0f));
    animator->setSpeed(0.0f);
    quarters(4);
    EXPECT_FLOAT_EQ(main->localScale().x, 0.0f) << "held on the first pose";
    animator->setSpeed(0.4f);
    // Five quarters at speed 0.4 give 5 * 0.25 * 0.4 = 0.5 s.
    quarters(5);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    // A state's own speed multiplies the animator's.
    auto fast = std::make_shared<AnimatorController>();
    fast->state("Fast", grow(1.0f), 2.0f);
    animator->setController(fast);
    // With the animator's speed at 1, the result shows the state's factor alone: 0.25 * 2 = 0.5.
    animator->setSpeed(1.0f);
    quarters(1);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
}

TEST_F(AnimatorTest, UnscaledAnimatorPlaysWhileTimeIsStopped) {
    Time::setScale(0.0f);
    quarters(2);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    // From here the animator counts the real frame time, so two quarters give 0.5 s although the
    // time scale is still 0.
    animator->setUnscaledTime(true);
    quarters(2);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
}

TEST_F(AnimatorTest, TracksSetChildrenAndEventsFireOncePerPass) {
    auto icon = main->add<SpriteRenderer>();
    auto badge = Object::create("Badge", main);
    badge->setActive(false);
    auto first = std::make_shared<Sprite>();
    auto second = std::make_shared<Sprite>();
    std::vector<std::string> seen;
    auto clip = std::make_shared<AnimationClip>(true);
    // Paths start at the animator's object: "" is the popup itself and "Main/Badge" a grandchild.
    // After the first quarter the linear tracks stand at a quarter of their range, y at 25 and
    // alpha at 0.25.
    clip->positionY("Main", {{0.0f, 0.0f}, {1.0f, 100.0f}})
        .rotationZ("", {{0.0f, 0.0f, Interpolation::Step}, {1.0f, 90.0f}})
        .alpha<SpriteRenderer>("Main", {{0.0f, 0.0f}, {1.0f, 1.0f}})
        .sprite<SpriteRenderer>("Main", {{0.0f, first}, {0.5f, second}})
        .active("Main/Badge", {{0.0f, false}, {0.5f, true}})
        .event(0.0f, "start")
        .event(0.5f, "half")
        .event(0.5f, "half too")
        .endEvent("end");
    // The name is captured by value because the loop variable is gone by the time the handler
    // runs; seen outlives the frames and is taken by reference.
    for (const char* name : {"start", "half", "half too", "end"})
        animator->on(name, [&seen, name] { seen.emplace_back(name); });
    animator->setController(AnimatorController::single("Loop", clip));
    quarters(1);
    EXPECT_FLOAT_EQ(main->localPosition().y, 25.0f);
    EXPECT_FLOAT_EQ(popup->localEuler().z, 0.0f) << "a step key holds until the next";
    EXPECT_FLOAT_EQ(icon->color().a, 0.25f);
    EXPECT_EQ(icon->sprite(), first);
    EXPECT_FALSE(badge->activeSelf());
    quarters(1);
    EXPECT_EQ(icon->sprite(), second);
    EXPECT_TRUE(badge->activeSelf());
    quarters(3);
    // Five quarters are 1.25 s. The first pass fires all four events, with the two at 0.5 in the
    // order they were added; the second has reached only "start".
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "half", "half too", "end", "start"}));
}

TEST_F(AnimatorTest, KeyInterpolation) {
    struct Case {
        Interpolation how;
        float time;
        float expected;
    };
    // Smooth follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625 of the way. Times
    // outside the keys take the value of the nearest key.
    const Case cases[] = {
        {Interpolation::Linear, 0.25f, 2.5f},
        {Interpolation::Step, 0.75f, 0.0f},
        {Interpolation::Smooth, 0.25f, 10.0f * 0.15625f},
        {Interpolation::Smooth, 0.5f, 5.0f},
        {Interpolation::Linear, -1.0f, 0.0f},
        {Interpolation::Linear, 2.0f, 10.0f},
    };
    for (const auto& c : cases) {
        // The interpolation stored in a key governs the span from that key to the next, so only
        // the first key needs it.
        std::vector<Keyframe> keys{{0.0f, 0.0f, c.how}, {1.0f, 10.0f}};
        EXPECT_FLOAT_EQ(AnimationClip::sample(keys, c.time).x, c.expected) << c.time;
    }
}

TEST_F(AnimatorTest, AnEventHandlerMayEndTheObject) {
    auto ring = std::make_shared<AnimatorController>();
    auto collapse = grow(0.5f);
    // Both events fall due at 0.5 s. The first one's handler destroys the popup, so the animator
    // must stop there; the end event has no handler, and reaching it would log an error.
    collapse->event(0.5f, "CollapThisObject").endEvent("never after the end");
    ring->state("Open", grow(0.25f)).state("Collapse", collapse).onTrigger("Open", "Collape", "Collapse");
    animator->setController(ring);
    animator->on("CollapThisObject", [this] { popup->destroy(); });
    // Open lasts only one quarter, so the trigger is set after its clip has ended and must still
    // be taken.
    quarters(2);
    animator->setTrigger("Collape");
    quarters(4);
    // Handles test false once their object is gone, the component's handle included.
    EXPECT_FALSE(popup);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, MissingStatesAndUnboundEventsAreReported) {
    expectError("Popup: animator has no state \"Shake\"");
    expectError("Popup: animation event \"Lost\" has no handler");
    animator->play("Shake");
    // The repeat must not log again: the count of two at the end is one message for the state and
    // one for the event.
    animator->play("Shake");
    auto clip = grow(0.25f);
    clip->endEvent("Lost");
    animator->setController(AnimatorController::single("Once", clip));
    quarters(2);
    EXPECT_EQ(errors().size(), 2u);
}

}  // namespace
}  // namespace qm
