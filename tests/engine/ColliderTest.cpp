/*
 * Checks collision at two levels: plain shapes answering point and overlap queries, and colliders
 * carried by objects, whose shapes follow the object's transform. The shape tests need no engine,
 * while the others build on EngineTest and drive frames by hand, since trigger contacts are
 * noticed as frames run. Toucher writes what it hears to one shared list, which the fixture
 * empties before each test, so a test reads that list to learn who was told and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/Object.h"
#include "engine/PolygonCollider.h"
#include "engine/Shape.h"
#include "support/EngineTest.h"

namespace qm {
namespace {

// Entries read hearer>other, so one contact between two Toucher objects leaves two entries.
std::vector<std::string> contacts;

class Toucher : public Component {
  public:
    void onTriggerEnter(Collider& other) override {
        contacts.push_back(object().name() + ">" + other.object().name());
    }
};

class ColliderTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        contacts.clear();
    }
};

// An L: the square (0,0)-(2,2) without its top-right quarter.
const std::vector<glm::vec2> kEll{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(Shape, PolygonsHoldPointsByTheirOutlineConcaveOrNot) {
    Shape ell = Shape::polygon(kEll);
    EXPECT_TRUE(ell.contains({0.5f, 0.5f}));
    EXPECT_TRUE(ell.contains({1.5f, 0.5f}));
    EXPECT_TRUE(ell.contains({0.5f, 1.5f}));
    EXPECT_FALSE(ell.contains({1.5f, 1.5f}));  // the missing quarter
    EXPECT_FALSE(ell.contains({-0.1f, 0.5f}));
    EXPECT_FALSE(ell.contains({0.5f, 2.1f}));
    // The same outline the other way round.
    Shape reversed = Shape::polygon({kEll.rbegin(), kEll.rend()});
    EXPECT_TRUE(reversed.contains({1.5f, 0.5f}));
    EXPECT_FALSE(reversed.contains({1.5f, 1.5f}));
    // Two points enclose no area, so even the midpoint of the segment between them is outside.
    EXPECT_FALSE(Shape::polygon({{0, 0}, {1, 1}}).contains({0.5f, 0.5f}));
}

TEST(Shape, OverlapsOfEveryPairOfKinds) {
    const Shape square = Shape::polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const Shape ell = Shape::polygon(kEll);
    struct Case {
        const char* what;
        Shape other;
        // Two rows bind this reference to a temporary circle; brace initialisation of the
        // aggregate keeps that temporary alive as long as the array.
        const Shape& with;
        bool overlap;
    };
    // The corner rows need the true distance, not bounding boxes: from (1.6, 1.6) to the corner
    // (1, 1) is about 0.85, beyond the radius 0.8, while from (1.5, 1.5) it is about 0.71, within
    // 0.75. Circles whose distance equals the sum of their radii, 2.0 here, count as overlapping.
    const Case cases[] = {
        {"crossing squares", Shape::polygon({{0.5f, 0.5f}, {1.5f, 0.5f}, {1.5f, 1.5f}, {0.5f, 1.5f}}), square,
         true},
        {"square wholly inside", Shape::polygon({{0.4f, 0.4f}, {0.6f, 0.4f}, {0.6f, 0.6f}, {0.4f, 0.6f}}),
         square, true},
        {"square around", Shape::polygon({{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}), square, true},
        {"apart", Shape::polygon({{2, 2}, {3, 2}, {3, 3}, {2, 3}}), square, false},
        {"in the notch of an L", Shape::polygon({{1.2f, 1.2f}, {1.8f, 1.2f}, {1.8f, 1.8f}, {1.2f, 1.8f}}),
         ell, false},
        {"diamond near a corner, apart",
         Shape::polygon({{1.6f, 1.1f}, {2.1f, 1.6f}, {1.6f, 2.1f}, {1.1f, 1.6f}}), square, false},
        {"circle off a corner", Shape::circle({1.6f, 1.6f}, 0.8f), square, false},
        {"circle at a corner", Shape::circle({1.5f, 1.5f}, 0.75f), square, true},
        {"circle on an edge", Shape::circle({0.5f, 1.4f}, 0.5f), square, true},
        {"circle inside", Shape::circle({0.5f, 0.5f}, 0.1f), square, true},
        {"circle in the notch", Shape::circle({1.6f, 1.6f}, 0.3f), ell, false},
        {"two circles touching", Shape::circle({2.0f, 0.0f}, 1.0f), Shape::circle({0, 0}, 1.0f), true},
        {"two circles apart", Shape::circle({2.1f, 0.0f}, 1.0f), Shape::circle({0, 0}, 1.0f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.other.overlaps(c.with), c.overlap) << c.what;
        // Each pair is asked both ways, because the answer must not depend on which shape is
        // called and which is passed.
        EXPECT_EQ(c.with.overlaps(c.other), c.overlap) << c.what << " (turned round)";
    }
}

TEST_F(ColliderTest, ShapesFollowTheObjectsTransform) {
    auto parent = Object::create("Parent");
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalScale({2, 2, 1});
    auto turned = Object::create("Turned", parent);
    turned->setLocalEuler({0, 0, 90});
    auto box = turned->add<BoxCollider>(glm::vec2(2, 0.5f), glm::vec2(1, 0));
    // Offset (1, 0) turned to (0, 1), doubled: centre (10, 2); the long side now runs up, 4 units.
    EXPECT_TRUE(box->contains({10, 3.9f}));
    // The short side is 0.5 doubled, so the box spans x from 9.5 to 10.5; (12, 0) below is where
    // the centre would lie without the turn.
    EXPECT_TRUE(box->contains({10.4f, 2}));
    EXPECT_FALSE(box->contains({10.6f, 2}));
    EXPECT_FALSE(box->contains({12, 0}));

    auto ring = Object::create("Ring", parent);
    ring->setLocalScale({1, 0.5f, 1});
    auto circle = ring->add<CircleCollider>(0.5f, glm::vec2(0, 1));
    // The larger scale (2) sets the radius: 1 around (10, 1).
    EXPECT_TRUE(circle->contains({10.95f, 1}));
    EXPECT_FALSE(circle->contains({11.05f, 1}));

    auto slot = Object::create("Slot");
    slot->setLocalPosition({-5, 0, 0});
    auto polygon = slot->add<PolygonCollider>(kEll);
    EXPECT_TRUE(polygon->contains({-4.5f, 1.5f}));
    EXPECT_FALSE(polygon->contains({-3.5f, 1.5f}));
}

TEST_F(ColliderTest, ATriggerContactIsToldOnceWhenItBegins) {
    auto pointer = Object::create("Pointer");
    auto trigger = pointer->add<CircleCollider>(0.2f);
    trigger->setTrigger(true);
    pointer->add<Toucher>();
    auto slot = Object::create("Slot");
    // The box spans x from 0.5 to 1.5, while the pointer's circle of radius 0.2 reaches 0.2 at the
    // start and 0.6 once moved to 0.4.
    slot->setLocalPosition({1, 0, 0});
    slot->add<BoxCollider>(glm::vec2(1, 1));
    slot->add<Toucher>();
    auto plain = Object::create("Plain");  // no trigger on either side: never a contact with Slot
    plain->setLocalPosition({1.5f, 0, 0});
    plain->add<BoxCollider>(glm::vec2(1, 1));
    plain->add<Toucher>();

    frames();
    EXPECT_TRUE(contacts.empty());
    pointer->setLocalPosition({0.4f, 0, 0});
    frames(3);
    EXPECT_EQ(contacts, (std::vector<std::string>{"Pointer>Slot", "Slot>Pointer"}));
    pointer->setLocalPosition({0.6f, 0, 0});  // still touching
    frames();
    EXPECT_EQ(contacts.size(), 2u);
    pointer->setLocalPosition({-1, 0, 0});
    frames();
    pointer->setLocalPosition({0.4f, 0, 0});
    frames();
    EXPECT_EQ(contacts.size(), 4u);

    // A disabled or inactive side makes no contact; coming back is a new one.
    contacts.clear();
    slot->get<BoxCollider>()->setEnabled(false);
    frames();
    // The object goes inactive before its collider is enabled again, so at no moment are both on
    // while the pointer still overlaps the slot.
    slot->setActive(false);
    slot->get<BoxCollider>()->setEnabled(true);
    frames();
    EXPECT_TRUE(contacts.empty());
    slot->setActive(true);
    frames();
    EXPECT_EQ(contacts, (std::vector<std::string>{"Pointer>Slot", "Slot>Pointer"}));
}

}  // namespace
}  // namespace qm
