/*
 * Checks that the object pool hands out waiting copies before it makes new ones, and that two
 * scripts force the order and the layer of sprites. The pool and the template name are static, so
 * the fixture registers a template and names it for Spawn, which falls back on it when no copy is
 * free. A copy joins the pool when it is instantiated and leaves it when destroyed. The sorting
 * scripts work while frames run, so their tests advance a frame before looking.
 */
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "shell/ObjectPooling.h"
#include "shell/SortingOrderUpdate.h"
#include "shell/SpriterSorting.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace qm::test {
namespace {

constexpr const char* kCoin = "Test/PooledCoin";

class ObjectPoolingTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The component added here is what puts a new object into the pool.
        Templates::add(kCoin, [](Object& root) { root.add<ObjectPooling>(); });
        ObjectPooling::copyTemplate = kCoin;
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The name is static and would otherwise carry over into the next test.
        ObjectPooling::copyTemplate.clear();
    }
    // The pool is an optional that is empty while no copy exists, which counts as size 0 here.
    static std::size_t poolSize() { return ObjectPooling::_pool ? ObjectPooling::_pool->size() : 0; }
};

TEST_F(ObjectPoolingTest, SpawningUsesTheFreeCopyFirstThenMakesOneAndReusesWhatIsRemoved) {
    const glm::vec3 a(1, 2, 0), b(3, 4, 0), c(5, 6, 0), turned(0, 0, 90);
    const Handle<Object> waiting = Templates::instantiate(kCoin);
    ASSERT_EQ(poolSize(), 1u);
    // A new copy waits in the pool as inactive until a Spawn takes it.
    EXPECT_FALSE(waiting->get<ObjectPooling>()->isActive());

    EXPECT_EQ(ObjectPooling::Spawn(a, turned), waiting);
    EXPECT_EQ(waiting->position(), a);
    EXPECT_EQ(waiting->localEuler(), turned);
    EXPECT_EQ(poolSize(), 1u);
    // The single copy is in use, so the search finds nothing and the next Spawn has to make a
    // second one.
    EXPECT_FALSE(ObjectPooling::FindAvailableObject());

    const Handle<Object> made = ObjectPooling::Spawn(b, glm::vec3(0.0f));
    ASSERT_TRUE(made);
    EXPECT_NE(made, waiting);
    EXPECT_EQ(made->position(), b);
    EXPECT_EQ(poolSize(), 2u);

    // Remove parks the copy at the hidden position instead of destroying it, so the pool still
    // holds two and the next Spawn gets this one back.
    ObjectPooling::Remove(*waiting);
    EXPECT_EQ(waiting->position(), ObjectPooling::HIDDEN_POSITION);
    EXPECT_EQ(ObjectPooling::Spawn(c, glm::vec3(0.0f)), waiting);
    EXPECT_EQ(waiting->position(), c);
    EXPECT_EQ(poolSize(), 2u);
}

TEST_F(ObjectPoolingTest, CopiesLeaveThePoolAsTheyAreDestroyedAndTheLastTakesItAway) {
    const Handle<Object> first = Templates::instantiate(kCoin);
    const Handle<Object> second = Templates::instantiate(kCoin);
    first->destroy();
    // The pool is counted after a frame has run, by which time the destroyed copy has left it.
    frames(1);
    ASSERT_EQ(poolSize(), 1u);
    EXPECT_EQ(ObjectPooling::FindAvailableObject()->objectHandle(), second);
    second->destroy();
    frames(1);
    // The optional itself is empty again, which is more than a pool of size 0.
    EXPECT_FALSE(ObjectPooling::_pool.has_value());
}

TEST_F(ObjectPoolingTest, APoolWithoutATemplateSaysSoWhenItMustMakeACopy) {
    // With no template name and no waiting copy, Spawn has nothing to fall back on.
    ObjectPooling::copyTemplate.clear();
    EXPECT_THROW(ObjectPooling::Spawn(glm::vec3(0.0f), glm::vec3(0.0f)), std::logic_error);
    // This object has no ObjectPooling component, so Remove rejects it as an argument.
    Handle<Object> stray = Object::create("Stray");
    EXPECT_THROW(ObjectPooling::Remove(*stray), std::invalid_argument);
}

using SortingTest = EngineTest;

TEST_F(SortingTest, SortingOrderUpdateHoldsItsOwnRendererAtZeroAndWithoutOneLeavesEverythingAlone) {
    Handle<Object> figure = Object::create("Figure");
    Handle<SpriteRenderer> sprite = figure->add<SpriteRenderer>();
    figure->add<SortingOrderUpdate>()->SortingOrder = 4.0f;
    sprite->setOrder(7);
    frames(1);
    EXPECT_EQ(sprite->order(), 0);
    // Setting the order a second time shows that the script writes 0 again as frames go on, not
    // just once at the start.
    sprite->setOrder(5);
    frames(1);
    EXPECT_EQ(sprite->order(), 0);

    // The renderer of a child is not its own.
    Handle<Object> bare = Object::create("Bare");
    Handle<SpriteRenderer> below = Object::create("Below", bare)->add<SpriteRenderer>();
    below->setOrder(3);
    Handle<SortingOrderUpdate> idle = bare->add<SortingOrderUpdate>();
    frames(2);
    // Finding no renderer on its own object, the script switches itself off.
    EXPECT_FALSE(idle->enabled());
    EXPECT_EQ(below->order(), 3);
}

TEST_F(SortingTest, SpriterSortingPutsEverySpriteOfTheFigureOnItsLayerHiddenPartsToo) {
    // The layer list outlives the figure, so it is kept here and put back at the end for later
    // tests. The checks between are EXPECTs, as a failing ASSERT would return before that.
    const std::vector<std::string> before = SortingLayers::names();
    SortingLayers::set({"Default", "Figures"});
    Handle<Object> figure = Object::create("Figure");
    std::vector<Handle<SpriteRenderer>> sprites{figure->add<SpriteRenderer>()};
    Handle<Object> arm = Object::create("Arm", figure);
    sprites.push_back(arm->add<SpriteRenderer>());
    sprites.push_back(Object::create("Hand", arm)->add<SpriteRenderer>());
    Handle<Object> hidden = Object::create("Hat", figure);
    // The hat is inactive before the script starts, so a search limited to active objects would
    // miss its sprite.
    hidden->setActive(false);
    sprites.push_back(hidden->add<SpriteRenderer>());
    // The two counterexamples: particles inside the figure and a sprite outside it both stay on
    // the Default layer.
    Handle<ParticleSystem> dust = Object::create("Dust", figure)->add<ParticleSystem>();
    Handle<SpriteRenderer> elsewhere = Object::create("Tree")->add<SpriteRenderer>();
    figure->add<SpriterSorting>()->sortingLayerName = "Figures";
    frames(1);
    for (const auto& sprite : sprites)
        EXPECT_EQ(sprite->sortingLayer(), "Figures") << sprite->object().path();
    EXPECT_EQ(dust->sortingLayer(), "Default");
    EXPECT_EQ(elsewhere->sortingLayer(), "Default");
    SortingLayers::set(before);
}

}  // namespace
}  // namespace qm::test
