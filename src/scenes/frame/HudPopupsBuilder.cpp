// The panels of the HUD that are shown and hidden: storage, dollar exchange, pause menu and quit
// confirmation.

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "frame/PanelChangeDolarController.h"
#include "frame/PanelComfirmExitController.h"
#include "frame/PanelPauseController.h"
#include "frame/StorageController.h"
#include "scenes/common/Look.h"
#include "scenes/frame/FrameScenes.h"
#include "ui/Button.h"
#include "ui/DragScrollView.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/UiSprite.h"

namespace qm::scenes::frame {
namespace {

using look::ButtonKind;
using look::Text;

// The order in which open popups cover each other: exchange over storage, pause over both, and the
// quit question over the pause menu that contains it.
constexpr int kStorageDepth = 200;
constexpr int kExchangeDepth = 280;
constexpr int kPauseDepth = 300;
constexpr int kQuitDepth = 310;
constexpr glm::vec2 kButton{220, 80};
// A cell is 12 units larger than the 116 card, which makes the gap between neighbours.
constexpr float kCell = 128.0f;
constexpr int kPerRow = 4;

// A popup's root: hidden, with its own depth, a dark cover and a body that opens from scale 0.
Handle<Object> popup(Handle<Object> parent, const char* name, int depth, float darkness = 0.6f) {
    // Callers fetch the body as the child "Main" and put their content there. The root is still
    // active on return; each builder switches it off as its last step, after filling it. With the
    // body at scale 0, activating the root alone shows just the dark cover.
    auto root = look::node(parent, name);
    root->add<Panel>()->setDepth(depth);
    look::backdrop(root, "Black", darkness);
    auto main = look::node(root, "Main");
    main->setLocalScale(glm::vec3(0.0f));
    return root;
}

// The unselected look is the button itself, and the selected look is a child laid over it.
// Returning only that child lets the panel switch the highlight while the tab stays visible and
// tappable. The label belongs to the button, so it serves both looks.
Handle<Object> tab(Handle<Object> main, const char* name, const std::string& text, glm::vec2 at,
                   std::function<void()> action) {
    auto off = look::picture(main, name, "Common/Ui/TabOff", {200, 64}, at);
    off->object().add<BoxCollider>(glm::vec2(200, 64));
    off->object().add<Button>()->onClick.add(std::move(action));
    auto on =
        look::picture(off->objectHandle(), "On", "Common/Ui/Tab", {200, 64}, {0, 0}, look::kDepthContent + 1);
    look::label(off->objectHandle(), "Label", Text::Body, text, {180, 44}, {0, -2});
    return on->objectHandle();
}

}  // namespace

void buildStoragePanel(Handle<Object> hud) {
    auto root = popup(hud, "PanelStorage", kStorageDepth, 0.25f);
    // The body stays at the HUD's origin, so that the list's place below is in HUD space as the panel
    // expects.
    auto main = root->child("Main");
    auto self = root->add<StorageController>();
    // The 560 by 540 panel covers x -635 to -75 and y -282 to 258, the left part of the HUD. The
    // decorations are placed relative to this point; the list is not, so moving the panel means
    // moving kListAt as well.
    const glm::vec2 centre{-355, -12};
    look::panel(main, "Panel", {560, 540}, centre);
    look::ribbon(main, "Ribbon", caption("STORAGE"), 420, centre + glm::vec2(0, 262));
    auto close =
        look::button(main, "Close", ButtonKind::Close, {64, 64}, centre + glm::vec2(262, 250), {}, {});
    close->onClick.add([self] { self->Close_Click(); });
    // Receives the highlight of the tab, not its button.
    self->btnMar = tab(main, "TabMaterials", caption("MATERIALS"), centre + glm::vec2(-115, 186),
                       [self] { self->Material_Click(); });
    self->btnPro = tab(main, "TabProducts", caption("PRODUCTS"), centre + glm::vec2(115, 186),
                       [self] { self->Product_Click(); });
    auto list = look::node(main, "List", {StorageController::kListAt.x, StorageController::kListAt.y});
    auto clip = list->add<Panel>();
    // A panel of its own is needed for the clipping; its depth lifts the cards above the popup's
    // 200 while staying below the exchange popup's 280.
    clip->setDepth(kStorageDepth + 5);
    clip->setClipping(Panel::Clipping::Hard);
    // The first slot's cell is centred on the list's origin, so the window is centred 1.5 cells
    // right and one cell down. It reaches from -64 to 448 across and from 64 down to -320: four
    // columns and three rows, with half a cell around the first.
    clip->setClipRegion({kCell * 1.5f, -kCell}, {kCell * kPerRow, kCell * 3.0f});
    // Matches the clip region exactly, so the drag area and the visible window have to be changed
    // together.
    list->add<BoxCollider>(glm::vec2(kCell * kPerRow, kCell * 3.0f), glm::vec2(kCell * 1.5f, -kCell));
    list->add<ScrollView>()->setMovement(ScrollView::Movement::Vertical);
    for (int i = 0; i < StorageController::kSlots; ++i) {
        // Fills row by row, downwards: slot 5 gives column 1, row 1 and so (128, -128). Slots from
        // 12 on lie below the window and come into view by scrolling.
        const glm::vec2 at{(i % kPerRow) * kCell, -(i / kPerRow) * kCell};
        // The icon is the slot's own object, raised by 8 to leave room for the count at the bottom
        // of the card.
        auto slot = look::picture(list, "Item" + std::to_string(i), "Common/Icon/Star", {80, 80},
                                  at + glm::vec2(0, 8), look::kDepthContent + 1);
        // A child of the icon, yet given the lower depth so that it is drawn behind it. Hiding the
        // slot hides card and count too.
        look::picture(slot->objectHandle(), "Card", "Common/Ui/Card", {116, 116}, {0, 0},
                      look::kDepthContent);
        // The list's own collider lies under the popup's cover; a press on a card drags the list.
        slot->object().add<BoxCollider>(glm::vec2(116, 116));
        slot->object().add<DragScrollView>();
        auto count = look::label(slot->objectHandle(), "Count", Text::Counter, "0", {96, 36}, {4, -44});
        count->setAlign(Label::Align::Right);
        slot->object().setActive(false);
        // The index is also the place in the grid, so filling Items from 0 leaves no holes between
        // the cards.
        self->Items[i] = slot->objectHandle();
    }
    // An empty tab shows the storage crate over its words, in the middle of the room the cards would fill.
    self->emptyLine = look::label(main, "Empty", Text::Body, "", {440, 60}, centre + glm::vec2(0, -110));
    // Hung on the label, so one switch shows or hides words and picture together.
    look::picture(self->emptyLine->objectHandle(), "Picture", "Frame/Hud/Storage", {140, 142}, {0, 118},
                  look::kDepthContent);
    self->emptyLine->object().setActive(false);
    root->setActive(false);
}

void buildExchangePanel(Handle<Object> hud) {
    auto root = popup(hud, "PanelChangeDolar", kExchangeDepth);
    auto main = root->child("Main");
    // The texts are left blank here and reached through arrayLabel, whose index is the contract
    // with the controller: 0 title, 1 question, 2 ok, 3 cancel, 4 dollars, 5 diamonds. The order
    // of creation differs, so go by the index when changing the layout.
    auto self = root->add<PanelChangeDolarController>();
    look::panel(main, "Panel", {640, 420});
    self->arrayLabel[0] = look::ribbon(main, "Ribbon", "", 460, {0, 200});
    self->arrayLabel[1] = look::label(main, "Question", Text::Body, "", {540, 90}, {0, 95});
    auto offer = look::picture(main, "Offer", "Common/Ui/Row", {520, 100}, {0, -10}, look::kDepthPanel + 1);
    look::picture(offer->objectHandle(), "Diamond", "Common/Icon/Diamond", {64, 64}, {-190, 0});
    self->arrayLabel[5] =
        look::label(offer->objectHandle(), "Diamonds", Text::Heading, "", {100, 50}, {-110, 0});
    look::picture(offer->objectHandle(), "Arrow", "Common/Icon/ArrowRight", {70, 56}, {-10, 0});
    look::picture(offer->objectHandle(), "Coin", "Common/Icon/Coin", {64, 64}, {80, 0});
    self->arrayLabel[4] =
        look::label(offer->objectHandle(), "Dollars", Text::Heading, "", {130, 50}, {175, 0});
    auto ok = look::button(main, "Ok", ButtonKind::Go, kButton, {130, -140}, "", "Label");
    auto cancel = look::button(main, "Cancel", ButtonKind::Back, kButton, {-130, -140}, "", "Label");
    // The buttons were made with "Label" as the name of their text child, which is what this
    // lookup relies on.
    self->arrayLabel[2] = ok->object().child("Label")->get<Label>();
    self->arrayLabel[3] = cancel->object().child("Label")->get<Label>();
    ok->onClick.add([self] { self->OKButton_Click(); });
    cancel->onClick.add([self] { self->CancelButton_Click(); });
    root->setActive(false);
}

namespace {

// Parented to the pause popup's root and not to its "Main", so the scaling of that body does not
// affect it, while hiding the pause popup hides it as well.
void buildQuit(Handle<Object> pause) {
    auto root = popup(pause, "PanelComfirmExit", kQuitDepth);
    auto main = root->child("Main");
    auto self = root->add<PanelComfirmExitController>();
    look::panel(main, "Panel", {620, 380});
    self->arrayLabel[0] = look::ribbon(main, "Ribbon", "", 460, {0, 180});
    self->arrayLabel[1] = look::label(main, "Question", Text::Body, "", {520, 130}, {0, 40});
    auto cancel = look::button(main, "Cancel", ButtonKind::Back, kButton, {-130, -120}, "", "Label");
    auto ok = look::button(main, "Ok", ButtonKind::Go, kButton, {130, -120}, "", "Label");
    // Here 2 is cancel and 3 is ok, the reverse of the exchange panel.
    self->arrayLabel[2] = cancel->object().child("Label")->get<Label>();
    self->arrayLabel[3] = ok->object().child("Label")->get<Label>();
    ok->onClick.add([self] { self->BtnOK_Click(); });
    cancel->onClick.add([self] { self->BtnCancel_Click(); });
    root->setActive(false);
}

}  // namespace

void buildPausePanel(Handle<Object> hud) {
    auto root = popup(hud, "PanelPause", kPauseDepth);
    auto main = root->child("Main");
    auto self = root->add<PanelPauseController>();
    look::panel(main, "Panel", {800, 480});
    // Captions are read while the panel is built, in the language set at that moment.
    look::ribbon(main, "Ribbon", caption("PAUSE"), 440, {0, 232});
    auto left = look::node(main, "PanelLeft", {-180, 0});
    self->label = look::label(left, "Label", Text::Heading, "", {320, 46}, {0, 140});
    // Both posters are built on the same spot and both are active at first; the controller gets
    // them as a pair by index. A tap on either calls the same handler.
    for (int i = 0; i < 2; ++i) {
        auto poster =
            look::picture(left, "Poster" + std::to_string(i),
                          i == 0 ? "Frame/Pause/PosterFarm" : "Frame/Pause/PosterTown", {300, 190}, {0, 0});
        poster->object().add<BoxCollider>(glm::vec2(300, 190));
        poster->object().add<Button>()->onClick.add([self] { self->QC_Click(); });
        self->textureFuture[i] = poster->objectHandle();
    }
    look::label(left, "More", Text::Small, caption("MOREGAMES"), {300, 40}, {0, -125});
    auto resume = look::button(main, "Resume", ButtonKind::Go, kButton, {200, 130}, caption("RESUME"));
    auto replay = look::button(main, "Replay", ButtonKind::Back, kButton, {200, 35}, caption("REPLAY"));
    auto quit = look::button(main, "Quit", ButtonKind::Back, kButton, {200, -60}, caption("QUIT"));
    resume->onClick.add([self] { self->Play_Click(); });
    replay->onClick.add([self] { self->RePlay_Click(); });
    quit->onClick.add([self] { self->Menu_Click(); });
    auto sound = look::iconButton(main, "Sound", "Common/Icon/Sound", {110, -160}, 76.0f);
    auto music = look::iconButton(main, "Music", "Common/Icon/Music", {200, -160}, 76.0f);
    auto help = look::iconButton(main, "Help", "Common/Icon/Help", {290, -160}, 76.0f);
    sound->onClick.add([self] { self->Sound_Click(); });
    music->onClick.add([self] { self->Music_Click(); });
    help->onClick.add([self] { self->Help_Click(); });
    // These point at the icon inside each button, so that swapping a picture leaves the button's
    // own background as it is.
    self->btn_Sound = sound->object().child("Icon")->get<UiSprite>();
    self->btn_Mussic = music->object().child("Icon")->get<UiSprite>();
    // The order matters to whoever indexes it: 0 and 1 are sound on and off, 2 and 3 music on and
    // off.
    self->texture = {Runtime::sprite("Common/Icon/Sound"), Runtime::sprite("Frame/Hud/SoundOff"),
                     Runtime::sprite("Common/Icon/Music"), Runtime::sprite("Frame/Hud/MusicOff")};
    buildQuit(root);
    // The lookup needs the child that buildQuit() has just made, so the two lines cannot be
    // swapped.
    self->PanelComfirmExitMenu = root->child("PanelComfirmExit");
    root->setActive(false);
}

}  // namespace qm::scenes::frame
