// The factory's small effects: the conveyor product, the repair, the broken icon, the falling coins and
// materials, the machine card and the material frames.

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "factory/ButtonInPopupController.h"
#include "factory/CoinsFallController.h"
#include "factory/FontTextMaterialFall.h"
#include "factory/MachineController.h"
#include "factory/MaterialFrameController.h"
#include "factory/ProductController.h"
#include "factory/RePairController.h"
#include "factory/ViewInforMachineControler.h"
#include "scenes/factory/FactoryScenes.h"

namespace qm::scenes::factory {
namespace {

constexpr float kProductScale = 0.5f;
constexpr int kCardIcons = 5;
constexpr glm::vec2 kCardSize{3.0f, 2.5f};
constexpr float kCardIconScale = 0.55f;

// The shadow is the smoke sprite tinted dark green at 22% opacity. Only "Picture" is animated, so
// the product bobs while its shadow stays put.
void buildProduct(Object& root) {
    sprite(root.handle(), "Shadow", "Factory/Machine/Smoke", {0.0f, -0.12f}, "Default", 0)
        ->get<SpriteRenderer>()
        ->setColor({0.18f, 0.23f, 0.07f, 0.22f});
    auto picture =
        sprite(root.handle(), "Picture", "Factory/Button/Images/Product/00", {0.0f, 0.12f}, "Default", 1);
    picture->setLocalScale({kProductScale, kProductScale, 1.0f});
    auto bob = std::make_shared<AnimationClip>(true);
    // Rises by 0.03 and returns in 0.4 s. The first and last keys equal the height the picture is
    // built at, so nothing jumps at either end; a change to that height has to be made here too.
    bob->positionY("Picture", {Keyframe(0.0f, 0.12f), Keyframe(0.2f, 0.15f), Keyframe(0.4f, 0.12f)});
    // Set up once, with the first call's clip, and shared by later products, so it must not depend
    // on the root at hand. The other static controllers here follow the same rule.
    static const ControllerPtr states = AnimatorController::single("Ride", bob);
    root.add<Animator>(states);
    root.add<ProductController>();
}

void buildRepair(Object& root) {
    auto self = root.handle();
    auto wrench = sprite(self, "Wrench", "Factory/Machine/Wrench", {0.0f, 0.0f}, "Default", 3);
    sprite(self, "Spark", "Factory/Machine/Spark", {0.3f, -0.2f}, "Default", 4);
    auto work = std::make_shared<AnimationClip>(true);
    // The wrench swings from -35 to 25 degrees and back in 0.5 s. The spark is largest at 0.2 s,
    // just before the wrench turns at 0.25 s.
    work->rotationZ("Wrench", {Keyframe(0.0f, -35.0f), Keyframe(0.25f, 25.0f), Keyframe(0.5f, -35.0f)})
        .scale("Spark", {Keyframe(0.0f, 0.2f), Keyframe(0.2f, 1.2f), Keyframe(0.5f, 0.2f)});
    static const ControllerPtr states = AnimatorController::single("Work", work);
    root.add<Animator>(states);
    root.add<RePairController>();
    (void)wrench;
}

// Has an animator but no controller script, so nothing built here reacts to it or ends it.
void buildIconFail(Object& root) {
    auto icon = sprite(root.handle(), "Icon", "Factory/Machine/IconFail", {0.0f, 0.0f}, "Default", 1);
    auto pulse = std::make_shared<AnimationClip>(true);
    pulse->scale("Icon", {Keyframe(0.0f, 1.0f, Interpolation::Smooth),
                          Keyframe(0.4f, 1.18f, Interpolation::Smooth), Keyframe(0.8f, 1.0f)});
    static const ControllerPtr states = AnimatorController::single("Pulse", pulse);
    root.add<Animator>(states);
    (void)icon;
}

// `rise` is the height change and may be negative: the coins use 0.8 and go up, the materials use
// -0.9 and go down. The clip moves "Body", which each caller must create, and so leaves the root's
// own position to whoever places the effect.
ControllerPtr fallStates(float rise) {
    auto fall = std::make_shared<AnimationClip>();
    // The movement ends at 1.2 s and the clip at 1.4 s, so the body rests for 0.2 s.
    fall->positionY("Body", {Keyframe(0.0f, 0.0f), Keyframe(1.2f, rise, Interpolation::Smooth)})
        .scale("Body", {Keyframe(0.0f, 0.4f), Keyframe(0.2f, 1.0f)})
        .endEvent("Destroy")
        .setLength(1.4f);
    return AnimatorController::single("Fall", fall);
}

void buildCoins(Object& root) {
    auto self = root.handle();
    auto body = Object::create("Body", self);
    // Steps the coins up to the right, from (-0.5, 1.6) over (-0.36, 1.7) to (-0.22, 1.8), with
    // the label beyond the last one.
    for (int i = 0; i < 3; ++i)
        sprite(body, "Coin" + std::to_string(i), "Factory/Machine/Coin", {-0.5f + 0.14f * i, 1.6f + 0.1f * i},
               "ButtonBG2", 0);
    bitmapLabel(body, "Label", "New3", {-0.1f, 1.7f}, 0.6f);
    auto coins = root.add<CoinsFallController>();
    static const ControllerPtr states = fallStates(0.8f);
    // The name has to equal the end event set in `fallStates`. The handle is tested because the
    // component may be gone when the event arrives.
    root.add<Animator>(states)->on("Destroy", [coins] {
        if (coins) coins->Destroy();
    });
}

// Both lists are filled in step, so entry j of the icons and entry j of the counts belong to the
// same material.
void buildMaterialFall(Object& root, int kinds) {
    auto self = Object::create("Body", root.handle());
    auto fall = root.add<FontTextMaterialFall>();
    for (int j = 0; j < kinds; ++j) {
        // One kind sits in the middle; two sit at -0.55 and 0.55. The formula is centred for these
        // two counts only: a third kind would land at 1.65.
        const float x = kinds == 1 ? 0.0f : -0.55f + 1.1f * j;
        auto icon = sprite(self, "Icon" + std::to_string(j), "Factory/Button/Images/Material/1.wheat",
                           {x - 0.25f, 1.9f}, "ButtonBG2", 0);
        icon->setLocalScale({0.5f, 0.5f, 1.0f});
        fall->MaterialIcon.push_back(icon);
        fall->labelCountMaterial.push_back(
            bitmapLabel(self, "Count" + std::to_string(j), "New3", {x + 0.05f, 1.85f}, 0.7f));
    }
    // One controller serves both counts of kinds, as the clip touches only "Body".
    static const ControllerPtr states = fallStates(-0.9f);
    root.add<Animator>(states)->on("Destroy", [fall] {
        if (fall) fall->Destroy();
    });
}

void buildCard(Object& root) {
    auto self = root.handle();
    auto card = root.add<ViewInforMachineControler>();
    sprite(self, "Paper", "Factory/Machine/Card", {0.0f, 0.0f}, "12", 0)
        ->get<SpriteRenderer>()
        ->setSlicedSize(kCardSize);
    card->lbnameMachine = bitmapLabel(self, "Name", "New1", {0.0f, 0.88f}, 0.5f);
    card->lblevelMachine = bitmapLabel(self, "Level", "New2", {0.0f, 0.42f}, 0.85f);
    // Two places in the upper row, then three in the lower. The index is also the position in
    // `arrayProduct`, and the list has to grow together with `kCardIcons`.
    const glm::vec2 places[kCardIcons] = {
        {-0.45f, 0.0f}, {0.45f, 0.0f}, {-0.8f, -0.62f}, {0.0f, -0.62f}, {0.8f, -0.62f}};
    for (int i = 0; i < kCardIcons; ++i) {
        auto icon = sprite(self, "Product" + std::to_string(i), "Factory/Button/Images/Product/00", places[i],
                           "12", 1);
        icon->setLocalScale({kCardIconScale, kCardIconScale, 1.0f});
        // Icons start hidden, so an unused place on the card stays empty.
        icon->setActive(false);
        card->arrayProduct.push_back(icon);
    }
}

void buildFrame(Object& root, int kinds) {
    auto self = root.handle();
    auto frame = root.add<MaterialFrameController>();
    // In px at 100 to the unit, so the frame is 1.25 or 1.8 units high. The difference of 0.55 is
    // exactly the row step used below.
    const float height = kinds == 1 ? 125.0f : 180.0f;
    const float top = 1.5f;
    // Half the height in units is height / 200. Placing the centre that far below `top` pins the
    // upper edge at 1.5: the centre is at 0.875 for one kind and 0.6 for two, and the frame grows
    // downwards.
    sprite(self, "Paper", "Factory/Material/Frame", {0.0f, top - height / 200.0f}, "ButtonBG2", 0)
        ->get<SpriteRenderer>()
        ->setSlicedSize(glm::vec2(2.3f, height / 100.0f));
    // The order in this list matters: the name is entry 0, then each material j adds its need at 1
    // + 2j and its stock at 2 + 2j. Two kinds make five entries.
    frame->laBelMaterial.push_back(bitmapLabel(self, "Name", "New1", {0.0f, top - 0.42f}, 0.45f));
    for (int j = 0; j < kinds; ++j) {
        // The rows lie at 0.6 and 0.05, inside lower edges of 0.25 for one kind and -0.3 for two.
        const float y = top - 0.9f - 0.55f * j;
        auto icon = sprite(self, "Icon" + std::to_string(j), "Factory/Button/Images/Material/1.wheat",
                           {-0.6f, y}, "ButtonBG2", 1);
        icon->setLocalScale({0.5f, 0.5f, 1.0f});
        frame->MaterialIcon.push_back(icon);
        frame->laBelMaterial.push_back(
            bitmapLabel(self, "Need" + std::to_string(j), "New3", {-0.25f, y - 0.08f}, 0.8f));
        frame->laBelMaterial.push_back(
            bitmapLabel(self, "Stock" + std::to_string(j), "New3", {0.12f, y - 0.08f}, 0.8f));
    }
}

}  // namespace

// Makes no objects itself; it ties each name to a builder that fills in the root it is handed.
void registerEffectTemplates() {
    Templates::add(MachineController::kProductTemplate, buildProduct);
    Templates::add(MachineController::kRepairTemplate, buildRepair);
    Templates::add(MachineController::kIconFailTemplate, buildIconFail);
    Templates::add(ButtonInPopupController::kCoinsTemplate, buildCoins);
    Templates::add(ButtonInPopupController::kCardTemplate, buildCard);
    // The count becomes part of the name, so a user of these two templates has to append "1" or
    // "2". `kinds` is captured by value, because the stored builder outlives the loop variable.
    for (int kinds = 1; kinds <= 2; ++kinds) {
        Templates::add(ButtonInPopupController::kFallTemplate + std::to_string(kinds),
                       [kinds](Object& root) { buildMaterialFall(root, kinds); });
        Templates::add(ButtonInPopupController::kFrameTemplate + std::to_string(kinds),
                       [kinds](Object& root) { buildFrame(root, kinds); });
    }
}

}  // namespace qm::scenes::factory
