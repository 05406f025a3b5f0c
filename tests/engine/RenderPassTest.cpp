/*
 * Checks which renderers a render pass draws and in what order, using probes that note their names
 * instead of painting. The fixture sets up three sorting layers and one camera; a test then places
 * probes, runs the pass through collect and compares the names. Those names gather in one global
 * list, so it is emptied before each pass. The last test leaves the pass aside and checks how a
 * camera maps between world units and screen pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Object.h"
#include "engine/RenderPass.h"
#include "engine/Renderer.h"
#include "engine/SortingLayers.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

std::vector<std::string> drawn;

// Notes its name when asked to draw.
class Probe : public Renderer {
  public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    void draw(DrawList&, const RenderView&) override { drawn.push_back(name_); }

  private:
    std::string name_;
};

class RenderPassTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        drawn.clear();
        // The names are listed from back to front. The setting is shared beyond this fixture, so
        // TearDown empties it again.
        SortingLayers::set({"Back", "Default", "Front"});
        camera_ = Object::create("Camera")->add<Camera>();
    }
    void TearDown() override {
        SortingLayers::set({});
        EngineTest::TearDown();
    }
    // The order of calls matters to a test: between probes of equal layer and order, the one made
    // first is drawn first.
    Handle<Probe> probe(const std::string& name, const std::string& layer = "Default", int order = 0) {
        auto made = Object::create(name)->add<Probe>(name);
        made->setSortingLayer(layer);
        made->setOrder(order);
        return made;
    }
    std::vector<std::string> collect() {
        drawn.clear();
        pass_.collect(list_);
        return drawn;
    }
    Handle<Camera> camera_;
    RenderPass pass_;
    DrawList list_;
};

using Names = std::vector<std::string>;

TEST_F(RenderPassTest, SortsBySortingLayerThenOrderThenCreation) {
    // The orders work against the layers on purpose: "back" at 100 still comes before "front" at
    // -5.
    probe("front", "Front", -5);
    probe("default 2", "Default", 2);
    probe("back", "Back", 100);
    probe("default 0 first", "Default", 0);
    probe("default 0 second", "Default", 0);
    probe("default -1", "Default", -1);
    EXPECT_EQ(collect(),
              (Names{"back", "default -1", "default 0 first", "default 0 second", "default 2", "front"}));
}

TEST_F(RenderPassTest, SortsAgainOnlyWhenTheOrderChanged) {
    auto a = probe("a");
    probe("b");
    collect();
    // Read after a first pass, so the sorting needed for the new probes is not counted.
    const int sorts = pass_.sorts();
    collect();
    collect();
    EXPECT_EQ(pass_.sorts(), sorts);
    a->setOrder(1);
    EXPECT_EQ(collect(), (Names{"b", "a"}));
    // The layer outweighs the order: a still has order 1 and b has 0, yet a now comes first.
    a->setSortingLayer("Back");
    EXPECT_EQ(collect(), (Names{"a", "b"}));
    probe("c", "Back", 1);  // a new renderer joins in its place: after a, its elder
    probe("d", "Back");
    // In Back, d has order 0, while a and c both have 1 and follow by age; b is in Default and
    // comes last.
    EXPECT_EQ(collect(), (Names{"d", "a", "c", "b"}));
    a->object().destroy();
    frames();
    EXPECT_EQ(collect(), (Names{"d", "c", "b"}));
}

TEST_F(RenderPassTest, SkipsWhatIsInactiveDisabledOrOutsideTheCameraMask) {
    probe("shown");
    probe("disabled")->setEnabled(false);
    auto parent = Object::create("parent");
    parent->add<Probe>("parent");
    Object::create("child", parent)->add<Probe>("child");
    // The child is never switched off itself; it vanishes and returns with its parent.
    parent->setActive(false);
    auto ui = probe("ui");
    ui->object().setLayer(Camera::kUiLayer);
    // The mask has one bit for each layer; clearing a single bit hides the ui probe, although it
    // is active and enabled.
    camera_->setCullingMask(Camera::kEveryLayer & ~(1u << Camera::kUiLayer));
    EXPECT_EQ(collect(), (Names{"shown"}));
    parent->setActive(true);
    EXPECT_EQ(collect(), (Names{"shown", "parent", "child"}));
}

TEST_F(RenderPassTest, CamerasDrawByDepthEachWithTheLayersItSees) {
    auto uiCamera = Object::create("UI Camera")->add<Camera>();
    uiCamera->setCullingMask(1u << Camera::kUiLayer);
    uiCamera->setDepth(1.0f);
    camera_->setCullingMask(Camera::kEveryLayer & ~(1u << Camera::kUiLayer));
    camera_->setDepth(0.0f);
    // The sorting layers would put the button first, so the expected order shows that camera depth
    // counts before them.
    auto button = probe("button", "Back");
    button->object().setLayer(Camera::kUiLayer);
    probe("floor", "Front");
    EXPECT_EQ(collect(), (Names{"floor", "button"}));
    uiCamera->setDepth(-1.0f);
    EXPECT_EQ(collect(), (Names{"button", "floor"}));
    uiCamera->setEnabled(false);
    EXPECT_EQ(collect(), (Names{"floor"}));
}

TEST_F(RenderPassTest, AnUnknownSortingLayerIsLoggedAndDrawnAsDefault) {
    expectError("unknown sorting layer 'Nowhere'");
    probe("front", "Front");
    probe("lost", "Nowhere", 1);
    probe("default", "Default", 0);
    // The lost probe keeps its order of 1 within Default, so it follows the one at 0 and still
    // precedes Front.
    EXPECT_EQ(collect(), (Names{"default", "lost", "front"}));
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(RenderPassTest, AFailingDrawIsLoggedAndTheFrameGoesOn) {
    // The exception has to be caught around the single draw; if it ended the pass, "after" would
    // be missing from the names.
    class Broken : public Renderer {
        void draw(DrawList&, const RenderView&) override { throw std::runtime_error("no paint"); }
    };
    expectError("no paint");
    Object::create("broken")->add<Broken>();
    probe("after");
    EXPECT_EQ(collect(), (Names{"after"}));
}

TEST_F(RenderPassTest, CameraMapsWorldAndScreenBothWays) {
    struct Case {
        float halfHeight;
        glm::vec3 at;
        glm::vec3 world;
        glm::vec2 screen;
    };
    // The screen is 1280 by 720 with y downwards and the camera's place at (640, 360). The world
    // half height fills 360 px with 3.6 units, so 100 px a unit: seen from (1, -1), the origin
    // lies one unit left and one up, at (540, 260). The UI half height gives 360 px a unit, so x =
    // -1 lands on 640 - 360 = 280.
    const Case cases[] = {
        {Camera::kWorldHalfHeight, {0, 0, -10}, {0, 0, 0}, {640, 360}},
        {Camera::kWorldHalfHeight, {0, 0, -10}, {6.4f, 3.6f, 0}, {1280, 0}},
        {Camera::kWorldHalfHeight, {1, -1, -10}, {1, -1, 0}, {640, 360}},
        {Camera::kWorldHalfHeight, {1, -1, -10}, {0, 0, 0}, {540, 260}},
        {Camera::kUiHalfHeight, {0, 0, 0}, {-1, -1, 0}, {280, 720}},
    };
    for (const Case& c : cases) {
        auto object = Object::create("Camera");
        object->setLocalPosition(c.at);
        auto camera = object->add<Camera>();
        camera->setHalfHeight(c.halfHeight);
        const glm::vec2 screen = camera->worldToScreen(c.world);
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
        const glm::vec3 back = camera->screenToWorld(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-5f);
        EXPECT_NEAR(back.y, c.world.y, 1e-5f);
        // The view's matrix must agree with worldToScreen, or drawn things would sit apart from
        // where the camera says they are.
        const glm::vec4 viaView = camera->view().worldToScreen * glm::vec4(c.world, 1.0f);
        EXPECT_NEAR(viaView.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(viaView.y, c.screen.y, 1e-3f);
        object->destroy();
    }
}

}  // namespace
}  // namespace qm
