// The factory hall: the floor and walls with windows, pipes, crates and sacks, the belts with their moving
// marks from the machines through the turn points to the exit hatch, a turning wall fan, and the six floor
// slots.

#include <array>
#include <cmath>
#include <string>

#include "engine/Object.h"
#include "engine/PolygonCollider.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "factory/ButtonBackGroundController.h"
#include "factory/ClickBackGround.h"
#include "factory/FactoryDeveloperKeys.h"
#include "factory/FactoryScenesController.h"
#include "factory/ProductController.h"
#include "scenes/factory/FactoryScenes.h"

namespace qm::scenes::factory {
namespace {

// The hall picture is centred here, so that it covers every place the camera can show.
constexpr glm::vec2 kHallCentre{0.0f, 0.15f};
// The slots object: the mission-8 pointer stands at its position moved by (1.98, 0.46), on slot 2.
constexpr glm::vec2 kSlotsAt{-2.92f, -0.15f};
// Slot foot points, slot 1 to 6: the same points as the slot table gives every machine type.
constexpr std::array<glm::vec2, 6> kSlots{
    {{-2.8f, 1.24f}, {-0.94f, 0.31f}, {1.66f, -0.99f}, {-3.8f, 0.11f}, {-2.5f, -1.19f}, {-1.1f, -2.59f}}};
constexpr float kPadRise = 0.31f;
constexpr float kMarkSpacing = 0.45f;
constexpr float kBeltSpeed = ProductController::kSpeed;

struct Segment {
    glm::vec2 from;
    glm::vec2 to;
};
// Every belt, in the direction the goods run.
const Segment kBelts[] = {
    {{-4.6f, 2.39f}, ProductController::kBackTurn},
    {{-4.75f, 1.06f}, ProductController::kFrontTurn},
    {ProductController::kFrontTurn, ProductController::kBackTurn},
    {ProductController::kBackTurn, ProductController::kExit},
};

void marks(Handle<Object> parent, const Segment& belt) {
    const glm::vec2 along = belt.to - belt.from;
    const float length = glm::length(along);
    const float degrees = std::atan2(along.y, along.x) * 57.29578f - 90.0f;
    const int count = static_cast<int>(length / kMarkSpacing);
    for (int i = 0; i < count; ++i) {
        const glm::vec2 start = belt.from + along * (static_cast<float>(i) / static_cast<float>(count));
        auto mark = sprite(parent, "Mark", "Factory/Hall/BeltMark", start, "Belt", 1);
        mark->setLocalEuler({0.0f, 0.0f, degrees});
        const glm::vec2 step = along / static_cast<float>(count);
        // Each mark moves one spacing and jumps back, so the belt seems to run without end.
        Tween::moveLocal(mark, glm::vec3(start + step, 0.0f), glm::length(step) / kBeltSpeed)
            .loops(Tween::kForever);
    }
}

void slots(Handle<Object> world) {
    auto holder = Object::create("ButtonBG");
    holder->setPosition({kSlotsAt.x, kSlotsAt.y, 0.0f});
    auto controller = holder->add<ButtonBackGroundController>();
    holder->add<FactoryDeveloperKeys>();
    std::array<Handle<ClickBackGround>, 6> byCell;
    for (int id = 1; id <= FactoryScenesController::kSlots; ++id) {
        auto slot = Object::create(std::to_string(id), holder);
        const glm::vec2 at = kSlots[static_cast<size_t>(id - 1)] - kSlotsAt;
        slot->setLocalPosition({at.x, at.y, 0.0f});
        slot->add<PolygonCollider>()->setCorners(
            {{0.0f, kPadRise - 0.47f}, {0.9f, kPadRise}, {0.0f, kPadRise + 0.47f}, {-0.9f, kPadRise}});
        auto click = slot->add<ClickBackGround>();
        click->buttonBGID = id;
        byCell[static_cast<size_t>(ClickBackGround::cellOf(id))] = click;
    }
    controller->buttonBackGroundClick.assign(byCell.begin(), byCell.end());
    (void)world;
}

}  // namespace

void buildHall(Handle<Object> world) {
    auto hall = Object::create("Hall");
    sprite(hall, "Floor", "Factory/Hall/Hall", kHallCentre, "Hall", 0);
    sprite(hall, "Belts", "Factory/Hall/Belts", kHallCentre, "Belt", 0);
    auto moving = Object::create("BeltMarks", hall);
    for (const Segment& belt : kBelts) marks(moving, belt);
    sprite(hall, "Hatch", "Factory/Hall/Hatch", ProductController::kExit + glm::vec2(0.35f, -0.35f), "11", 0);
    auto fan = sprite(hall, "Fan", "Factory/Hall/Fan", {4.9f, 3.55f}, "Hall", 1);
    Tween::rotateZ(fan, -360.0f, 2.0f).loops(Tween::kForever);
    slots(world);
}

}  // namespace qm::scenes::factory
