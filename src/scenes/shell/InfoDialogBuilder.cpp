/*
 * Builds the information dialog: a farmer and a cow at the sides, a framed panel with a ribbon,
 * the credits once per language, and a close button wired to DialogInfo. Everything starts hidden,
 * the side figures and "Main" being inactive as well as displaced or scaled to 0. Two nodes are
 * named "Panel", one under the root holding the side figures and one under "Main" holding the
 * frame, so a search by name must start from the right parent.
 */
#include "engine/Object.h"
#include "scenes/common/Look.h"
#include "scenes/shell/ShellDialogs.h"
#include "shell/DialogInfo.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/TweenPosition.h"
#include "ui/UiSprite.h"

namespace qm::scenes::shell {
namespace {

using look::ButtonKind;
using look::Text;

constexpr glm::vec2 kInfoSize{660.0f, 520.0f};
constexpr glm::vec2 kFarmerSize{240.0f, 340.0f};
constexpr glm::vec2 kCowSize{280.0f, 230.0f};
// The panel ends at x = 330. The farmer spans 370 to 610 from the centre and the cow 350 to 630,
// so neither touches it.
constexpr float kSideX = 490.0f;
constexpr float kCreditsDrop = 40.0f;  // the credits rise by this much as the dialog opens
constexpr float kCreditsSeconds = 0.5f;
constexpr float kCreditsDelay = 0.1f;

// The credits in one language; the dialog fills the labels, each named after its text key.
void credits(Handle<Object> main, const char* variant) {
    auto words = look::node(main, variant);
    // The texts hang on this inner node so that the slide moves them together and leaves the
    // language node in place.
    auto texture = look::node(words, "Texture");
    look::label(texture, "Info_Made", Text::Heading, "", {560, 50}, {0, 150});
    auto goods = look::node(texture, "Goods", {0, 88});
    const char* icons[] = {"Common/Icon/Heart", "Common/Icon/Star", "Common/Icon/Coin",
                           "Common/Icon/Diamond"};
    // Four icons centred on x = 0: (i - 1.5) * 74 gives -111, -37, 37 and 111.
    for (int i = 0; i < 4; ++i)
        look::picture(goods, "Good" + std::to_string(i + 1), icons[i], glm::vec2(56),
                      {(i - 1.5f) * 74.0f, 0});
    auto list = look::label(texture, "Info_Credits", Text::Small, "", {580, 170}, {0, -32});
    list->setLineSpacing(4.0f);
    look::label(texture, "Info_Thanks", Text::Heading, "", {560, 50}, {0, -158});
    auto slide = texture->add<TweenPosition>();
    // Both ends are local to the language node: the texts rise from y = -40 to 0, and OutBack
    // carries them slightly past 0 before they settle.
    slide->from = glm::vec3(0.0f, -kCreditsDrop, 0.0f);
    slide->to = glm::vec3(0.0f);
    slide->duration = kCreditsSeconds;
    slide->delay = kCreditsDelay;
    slide->ease = Ease::OutBack;
}

}  // namespace

void buildDialogInfo(Object& root) {
    root.add<Panel>()->setDepth(kInfoDepth);
    auto self = root.add<DialogInfo>();
    look::backdrop(root.handle(), "BgBlack")->setActive(false);
    auto sides = look::node(root.handle(), "Panel");
    look::picture(sides, "Left", "Info/Farmer", kFarmerSize, {-kSideX, DialogInfo::kLeftHiddenY});
    look::picture(sides, "Right", "Info/Cow", kCowSize, {kSideX, DialogInfo::kRightHiddenY});
    sides->setActive(false);
    auto main = look::node(root.handle(), "Main");
    auto panel = look::panel(main, "Panel", kInfoSize)->objectHandle();
    look::ribbon(panel, "Logo", "", 420.0f, {0, kInfoSize.y / 2 - 6});
    // The credits are siblings of the frame, not its children, so they depend on "Main" alone for
    // scale and visibility.
    credits(main, "En");
    credits(main, "Vi");
    auto close = look::button(main, "Close", ButtonKind::Close, {72, 76},
                              {kInfoSize.x / 2 - 26, kInfoSize.y / 2 - 26}, {}, {});
    close->onClick.add([self] { self->HideDialog(); });
    main->setLocalScale(glm::vec3(0.0f));
    main->setActive(false);
}

}  // namespace qm::scenes::shell
