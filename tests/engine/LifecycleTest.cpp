/*
 * Checks the order in which components get their steps, from waking to destruction, and how
 * objects, scenes and templates are built and removed around it. The tests create objects, run a
 * counted number of frames and mostly compare the log that Recorder components write with the
 * exact list expected. Waking happens as soon as a component is added to an active object, unless
 * a build scope holds it back; start, the updates and scene loads happen while frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Lifecycle.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/Templates.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

std::vector<std::string> calls;

// Records every step it is given, with its own name.
class Recorder : public Component {
  public:
    explicit Recorder(std::string name = "r") : name_(std::move(name)) {}
    std::string field;  // set by a builder before awake
    void awake() override { note("awake:" + field); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

  private:
    void note(const std::string& what) { calls.push_back(name_ + "." + what); }
    std::string name_;
};

// Destroys its own object when it wakes and finds an older one of its tag, as singletons do.
class Singleton : public Component {
  public:
    // The oldest active object of the tag is the one found, so the first finds itself and stays,
    // while a later one finds the first and goes.
    void awake() override {
        if (Object::findWithTag("Single") != objectHandle()) object().destroy();
    }
    void update() override { ++updates; }
    int updates = 0;
};

class Throwing : public Component {
  public:
    void update() override { throw std::runtime_error("broken on purpose"); }
};

// On the frame it is told, hides one object and shows another.
class Switcher : public Component {
  public:
    Handle<Object> hide, show;
    bool now = false;
    void update() override {
        if (!now) return;
        now = false;
        hide->setActive(false);
        show->setActive(true);
    }
};

class LifecycleTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(LifecycleTest, StepsRunInTheirOrderAndDestructionWaitsForTheFrameEnd) {
    auto object = Object::create("A");
    object->add<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.awake:", "r.enable"}));
    // start comes once, before the first update; the second frame has just update and lateUpdate.
    frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.awake:", "r.enable", "r.start", "r.update", "r.late",
                                               "r.update", "r.late"}));
    calls.clear();
    object->destroy();
    EXPECT_TRUE(object);  // still there until the frame ends
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.disable", "r.destroy"}));
    EXPECT_FALSE(object);
    EXPECT_THROW(object->name(), DeadHandle);
}

// Frames with nothing changed step only what stepped before; a change made by a step counts at once for the
// components after it, and one made between frames counts from the next.
TEST_F(LifecycleTest, WhatAStepShowsOrHidesStepsOrStopsInTheSameFrame) {
    auto switcher = Object::create("Switcher")->add<Switcher>();
    auto shown = Object::create("Shown");
    shown->add<Recorder>("shown");
    auto hidden = Object::create("Hidden");
    hidden->add<Recorder>("hidden");
    for (int i = 0; i < 50; ++i) Object::create("Idle")->setActive(false);
    // These frames get start out of the way for both recorders, so it does not turn up in the
    // lists compared below.
    frames(3);
    hidden->setActive(false);
    frames(3);
    calls.clear();
    switcher->hide = shown;
    switcher->show = hidden;
    // Switcher was made first and so updates first: shown is hidden before its turn and gets no
    // update, while hidden is back in time for both update and lateUpdate of this frame.
    switcher->now = true;
    frames(1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"shown.disable", "hidden.enable", "hidden.update", "hidden.late"}));
    calls.clear();
    frames(2);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"hidden.update", "hidden.late", "hidden.update", "hidden.late"}));
    calls.clear();
    // Brought back between frames, shown takes its old place in creation order, ahead of hidden.
    shown->setActive(true);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown.enable", "shown.update", "hidden.update", "shown.late",
                                               "hidden.late"}));
}

TEST_F(LifecycleTest, AwakeWaitsForTheWholeTreeAndItsFields) {
    {
        // Without the scope, add would run awake at once and field would still be empty. When the
        // scope closes, root gets awake and enable before kid gets either.
        Lifecycle::BuildScope scope;
        auto root = Object::create("Root");
        auto kid = Object::create("Kid", root);
        root->add<Recorder>("root")->field = "set";
        kid->add<Recorder>("kid")->field = "too";
        EXPECT_TRUE(calls.empty());
    }
    EXPECT_EQ(calls,
              (std::vector<std::string>{"root.awake:set", "root.enable", "kid.awake:too", "kid.enable"}));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesAtItsFirstActivation) {
    auto object = Object::create("Sleeper");
    // Inactive before the component is added, so add does not wake it.
    object->setActive(false);
    object->add<Recorder>();
    frames(1);
    EXPECT_TRUE(calls.empty());
    object->setActive(true);
    frames(1);
    object->setActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.awake:", "r.enable", "r.start", "r.update", "r.late",
                                               "r.disable"}));
}

TEST_F(LifecycleTest, ADuplicateDestroyedAtCreationGetsNoFurtherStep) {
    auto first = Object::create("One");
    // The tag must be set before add, which wakes the component and makes it search.
    first->setTag("Single");
    auto kept = first->add<Singleton>();
    Handle<Singleton> copy;
    {
        Lifecycle::BuildScope scope;
        auto second = Object::create("Two");
        second->setTag("Single");
        copy = second->add<Singleton>();
    }
    frames(2);
    EXPECT_EQ(kept->updates, 2);
    EXPECT_FALSE(copy);
}

TEST_F(LifecycleTest, AFailingStepIsLoggedWithItsPathAndTheFrameGoesOn) {
    expectError("update failed in Parent/Broken: broken on purpose");
    auto parent = Object::create("Parent");
    Object::create("Broken", parent)->add<Throwing>();
    Object::create("Fine")->add<Recorder>();
    // Throwing fails in both frames, which shows that one failure does not switch a component off;
    // Fine, made after it, still gets both updates.
    frames(2);
    EXPECT_EQ(Lifecycle::failedSteps(), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.update"), 2);
}

TEST_F(LifecycleTest, SearchRules) {
    auto old = Object::create("Same");
    old->setTag("T");
    auto young = Object::create("Same");
    young->setTag("T");
    auto hidden = Object::create("Hidden", old);
    hidden->setActive(false);
    EXPECT_EQ(Object::findWithTag("T"), old);
    EXPECT_EQ(Object::find("Same"), old);
    // From here the searches by name and tag skip old, while child still finds an inactive object.
    old->setActive(false);
    EXPECT_EQ(Object::find("Same"), young);
    EXPECT_FALSE(Object::find("Hidden"));
    EXPECT_EQ(old->child("Hidden"), hidden);
    EXPECT_EQ(Object::findAllWithTag("T").size(), 1u);
}

TEST_F(LifecycleTest, ALoadKeepsKeptRootsAndBuildsTheNewScene) {
    Scenes::add("Next", [] { Object::create("Built")->add<Recorder>("built"); });
    auto kept = Object::create("Kept");
    auto keptChild = Object::create("Child", kept);
    // The mark is put on a child, yet its root Kept survives the load.
    keptChild->keepAcrossLoads();
    auto dropped = Object::create("Dropped");
    Scenes::load("Next");
    frames(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(Object::find("Built"));
    EXPECT_EQ(Scenes::current(), "Next");
}

TEST_F(LifecycleTest, ABackgroundLoadReportsProgressBeforeItBuilds) {
    // With three empty pieces of preparation the load takes four frames, so progress is read four
    // times: 0.3 after the first and 1 after the last, when the scene is built.
    Scenes::setPreparer([](const std::string&) { return std::vector<std::function<void()>>(3, [] {}); });
    Scenes::add("Slow", [] { Object::create("SlowThing"); });
    auto load = Scenes::loadAsync("Slow");
    std::vector<float> seen;
    while (!load->isDone() && seen.size() < 10) {
        frames(1);
        seen.push_back(load->progress());
    }
    // The preparer belongs to Scenes and not to this test, so it is taken out before other loads
    // can meet it.
    Scenes::setPreparer({});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 0.3f);
    EXPECT_FLOAT_EQ(seen[3], 1.0f);
    EXPECT_TRUE(Object::find("SlowThing"));
}

// Behind a cover the scene shown goes once the first piece of preparation has run, so that the between-scenes
// work finds only what that piece took hold of; otherwise it runs on until the build.
TEST_F(LifecycleTest, ALoadBehindACoverTakesTheSceneDownAfterItsFirstPreparation) {
    std::vector<std::string> order;
    auto seen = [&order](const std::string& step) {
        order.push_back(step + (Object::find("Old") ? ":old" : ":gone"));
    };
    Scenes::setPreparer([&seen](const std::string&) {
        return std::vector<std::function<void()>>{[&seen] { seen("hold"); }, [&seen] { seen("wait"); }};
    });
    Scenes::setBetweenScenes([&seen] { seen("between"); });
    Scenes::add("Next", [&seen] { seen("build"); });
    // Behind a cover the between-scenes work runs twice: right after the first piece, when the old
    // scene goes, and again before the build.
    const struct {
        bool behindCover;
        std::vector<std::string> order;
    } cases[] = {
        {false, {"hold:old", "wait:old", "between:gone", "build:gone"}},
        {true, {"hold:old", "between:gone", "wait:gone", "between:gone", "build:gone"}},
    };
    for (const auto& c : cases) {
        order.clear();
        Object::create("Old");
        auto load = Scenes::loadAsync("Next", c.behindCover);
        for (int n = 0; n < 10 && !load->isDone(); ++n) frames(1);
        EXPECT_EQ(order, c.order) << "behind a cover: " << c.behindCover;
    }
    // Both hooks refer to seen, a local of this test, so they must be gone before it returns.
    Scenes::setPreparer({});
    Scenes::setBetweenScenes({});
}

TEST_F(LifecycleTest, TemplatesWakeOnceTheCopyIsWhole) {
    Templates::add("Help/Thing", [](Object& root) {
        // The builder sets field after add, which works because instantiate holds awake back until
        // the builder is done. The copy is named after the last part of the path, Thing.
        auto kid = Object::create("Part", root.handle());
        kid->add<Recorder>("part")->field = "ready";
    });
    auto copy = Templates::instantiate("Help/Thing");
    EXPECT_EQ(copy->name(), "Thing");
    EXPECT_EQ(calls, (std::vector<std::string>{"part.awake:ready", "part.enable"}));
    EXPECT_THROW(Templates::instantiate("Help/Missing"), std::runtime_error);
}

}  // namespace
}  // namespace qm
