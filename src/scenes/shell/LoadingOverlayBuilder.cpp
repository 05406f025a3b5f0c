/*
 * Builds the overlay that covers the screen during loading, made of a start-up cover with a
 * progress bar and a plain dark cover. Both are created under one panel and rest at scale 0, and
 * the LoadingScene component is added to their parent last, when the whole tree is in place.
 */
#include "scenes/shell/LoadingOverlayBuilder.h"

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "scenes/common/Look.h"
#include "shell/LoadingScene.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"

namespace qm::scenes::shell {
namespace {

constexpr int kOverlayDepth = 900;  // over every dialog
constexpr glm::vec2 kScreen{1280.0f, 720.0f};
constexpr glm::vec2 kBarSize{560.0f, 44.0f};
constexpr glm::vec2 kBarAt{0.0f, -250.0f};

// The start-up cover: its own picture, and the progress bar with the percentage.
Handle<Object> buildCover(Handle<Object> overlay) {
    auto main =
        look::picture(overlay, "Main", "Menu/Cover", kScreen, {0, 0}, look::kDepthBackdrop)->objectHandle();
    // The collider is as large as the screen, so the cover takes presses wherever they land while
    // it is shown.
    main->add<BoxCollider>(kScreen);
    auto bar =
        look::picture(main, "ProgressBar", "Common/Ui/ProgressFrame", kBarSize, kBarAt, look::kDepthContent);
    // The fill is 12 smaller than the frame each way, 548 by 32, which leaves a rim of 6 on every
    // side; one depth higher, it draws over the frame.
    auto fill = look::picture(bar->objectHandle(), "Fill", "Common/Ui/ProgressFill",
                              kBarSize - glm::vec2(12.0f), {0, 0}, look::kDepthContent + 1);
    // A filled sprite can be drawn in part, which is how the bar shows its progress.
    fill->setType(UiSprite::Type::Filled);
    auto progress = bar->object().add<ProgressBar>();
    progress->setForeground(fill);
    look::label(bar->objectHandle(), "Label", look::Text::Caption, "0%", {200.0f, 40.0f}, {0, 48});
    return main;
}

}  // namespace

Handle<Object> buildLoadingOverlay(Handle<Object> parent) {
    auto overlay = Object::create("LoadingScene", parent);
    overlay->add<Panel>()->setDepth(kOverlayDepth);

    auto main = buildCover(overlay);
    // Scale 0 hides the cover without deactivating it.
    main->setLocalScale(glm::vec3(0.0f));

    auto black = look::backdrop(overlay, "Black", 1.0f);
    black->setLocalScale(glm::vec3(0.0f));

    overlay->add<LoadingScene>();
    return overlay;
}

}  // namespace qm::scenes::shell
