// The farm's scenery: the well, the kennel and its dog, the house, the fish pond, the storehouse and the
// windmill with its turning blades, at the player's scenery level, and the ten ground decorations that grow
// richer with it (trees, bushes, flowers, hay, fences and the like round the cells, out to the camera's
// reach).

#include <fmt/format.h>

#include <memory>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "farm/FarmDepth.h"
#include "farm/FarmUpgradeImageScript.h"
#include "scenes/farm/FarmScenes.h"
#include "ui/UiSprite.h"

namespace qm::scenes::farm {
namespace {

// Sets up the farm's surroundings in two ways. buildScenery places the buildings and the dog at
// once and files each picture under its index in FarmUpgradeImageScript, starting from the
// first-level images. registerGroundTemplates only registers builders, one for each richness of
// the ground, and each builder lays out a longer stretch of the same prop table. Depths are
// derived from the y of each thing, so things further down the screen sort against those behind
// them.
constexpr float kBladeTurnSeconds = 6.0f;
constexpr const char* kUpgrade = "Farm/Upgrade/nag cap/";

// `prop` serves twice: as the picture's file name and as the stem of the object's name. `at` is
// relative to the ground's root.
struct Place {
    const char* prop;
    glm::vec2 at;
};

// In the order they come with the levels: the first ones stand on every farm.
constexpr Place kProps[] = {
    {"AppleTree", {250, 250}},   {"Tree", {-620, 170}},       {"AppleTree", {690, -190}},
    {"Tree", {-110, -450}},      {"Bush", {-560, 60}},        {"Flowers", {-160, -330}},
    {"Rock", {190, -450}},       {"Bush", {590, -40}},        {"Tree", {-760, -200}},
    {"Flowers", {420, 300}},     {"Hay", {560, 300}},         {"AppleTree", {-700, 330}},
    {"Bush", {-40, 260}},        {"Flowers", {-700, -40}},    {"Fence", {-620, -310}},
    {"Pumpkins", {90, -380}},    {"Sunflower", {-470, -230}}, {"Tree", {140, 410}},
    {"Rock", {-210, -440}},      {"Cart", {-40, -360}},       {"Flowers", {560, -470}},
    {"Bush", {-330, 330}},       {"Lamp", {-170, 60}},        {"Mailbox", {10, 190}},
    {"Scarecrow", {-420, -120}}, {"Flowers", {190, 180}},     {"Hay", {740, 120}},
    {"Bench", {60, -490}},       {"AppleTree", {-780, 120}},  {"Sunflower", {760, 330}},
    {"Pumpkins", {-560, -460}},  {"Fence", {430, -480}},      {"Lamp", {390, -40}},
    {"Flowers", {-260, 230}},    {"Bush", {480, 400}},        {"Rock", {-620, 440}},
    {"Tree", {-470, 400}},       {"Flowers", {680, -250}},    {"AppleTree", {760, -420}},
    {"Tree", {320, 430}},
};
// The position in this list is the rank passed to buildGround: "10" is rank 0 and "40" is rank 9.
// Reordering it changes which ground is the richer one.
constexpr const char* kSuffixes[] = {"10", "11", "12", "20", "21", "22", "30", "31", "32", "40"};
constexpr int kFirstProps = 11;
constexpr int kMoreEachGround = 3;

// Takes the first `count` props, so each rank keeps all the props of the rank below in the same
// places and adds to them.
void buildGround(Object& root, int rank) {
    // Rank 0 gives 11 props, rank 1 gives 14 and rank 4 gives 11 + 4 * 3 = 23. The minimum keeps
    // the index inside the table whatever the rank.
    const int count = std::min<int>(kFirstProps + rank * kMoreEachGround, std::size(kProps));
    for (int k = 0; k < count; ++k) {
        const Place& place = kProps[k];
        // The index makes the names unique although props repeat, as in "Tree1" and "Tree3"; the
        // picture path leaves it out, so they share one image. The depth uses the local y, so
        // moving the root would shift the pictures but not their sorting.
        sprite(root.handle(), fmt::format("{}{}", place.prop, k),
               std::string("Farm/GroundUpgrade/Props/") + place.prop, place.at, ::farm::depthAt(place.at.y));
    }
}

// `first` is the picture shown at the start, relative to kUpgrade. The depth follows from the same
// `at` as the position, so the two cannot drift apart.
Handle<UiSprite> building(Handle<Object> parent, const char* name, const std::string& first, glm::vec2 at) {
    return sprite(parent, name, kUpgrade + first, at, ::farm::depthAt(at.y));
}

void addTurning(Handle<Object> blades) {
    auto clip = std::make_shared<AnimationClip>(true);
    // One full turn in 6 s. It ends at -360 degrees, which looks the same as 0, so the repeat
    // shows no jump.
    clip->rotationZ("", {Keyframe(0.0f, 0.0f), Keyframe(kBladeTurnSeconds, -360.0f)});
    static const ControllerPtr spin = AnimatorController::single("Turn", clip);
    blades->add<Animator>(spin);
}

// Every part sits at {0, 0} and is placed by the pivot stored in its picture.
Handle<Object> buildDog(Handle<Object> parent) {
    auto dog = Object::create("Dog", parent);
    // With no position of its own to sort by, the dog takes the depth of the fixed height -450.
    // Its parts use that depth and the next three: tail, body, head, blink.
    const int depth = ::farm::depthAt(-450.0f);
    sprite(dog, "Tail", "Farm/Upgrade/dog/Tail", {0, 0}, depth);
    sprite(dog, "Body", "Farm/Upgrade/dog/Body", {0, 0}, depth + 1);
    auto head = sprite(dog, "Head", "Farm/Upgrade/dog/Head", {0, 0}, depth + 2);
    sprite(head->objectHandle(), "Blink", "Farm/Upgrade/dog/Blink", {0, 0}, depth + 3)
        ->object()
        .setActive(false);
    auto clip = std::make_shared<AnimationClip>(true);
    auto key = [](float at, float v) { return Keyframe(at, v, Interpolation::Smooth); };
    // The paths follow the hierarchy built above; "Head/Blink" hangs from the head, so the closed
    // eyes nod along with it. They show for 0.15 s from 3.0 s. The key at 4.8 s changes nothing
    // but carries the track to a whole multiple of the other cycles, 12 * 0.4 s and 2 * 2.4 s.
    clip->rotationZ("Tail", {key(0, -12), key(0.2f, 14), key(0.4f, -12)})
        .rotationZ("Head", {key(0, -3), key(1.2f, 4), key(2.4f, -3)})
        .positionY("Body", {key(0, 0), key(1.2f, 2), key(2.4f, 0)})
        .active("Head/Blink", {{0.0f, false}, {3.0f, true}, {3.15f, false}, {4.8f, false}});
    static const ControllerPtr moves = AnimatorController::single("Idle", clip);
    dog->add<Animator>(moves);
    return dog;
}

}  // namespace

// `rank` is captured by value because the builder runs after the loop variable is gone.
void registerGroundTemplates() {
    for (int rank = 0; rank < static_cast<int>(std::size(kSuffixes)); ++rank)
        Templates::add(std::string(FarmUpgradeImageScript::kGrounds) + kSuffixes[rank],
                       [rank](Object& root) { buildGround(root, rank); });
}

void buildScenery(Handle<Object> panel) {
    auto scenery = Object::create("Scenery", panel);
    auto script = scenery->add<FarmUpgradeImageScript>();
    // The index constants, not the order of these lines, tie a picture to its building; a new
    // building needs its own index.
    script->pictures[FarmUpgradeImageScript::kPond] = building(scenery, "FishPond", "ao ca/1", {-560, -90});
    script->pictures[FarmUpgradeImageScript::kKennel] =
        building(scenery, "Kennel", "chuong cho/1", {-330, -380});
    script->pictures[FarmUpgradeImageScript::kKennel2] =
        building(scenery, "Kennel2", "chuong cho/1", {-470, -400});
    script->pictures[FarmUpgradeImageScript::kWell] = building(scenery, "Well", "gieng/1", {480, -120});
    script->pictures[FarmUpgradeImageScript::kStore] = building(scenery, "Storehouse", "kho/1", {560, -330});
    script->pictures[FarmUpgradeImageScript::kHouse] = building(scenery, "House", "nha/1", {-60, 170});
    auto mill = building(scenery, "Windmill", "xay gio/1", {330, -230});
    script->pictures[FarmUpgradeImageScript::kMill] = mill;
    // The blades are a child of the mill, so they can turn while the building stands still, and
    // one depth above it they draw in front. The explicit std::string is needed because two
    // character pointers cannot be added.
    auto blades = sprite(mill->objectHandle(), "Blades", kUpgrade + std::string("xay gio/x"), {20, -28},
                         mill->depth() + 1);
    // The hub sits where the level puts it; the blades turn about it.
    blades->setPivot({0.5f, 0.5f});
    addTurning(blades->objectHandle());
    script->pictures[FarmUpgradeImageScript::kMill2] = blades;
    script->dog = buildDog(scenery);
}

}  // namespace qm::scenes::farm
