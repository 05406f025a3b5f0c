/*
 * Advances the engine in exact quarter seconds and checks the value a tween has reached, which of
 * its callbacks have run and whether it still runs. Tests start tweens on the fixture's body or on
 * objects of their own, then let frames pass before they look. Tweens of the same property on one
 * object replace each other, and the loss of an owner silences callbacks, so much of the code ends
 * tweens in different ways and compares the outcome.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/TweenSystem.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

// Quarter seconds are exact in binary, so the tests below can name the frame a tween ends in.
constexpr float kQuarter = 0.25f;

class TweenTest : public test::EngineTest {
  protected:
    // A tween of 1 s takes four of these steps and one of 0.5 s takes two, which is how the counts
    // in the tests are chosen.
    void quarters(int count) {
        for (int i = 0; i < count; ++i) Engine::frame(kQuarter);
    }
    void SetUp() override {
        EngineTest::SetUp();
        // The parent gives body the path Dialog/Main, which the test of a throwing completion
        // expects in the log.
        body = Object::create("Main", Object::create("Dialog"));
    }
    Handle<Object> body;
};

TEST_F(TweenTest, ScalesWithItsCurveAndCompletesOnce) {
    int completed = 0;
    body->setLocalScale(glm::vec3(0.0f));
    Tween::scale(body, glm::vec3(1.0f), 1.0f).ease(Ease::OutQuad).onComplete([&] { ++completed; });
    quarters(2);
    // Half of the time has passed, and OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear curve
    // would give 0.5.
    EXPECT_FLOAT_EQ(body->localScale().x, 0.75f);
    EXPECT_EQ(completed, 0);
    // Only two steps are left in the tween; the two beyond its end would show a completion that
    // runs twice.
    quarters(4);
    EXPECT_EQ(body->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenSystem::count(), 0);
}

TEST_F(TweenTest, ANewTweenOfAPropertyReplacesTheRunningOneWithoutItsCompletion) {
    std::vector<std::string> completed;
    Tween opening =
        Tween::scale(body, glm::vec3(1.0f), 1.0f).onComplete([&] { completed.push_back("open"); });
    Tween slideX = Tween::moveLocalX(body, 4.0f, 1.0f);
    quarters(1);
    Tween closing =
        Tween::scale(body, glm::vec3(0.0f), 0.5f).onComplete([&] { completed.push_back("close"); });
    Tween slideY = Tween::moveLocalY(body, 8.0f, 1.0f);
    EXPECT_FALSE(opening.running());
    EXPECT_TRUE(slideX.running()) << "a move of y leaves the move of x alone";
    // The opening tween had 0.75 s left and 1 s passes here, so its completion would be in the
    // list if it were still running.
    quarters(4);
    EXPECT_EQ(completed, std::vector<std::string>{"close"});
    EXPECT_EQ(body->localScale(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(body->localPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(body->localPosition().y, 8.0f);
    // World and local moves write the same position.
    Tween::moveLocal(body, glm::vec3(1.0f), 1.0f);
    Tween::move(body, glm::vec3(2.0f), 1.0f);
    quarters(4);
    EXPECT_EQ(body->position(), glm::vec3(2.0f));
}

// Whatever ends a tween while its owner lives (its last pass, a newer tween of its property, a kill), its end
// action runs once; only the last pass completes it. An end action may start the next tween of the property.
TEST_F(TweenTest, EveryEndButTheOwnersLossRunsTheEndActionOnce) {
    std::vector<std::string> log;
    // The name is captured by copy because the parameter refers to a temporary that is gone when
    // the callbacks run; the log is captured by reference and outlives them.
    auto track = [&](const std::string& name) {
        return Tween::scale(body, glm::vec3(2.0f), 0.5f)
            .onComplete([&log, name] { log.push_back(name + " complete"); })
            .onEnd([&log, name] { log.push_back(name + " end"); });
    };
    track("finished");
    quarters(2);
    EXPECT_EQ(log, (std::vector<std::string>{"finished complete", "finished end"}));

    log.clear();
    track("replaced");
    Tween::scale(body, glm::vec3(0.0f), 0.5f).onEnd([&] {
        log.push_back("replacer end");
        Tween::scale(body, glm::vec3(3.0f), 0.25f);  // started from inside an end, and kept
    });
    // No frame has passed since the replacement: the end action of the old tween runs inside the
    // call that starts the new one.
    EXPECT_EQ(log, std::vector<std::string>{"replaced end"});
    Tween killed = Tween::moveLocalX(body, 1.0f, 1.0f).onEnd([&] { log.push_back("killed end"); });
    killed.kill();
    // The second kill finds the tween already ended and must not log its end again.
    killed.kill();
    Tween::moveLocalY(body, 1.0f, 1.0f).onEnd([&] { log.push_back("killAll end"); });
    // This ends the replacer, whose end action starts a scale to 3 while killAll is still at work.
    // That new tween must survive, which the scale checked two steps later shows.
    Tween::killAll(body);
    EXPECT_EQ(log, (std::vector<std::string>{"replaced end", "killed end", "replacer end", "killAll end"}));
    quarters(2);
    EXPECT_EQ(body->localScale(), glm::vec3(3.0f));

    log.clear();
    track("orphaned");
    body->destroy();
    quarters(4);
    EXPECT_TRUE(log.empty()) << "the owner's loss ends a tween silently";
}

TEST_F(TweenTest, OwnerDestroyedMidTweenEndsItWithoutCallbackOrError) {
    int completed = 0;
    auto child = Object::create("Child", body);
    Tween tween = Tween::scale(child, glm::vec3(2.0f), 1.0f).onComplete([&] { ++completed; });
    quarters(1);
    body->destroy();  // the child goes with it
    quarters(8);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tween.running());
    // Destroyed earlier in the very frame that would have completed it.
    auto quick = Object::create("Quick");
    Tween::scale(quick, glm::vec3(0.0f), 0.25f).onComplete([&] { ++completed; });
    // The tween lasts exactly one step, so the next frame would both finish it and find its owner
    // gone; the loss of the owner has to win.
    quick->destroy();
    quarters(1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(TweenSystem::count(), 0);
}

TEST_F(TweenTest, BoundComponentDestroyedEndsTheTween) {
    class Popup : public Component {};
    auto other = Object::create("Other");
    auto popup = other->add<Popup>();
    int completed = 0;
    // The tween changes body but is also tied to popup, so losing popup's object ends it although
    // body lives on. That happens before the first step, which is why the scale is still 1.
    Tween::scale(body, glm::vec3(2.0f), 1.0f).bind(popup).onComplete([&] { ++completed; });
    other->destroy();
    quarters(8);
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(body->localScale().x, 1.0f);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileTimeScaleIsZero) {
    auto paused = Object::create("Paused");
    bool opened = false;
    Time::setScale(0.0f);
    Tween::scale(body, glm::vec3(0.0f), 0.5f).unscaled().onComplete([&] { opened = true; });
    // The control case: the same tween on scaled time must not move at all during the pause.
    Tween::scale(paused, glm::vec3(0.0f), 0.5f);
    quarters(2);
    EXPECT_TRUE(opened);
    EXPECT_EQ(body->localScale(), glm::vec3(0.0f));
    EXPECT_EQ(paused->localScale(), glm::vec3(1.0f));
}

TEST_F(TweenTest, PingPongGoesThereAndBackAndCountsLegs) {
    int legs = 0;
    int completed = 0;
    Tween::moveLocalX(body, 1.0f, 1.0f).pingPong().onLoop([&] { ++legs; });
    // 1.5 s is one full leg of 1 s and half of the way back, so x = 0.5 and a single leg has been
    // counted.
    quarters(6);
    EXPECT_FLOAT_EQ(body->localPosition().x, 0.5f) << "half way back";
    EXPECT_EQ(legs, 1);
    quarters(2);
    EXPECT_FLOAT_EQ(body->localPosition().x, 0.0f);
    EXPECT_EQ(legs, 2);

    auto twice = Object::create("Twice");
    // The argument counts legs, not round trips: two legs of 0.5 s fill the four steps below.
    Tween::scale(twice, glm::vec3(3.0f), 0.5f).pingPong(2).onComplete([&] { ++completed; });
    quarters(4);
    EXPECT_EQ(twice->localScale(), glm::vec3(1.0f)) << "two legs end where they began";
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
    int loops = 0, completed = 0;
    Tween::moveLocalY(body, 2.0f, 1.0f).loops(3).onLoop([&] { ++loops; }).onComplete([&] { ++completed; });
    // 1.25 s puts the tween a quarter of the way into its second pass: 2 * 0.25 = 0.5.
    quarters(5);
    EXPECT_FLOAT_EQ(body->localPosition().y, 0.5f);
    quarters(7);
    // Three passes have two joins between them; the end of the last pass is reported as the
    // completion and not as a loop.
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(body->localPosition().y, 2.0f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItBegins) {
    Tween::moveLocalX(body, 10.0f, 1.0f).delay(0.5f);
    quarters(1);
    body->setLocalPosition({6.0f, 0.0f, 0.0f});  // moved by something else while the tween waits
    quarters(1);
    EXPECT_FLOAT_EQ(body->localPosition().x, 6.0f);
    // The delay used up the first two steps, so these two are half of the tween: 6 + (10 - 6) *
    // 0.5 = 8. A start value read at creation would give 5.
    quarters(2);
    EXPECT_FLOAT_EQ(body->localPosition().x, 8.0f) << "half way from where it was when it began";
    // An explicit start value is used instead.
    Tween::rotateZ(body, -4000.0f, 1.0f).from(0.0f).delay(0.25f);
    // One step of delay and two of turning, half of the second: -4000 * 0.5 = -2000, not wrapped
    // into a single turn.
    quarters(3);
    EXPECT_FLOAT_EQ(body->localEuler().z, -2000.0f) << "angles are numbers: many turns";
}

TEST_F(TweenTest, ACompletionThatThrowsIsLoggedWithThePathAndEndsOnlyItself) {
    expectError("Dialog/Main");
    bool other = false;
    auto second = Object::create("Second");
    Tween::scale(body, glm::vec3(0.0f), 0.25f).onComplete([] { throw std::runtime_error("broken handler"); });
    Tween::scale(second, glm::vec3(0.0f), 0.25f).onComplete([&] { other = true; });
    quarters(1);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("broken handler"), std::string::npos);
    // Both tweens finish in the same frame, so the exception from the first must not keep the
    // second from completing.
    EXPECT_TRUE(other);
    EXPECT_EQ(TweenSystem::count(), 0);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTweenOfTheSameProperty) {
    bool gone = false;
    Tween::moveLocalY(body, 260.0f, 0.5f).unscaled().onComplete([&] {
        Tween::moveLocalY(body, 450.0f, 0.5f).delay(0.5f).unscaled().onComplete([&] { gone = true; });
    });
    quarters(2);
    EXPECT_FLOAT_EQ(body->localPosition().y, 260.0f);
    // Two steps of delay, then one of the two steps of movement: 260 + (450 - 260) * 0.5 = 355.
    // The first tween is ending while its successor starts, and its removal must not take the
    // successor with it.
    quarters(3);
    EXPECT_FLOAT_EQ(body->localPosition().y, 355.0f);
    quarters(1);
    EXPECT_TRUE(gone);
}

TEST_F(TweenTest, InactiveObjectsKeepTweeningSoClosingCompletes) {
    bool closed = false;
    Tween::scale(body, glm::vec3(0.0f), 0.5f).onComplete([&] { closed = true; });
    body->setActive(false);
    quarters(2);
    EXPECT_TRUE(closed);
}

TEST_F(TweenTest, ValuesThroughSettersAndRendererAlpha) {
    glm::vec2 offset{0.0f};
    Tween::value(body, "offset", glm::vec2(0.0f), glm::vec2(2.0f, 4.0f), 1.0f,
                 [&](const glm::vec2& v) { offset = v; });
    auto banner = body->add<SpriteRenderer>();
    banner->setColor({0.2f, 0.4f, 0.6f, 0.0f});
    Tween::alpha(banner, 1.0f, 1.0f);
    quarters(2);
    EXPECT_EQ(offset, glm::vec2(1.0f, 2.0f));
    EXPECT_FLOAT_EQ(banner->color().a, 0.5f);
    EXPECT_FLOAT_EQ(banner->color().g, 0.4f) << "alpha leaves the colour alone";
    Tween::color(banner, glm::vec4(1.0f), 0.5f);  // replaces the alpha tween
    quarters(2);
    EXPECT_EQ(banner->color(), glm::vec4(1.0f));
    EXPECT_EQ(offset, glm::vec2(2.0f, 4.0f));
    // The value tween that used this name finished in the step before and this one is killed at
    // once, so nothing should be left on body.
    Tween::value(body, "offset", 0.0f, 1.0f, 1.0f, [&](float v) { offset.x = v; }).kill();
    quarters(1);
    EXPECT_FALSE(Tween::isTweening(body));
}

}  // namespace
}  // namespace qm
