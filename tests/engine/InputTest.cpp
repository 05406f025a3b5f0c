/*
 * Checks how pointer, key and resume events fed to Input reach components. Events wait after the
 * feeding call and are handed out when a frame runs, so most tests feed, run a frame, then read
 * the log that Listener fills. Which object takes a press is decided by camera first, then by
 * picture order, then by age, and the fixture's two cameras let the tests set interface and world
 * boxes against each other. The release belongs to the object that took the press, and a click
 * needs both on the same object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/CircleCollider.h"
#include "engine/Input.h"
#include "engine/Lifecycle.h"
#include "engine/Object.h"
#include "engine/PressPicker.h"
#include "engine/Renderer.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

std::vector<std::string> heard;

// Notes every pointer call with its object's name.
class Listener : public Component {
  public:
    void onPointerDown() override { heard.push_back("down:" + object().name()); }
    void onPointerUp() override { heard.push_back("up:" + object().name()); }
    void onPointerClick() override { heard.push_back("click:" + object().name()); }
    void onApplicationResume() override { heard.push_back("resume:" + object().name()); }
};

// Draws nothing; it is there to give a box a sorting order, which ranks its collider.
class Picture : public Renderer {
  public:
    void draw(DrawList&, const RenderView&) override {}
};

class Broken : public Component {
  public:
    void onPointerDown() override { throw std::runtime_error("press handler broke"); }
};

// A world camera (100 px a unit) and a UI camera (360 px a unit, layer 5 only) drawn after it, both centred,
// so that screen (640, 360) is world (0, 0) in each.
class InputTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        heard.clear();
        auto world = Object::create("World Camera");
        // The two masks share no layer, so a box is seen by one camera and its size in pixels
        // follows from its layer.
        world->add<Camera>()->setCullingMask(Camera::kEveryLayer & ~(1u << Camera::kUiLayer));
        auto ui = Object::create("UI Camera");
        auto uiCamera = ui->add<Camera>();
        uiCamera->setHalfHeight(Camera::kUiHalfHeight);
        uiCamera->setCullingMask(1u << Camera::kUiLayer);
        uiCamera->setDepth(1.0f);
    }

    // A box of `size` world units at `at` with a picture of `order` and a listener; on the UI layer if `ui`.
    Handle<Object> box(const std::string& name, glm::vec2 at, glm::vec2 size, bool ui, int order = 0,
                       Handle<Object> parent = {}) {
        auto made = Object::create(name, parent);
        if (ui) made->setLayer(Camera::kUiLayer);
        made->setLocalPosition({at, 0.0f});
        made->add<Picture>()->setOrder(order);
        made->add<BoxCollider>(size);
        made->add<Listener>();
        return made;
    }

    void tap(glm::vec2 at) {
        Input::pointerDown(at);
        frames();
        Input::pointerUp(at);
        frames();
    }
    std::string takerAt(glm::vec2 at) {
        auto taker = Input::pressTarget(at);
        return taker ? taker->name() : "nothing";
    }

    static constexpr glm::vec2 kMiddle{640.0f, 360.0f};
};

TEST_F(InputTest, TheTopmostColliderTakesThePress) {
    // Later sorting order wins over creation; with equal orders the one made later is on top.
    auto high = box("High", {0, 0}, {1, 1}, true, 5);
    box("Low", {0, 0}, {1, 1}, true, 1);
    EXPECT_EQ(takerAt(kMiddle), "High");
    // Now both have order 1, and Low wins because it was made later.
    high->get<Renderer>()->setOrder(1);
    EXPECT_EQ(takerAt(kMiddle), "Low");
    // A collider on an object with no picture of its own ranks by its parent's picture.
    auto parent = box("Parent", {0, 0}, {0.1f, 0.1f}, true, 9);
    // Child has no picture, so it takes the order 9 of its parent and beats Low with its order 1.
    auto child = Object::create("Child", parent);
    child->add<BoxCollider>(glm::vec2(1, 1));
    EXPECT_EQ(takerAt(kMiddle), "Child");

    tap(kMiddle);
    EXPECT_EQ(heard, (std::vector<std::string>{}));  // Child has no listener; nobody else hears it
}

TEST_F(InputTest, TheUiShieldsTheWorldUnderIt) {
    // A UI box of 0.5 units is 180 px; a world box of 4 units is 400 px.
    box("Button", {0, 0}, {0.5f, 0.5f}, true);
    // Its order of 100 does not lift it over the Button, since the UI camera is drawn later. The
    // second tap, 150 px right of the middle, lies outside the Button's half width of 90 px but
    // inside the Floor's 200 px.
    box("Floor", {0, 0}, {4, 4}, false, 100);
    tap(kMiddle);
    tap(kMiddle + glm::vec2(150, 0));
    EXPECT_EQ(heard, (std::vector<std::string>{"down:Button", "up:Button", "click:Button", "down:Floor",
                                               "up:Floor", "click:Floor"}));
}

TEST_F(InputTest, ABackdropTakesEveryPress) {
    box("Floor", {0, 0}, {12.8f, 7.2f}, false);
    box("Button", {0.5f, 0}, {0.4f, 0.4f}, true, 1);
    // 1280 / 360 by 2 units at 360 px a unit fills the 1280 x 720 screen. Order 2 puts it over the
    // Button, whose centre is the third point below, 180 px right of the middle.
    box("Backdrop", {0, 0}, {1280.0f / 360.0f, 2.0f}, true, 2);
    for (glm::vec2 at : {glm::vec2(1, 1), kMiddle, kMiddle + glm::vec2(180, 0), glm::vec2(1279, 719)})
        EXPECT_EQ(takerAt(at), "Backdrop") << at.x << "," << at.y;
}

TEST_F(InputTest, InactiveDisabledAndFlattenedCollidersTakeNothing) {
    struct Case {
        const char* what;
        void (*spoil)(Object& top, Object& parent);
    };
    const Case cases[] = {
        {"inactive parent", [](Object&, Object& parent) { parent.setActive(false); }},
        {"inactive self", [](Object& top, Object&) { top.setActive(false); }},
        {"disabled collider", [](Object& top, Object&) { top.get<BoxCollider>()->setEnabled(false); }},
        {"parent at scale 0 on x",
         [](Object&, Object& parent) {
             parent.setLocalScale({0, 1, 1});
         }},
        {"self at scale 0 on y",
         [](Object& top, Object&) {
             top.setLocalScale({1, 0, 1});
         }},
    };
    for (const Case& c : cases) {
        box("Under", {0, 0}, {1, 1}, true, 0);
        auto parent = Object::create("Parent");
        parent->setLayer(Camera::kUiLayer);
        auto top = box("Top", {0, 0}, {1, 1}, true, 5, parent);
        EXPECT_EQ(takerAt(kMiddle), "Top") << c.what;
        c.spoil(*top, *parent);
        EXPECT_EQ(takerAt(kMiddle), "Under") << c.what;
        for (auto& root : Object::roots())
            if (root->name() != "World Camera" && root->name() != "UI Camera") root->destroy();
        // Destruction waits for the end of a frame, so without this the old boxes would still be
        // there in the next round; the cameras stay because SetUp makes them once per test.
        frames();
    }
}

TEST_F(InputTest, AReleaseGoesToWhatWasPressedAndClicksOnlyOverIt) {
    auto a = box("A", {-1, 0}, {1, 1}, false);
    box("B", {1, 0}, {1, 1}, false);
    // At 100 px a unit the centres at -1 and 1 lie 100 px either side of 640, and the boxes reach
    // 50 px from them, so they do not overlap.
    const glm::vec2 overA{540, 360};
    const glm::vec2 overB{740, 360};

    Input::pointerDown(overA);
    frames();
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_TRUE(Input::pressedObject() == a);
    Input::pointerMove(overB);
    frames();
    EXPECT_FALSE(Input::pointerPressed());
    EXPECT_EQ(Input::pointer(), overB);
    // The pointer is over B now, yet A hears the release; with press and release on different
    // objects nobody gets a click.
    Input::pointerUp(overB);
    frames();
    EXPECT_TRUE(Input::pointerReleased());
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_FALSE(Input::pressedObject());
    EXPECT_EQ(heard, (std::vector<std::string>{"down:A", "up:A"}));

    // Down and up between two frames (a quick click) both arrive, in order, in one frame.
    heard.clear();
    Input::pointerDown(overB);
    Input::pointerUp(overB);
    frames();
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_TRUE(Input::pointerReleased());
    EXPECT_EQ(heard, (std::vector<std::string>{"down:B", "up:B", "click:B"}));

    // A press on nothing, released over B, tells B nothing.
    heard.clear();
    tap({10, 10});
    Input::pointerDown({10, 10});
    Input::pointerUp(overB);
    frames();
    EXPECT_TRUE(heard.empty());
}

TEST_F(InputTest, APressedObjectDestroyedBeforeTheReleaseHearsNothing) {
    auto a = box("A", {0, 0}, {1, 1}, false);
    Input::pointerDown(kMiddle);
    frames();
    // The frame that follows removes A, so the release finds no live object and passes without a
    // call.
    a->destroy();
    frames();
    Input::pointerUp(kMiddle);
    frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"down:A"}));
}

TEST_F(InputTest, AFailingHandlerEndsOnlyItsStep) {
    auto a = box("A", {0, 0}, {1, 1}, false);
    // Broken sits between two listeners: the one from box hears the press before the failure, the
    // one added next hears it after. Hence each call appears twice and one step counts as failed.
    a->add<Broken>();
    a->add<Listener>();
    expectError("press handler broke");
    tap(kMiddle);
    EXPECT_EQ(Lifecycle::failedSteps(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"down:A", "down:A", "up:A", "up:A", "click:A", "click:A"}));
}

TEST_F(InputTest, KeysCountForTheFrameAfterTheyWereFed) {
    Input::key("x");
    Input::key("back");
    // A key is not visible until a frame has taken it in, then lasts for that frame; upper and
    // lower case count as the same key.
    EXPECT_FALSE(Input::keyPressed("X"));
    frames();
    EXPECT_TRUE(Input::keyPressed("X"));
    EXPECT_TRUE(Input::keyPressed("x"));
    EXPECT_TRUE(Input::backPressed());
    EXPECT_FALSE(Input::keyPressed("D"));
    frames();
    EXPECT_FALSE(Input::keyPressed("X"));
    EXPECT_FALSE(Input::backPressed());
}

TEST_F(InputTest, ResumeReachesEveryActiveObjectInCreationOrder) {
    auto first = Object::create("First");
    first->add<Listener>();
    auto asleep = Object::create("Asleep");
    asleep->add<Listener>();
    asleep->setActive(false);
    auto second = Object::create("Second", first);
    second->add<Listener>();
    Input::resume();
    frames();
    EXPECT_TRUE(Input::resumed());
    EXPECT_EQ(heard, (std::vector<std::string>{"resume:First", "resume:Second"}));
    frames();
    EXPECT_FALSE(Input::resumed());
}

TEST_F(InputTest, ScreenRectsFollowTheCameraThatSeesTheCollider) {
    auto ui = box("Button", {0.5f, 0.5f}, {0.5f, 0.25f}, true);
    auto world = box("Floor", {-1, 0}, {2, 1}, false);
    // The rectangle is left, top, width and height in pixels with y growing downwards: the centre
    // 0.5 units up at 360 px a unit is 180 px above 360, and half the height of 90 px puts the top
    // at 135.
    glm::vec4 uiRect = PressPicker::screenRect(*ui->get<BoxCollider>());
    EXPECT_FLOAT_EQ(uiRect.x, 640 + 180 - 90);
    EXPECT_FLOAT_EQ(uiRect.y, 360 - 180 - 45);
    EXPECT_FLOAT_EQ(uiRect.z, 180);
    EXPECT_FLOAT_EQ(uiRect.w, 90);
    // The Floor goes through the world camera instead: centre (540, 360) and size 200 x 100 px
    // give the corner (440, 310).
    EXPECT_EQ(PressPicker::screenRect(*world->get<BoxCollider>()), glm::vec4(440, 310, 200, 100));
    auto pickable = PressPicker::pickable();
    ASSERT_EQ(pickable.size(), 2u);
    EXPECT_EQ(&pickable[0]->object(), ui.get());
}

}  // namespace
}  // namespace qm
