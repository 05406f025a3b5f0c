/*
 * Builds the online dialogs as object trees under a holder and wires most of their buttons to the
 * dialog components. Each builder makes a root panel through dialogRoot, adds named parts, then
 * adds the component, whose handle the click handlers capture. The picker and the inbox share one
 * kind of list window, whose grids start empty, and placeOnlineDialogs registers the row templates
 * before it builds anything. The dialogs start closed, but not all in the same way: some are
 * scaled to nothing and others have a part switched off.
 */
#include "scenes/online/OnlineDialogs.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "missions/MissionControl.h"
#include "online/DialogEventFriend.h"
#include "online/DialogLoadingFB.h"
#include "online/DialogLogin.h"
#include "online/DialogMessage.h"
#include "online/DialogRefill.h"
#include "online/DialogSelectFriend.h"
#include "scenes/common/Look.h"
#include "scenes/online/OnlineLook.h"
#include "ui/Button.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/ScrollView.h"
#include "ui/Toggle.h"
#include "ui/UiSprite.h"

namespace qm::scenes::online {

using look::ButtonKind;
using look::Text;

namespace {

constexpr glm::vec2 kButton{220.0f, 80.0f};
constexpr glm::vec2 kClose{72.0f, 72.0f};
constexpr float kSpinnerSeconds = 1.0f;

// All the dialogs get the same panel depth, so nothing here puts one over another should two be
// open at once.
Handle<Object> dialogRoot(Handle<Object> holder, const char* name) {
    auto root = Object::create(name, holder);
    root->setLayer(Camera::kUiLayer);
    root->add<Panel>()->setDepth(kOnlineDepth);
    return root;
}

void closeButton(Handle<Object> body, glm::vec2 at, std::function<void()> action) {
    look::button(body, "Close", ButtonKind::Close, kClose, at, {}, {})->onClick.add(std::move(action));
}

// What an empty list shows in its middle: a picture of what would be listed over the words that say so.
// The picture hangs under the words' label, so that it shows and hides with them.
void emptyState(Handle<Object> body, const char* name, const char* picture, glm::vec2 size) {
    constexpr float kWordsY = -10.0f;
    constexpr float kGap = 14.0f;
    auto words = look::label(body, name, Text::Heading, "", {520, 60}, {0, kWordsY});
    // The position counts from the words' centre: 30 is half their height, then comes the gap,
    // then half the picture. A picture 120 high sits at 30 + 14 + 60 = 104, with its lower edge 14
    // above the words.
    look::picture(words->objectHandle(), "Picture", picture, size, {0, 30 + kGap + size.y / 2},
                  look::kDepthContent);
}

void buildLogin(Handle<Object> holder) {
    auto root = dialogRoot(holder, "DialogLogin");
    look::panel(root, "Bg", {640, 400});
    logo(root, 440, 190);
    look::label(root, "Content", Text::Body, "", {540, 150}, {0, 40});
    look::button(root, "Login", ButtonKind::Go, kButton, {130, -120});
    look::button(root, "Nothank", ButtonKind::Back, kButton, {-130, -120});
    auto self = root->add<DialogLogin>();
    // There is no social login: both buttons close the prompt, through the map when the map opened it, so
    // that its backdrop goes too; the map's "Log in" also synchronises the friends' progress.
    for (const char* name : {"Login", "Nothank"}) {
        const bool connect = std::string(name) == "Login";
        root->child(name)->get<Button>()->onClick.add([self, connect] {
            // The handler holds a handle, not a pointer, and does nothing once the dialog is gone.
            if (!self) return;
            // Looked up at the click, so one builder serves both places: a prompt with no
            // MissionControl above it simply hides itself.
            auto map = self->object().getInParent<MissionControl>();
            if (!map)
                self->HideDialog();
            else if (connect)
                map->ConnectButton();
            else
                map->HideLoginDialog();
        });
    }
    // The root itself is scaled to nothing, so the prompt is closed but still active and can be
    // found by name.
    root->setLocalScale(glm::vec3(0.0f));
}

void buildLoading(Handle<Object> holder) {
    auto root = dialogRoot(holder, DialogLoadingFB::kName);
    auto back = look::backdrop(root, "BackGround", 0.5f);
    auto spinner = look::picture(back, "Spinner", "Common/Icon/Spinner", {96, 96}, {0, 0}, look::kDepthText);
    // One full turn a second, in unscaled time, so that the spinner keeps moving while the game's
    // time stands still.
    Tween::rotateZ(spinner->objectHandle(), -360.0f, kSpinnerSeconds).loops(Tween::kForever).unscaled();
    // Only the backdrop is switched off. The spinner is its child and goes with it, while the root
    // that carries the component stays active.
    back->setActive(false);
    root->add<DialogLoadingFB>();
}

void buildRefill(Handle<Object> holder) {
    auto root = dialogRoot(holder, "DialogRefill");
    auto black = look::backdrop(root, "BgBlack");
    black->setActive(false);
    auto main = look::panel(root, "Main", {620, 420})->objectHandle();
    // These two nodes carry no picture; they exist for the path by which the title is looked up.
    auto bg = look::node(look::node(main, "Bg1"), "Texture");
    // The dialog names its title "Bg1/Texture/Title": the ribbon's label moves up beside the ribbon.
    auto title = look::ribbon(bg, "Ribbon", "", 420, {0, 200});
    title->object().setParent(bg, true);
    look::picture(main, "Heart", "Common/Icon/Heart", {110, 100}, {0, 80});
    look::label(main, "Full", Text::Heading, "5", {80, 50}, {0, 80});
    look::label(main, "Content", Text::Body, "", {540, 70}, {0, -10});
    auto refill = look::button(main, "Refill", ButtonKind::Go, kButton, {130, -120});
    // The caption makes room for the price. Its box now runs from -92 to 48, the diamond begins at
    // 50, and the price ends at 109, just inside the button's edge at 110.
    if (auto caption = refill->object().child("Label")) {
        caption->setLocalPosition({-22, 3, 0});
        caption->get<Label>()->setSize({140, 50});
    }
    look::picture(refill->objectHandle(), "Diamond", "Common/Icon/Diamond", {36, 36}, {68, 2},
                  look::kDepthText + 1);
    // Taken from the dialog's constant, so a new price changes the label as well.
    look::label(refill->objectHandle(), "Price", Text::Caption, std::to_string(DialogRefill::kPrice),
                {30, 40}, {94, 3});
    look::button(main, "AskFriend", ButtonKind::Back, kButton, {-130, -120});
    // Added once the title, the texts and both buttons are in place.
    auto self = root->add<DialogRefill>();
    main->child("Refill")->get<Button>()->onClick.add([self] { self->ButtonRefill(); });
    main->child("AskFriend")->get<Button>()->onClick.add([self] { self->ButtonAskFriends(); });
    closeButton(main, {285, 185}, [self] { self->HideDialog(); });
    // The panel shrinks to nothing while the root keeps its scale; the backdrop was switched off
    // above. Opening the dialog has to deal with both.
    main->setLocalScale(glm::vec3(0.0f));
}

constexpr float kMilestoneTop = 140.0f;
constexpr float kMilestoneStep = 80.0f;

float milestoneY(int k) {
    // Milestones count from 1: the first is at 140, the second at 60, the third at -20. The lines
    // are 64 high, so 16 units stay free between them.
    return kMilestoneTop - (k - 1) * kMilestoneStep;
}

// A milestone still ahead: its slot, dimmed, with the reward and a lock where the claim button comes.
void milestoneSlot(Handle<Object> slots, int k) {
    // Under the milestone's row, which covers it once the milestone is reached.
    constexpr int kSlotDepth = look::kDepthPanel + 2;
    // Size and position match those of milestoneRow, or the row would not cover the slot
    // completely. Change them in both places.
    auto slot = look::picture(slots, "Slot" + std::to_string(k), "Common/Ui/Card", {600, 64},
                              {0, milestoneY(k)}, kSlotDepth);
    slot->setColor({0.86f, 0.82f, 0.74f, 1.0f});
    auto line = slot->objectHandle();
    look::picture(line, "Diamond", "Common/Icon/Diamond", {40, 40}, {-260, 0}, kSlotDepth + 1)
        ->setColor({0.7f, 0.7f, 0.7f, 1.0f});
    // The reward table counts from 0 and the milestones from 1, hence k - 1. The depth is set by
    // hand because the label has to stay under the row as well.
    look::label(line, "Reward", Text::Body, std::to_string(DialogEventFriend::kRewards[k - 1]), {70, 40},
                {-200, 0})
        ->setDepth(kSlotDepth + 1);
    look::picture(line, "Lock", "Common/Icon/Lock", {44, 44}, {210, 0}, kSlotDepth + 1);
}

void milestoneRow(Handle<Object> main, DialogEventFriend* self, int k) {
    auto row =
        look::picture(main, "Button" + std::to_string(k), "Common/Ui/Card", {600, 64}, {0, milestoneY(k)});
    auto line = row->objectHandle();
    look::picture(line, "Diamond", "Common/Icon/Diamond", {40, 40}, {-260, 0}, look::kDepthContent + 1);
    look::label(line, "Reward", Text::Body, std::to_string(DialogEventFriend::kRewards[k - 1]), {70, 40},
                {-200, 0});
    auto get = look::button(line, "Get", ButtonKind::Go, {150, 56}, {210, 0}, "Get");
    // The handler outlives this call, so it keeps a handle made from the pointer and checks it at
    // the click.
    const auto handle = self->handleAs<DialogEventFriend>();
    get->onClick.add([handle, k] {
        if (handle) handle->ButtonBuy(k);
    });
    // The check mark takes the same place as the "Get" button and starts hidden, so the two are
    // alternatives.
    auto done = look::picture(line, "Complete", "Common/Icon/Check", {48, 48}, {210, 0}, look::kDepthText);
    done->object().setActive(false);
    // The whole row starts off, which leaves the dimmed slot below it in view.
    line->setActive(false);
}

// The milestone lines in both languages; the dialog shows the one of the player's language.
void milestoneTexts(Handle<Object> main, const char* language) {
    const bool vietnamese = std::string(language) == "Vi";
    auto texts = look::node(main, language);
    look::label(
        texts, "Intro", Text::Body,
        vietnamese ? "Mời bạn bè cùng chơi để nhận kim cương!" : "Invite friends to play and win diamonds!",
        {600, 44}, {0, 210});
    for (int k = 1; k <= DialogEventFriend::kMilestones; ++k) {
        // The text names the first count above the threshold: a threshold of 4 would read "5
        // friends". Keep the + 1 in step with how the dialog compares the count.
        const int friends = DialogEventFriend::kThresholds[k - 1] + 1;
        const std::string line = std::to_string(friends) + (vietnamese ? " bạn bè" : " friends");
        // Placed by milestoneY like the slots and rows, but as a child of the language's node, so
        // that one switch changes all the lines.
        look::label(texts, "Text" + std::to_string(k), Text::Body, line, {260, 40}, {-20, milestoneY(k)});
    }
}

void buildEventFriend(Handle<Object> holder) {
    auto root = dialogRoot(holder, "DialogEventFriend");
    auto black = look::backdrop(root, "BgBlack");
    black->setActive(false);
    auto main = look::panel(root, "Main", {720, 580})->objectHandle();
    logo(main, 460, 280);
    // Needed before the rows, whose "Get" buttons call it.
    auto self = root->add<DialogEventFriend>();
    auto slots = look::node(main, "Slots");
    for (int k = 1; k <= DialogEventFriend::kMilestones; ++k) milestoneSlot(slots, k);
    for (int k = 1; k <= DialogEventFriend::kMilestones; ++k) milestoneRow(main, self.get(), k);
    // Both sets are built on the same places and neither is switched off here; the choice is left
    // to the dialog.
    for (const char* language : {"En", "Vi"}) milestoneTexts(main, language);
    closeButton(main, {330, 260}, [self] { self->HideDialog(); });
    // This dialog closes by switching its panel off, not by scaling it, so the panel keeps its
    // full size.
    main->setActive(false);
}

// Makes only the picture and a collider of the same size; the caller adds the Button that reacts
// to clicks.
Handle<Object> tabButton(Handle<Object> body, const char* name, const char* sprite, glm::vec2 at) {
    auto tab = look::picture(body, name, sprite, {200, 64}, at);
    tab->object().add<BoxCollider>(glm::vec2(200.0f, 64.0f));
    return tab->objectHandle();
}

void buildSelectFriend(Handle<Object> holder) {
    auto root = dialogRoot(holder, "DialogSelectFriend");
    look::panel(root, "Bg", {700, 600});
    auto fore = look::node(root, "ForeGround");
    logo(fore, 460, 290);
    look::label(fore, "Title", Text::Body, "", {600, 44}, {0, 215});
    auto all = look::node(root, "SelectAll", {-165, -215});
    look::label(all, "Label", Text::Body, "", {200, 44}, {40, 0})->setAlign(Label::Align::Left);
    auto box = look::picture(all, "CheckboxSelectAll", "Common/Ui/ButtonTile", {60, 60}, {-110, 0});
    // The collider is 4 units larger than the 60-unit box, which makes it a little easier to hit.
    box->object().add<BoxCollider>(glm::vec2(64.0f));
    auto mark = look::picture(box->objectHandle(), "Checkmark", "Common/Icon/Check", {44, 44}, {0, 2},
                              look::kDepthContent + 2);
    auto toggle = box->object().add<Toggle>();
    // The toggle shows its state through this mark, so the mark has to be made first.
    toggle->setCheckmark(mark);
    listWindow(root, {0, 20});
    emptyState(root, "StateFriends", "Briefing/Friends", {200, 120});
    // The three buttons share one place, so only one of them can sensibly show at a time. They get
    // no handler here.
    for (const char* send : {"SendInvite", "SendLife", "SendAskLife"})
        look::button(root, send, ButtonKind::Go, kButton, {170, -215});
    // Made last: the picker finds its parts as it wakes.
    auto self = root->add<DialogSelectFriend>();
    // Connected only now because the toggle is built before the picker that it calls.
    toggle->onChange.add([self] { self->SelectAllButton(); });
    closeButton(root, {320, 270}, [self] { self->CloseButton(); });
    root->setLocalScale(glm::vec3(0.0f));
}

void buildMessage(Handle<Object> holder) {
    auto root = dialogRoot(holder, "DialogMessage");
    look::panel(root, "Bg", {700, 600});
    logo(root, 460, 290);
    // Added before the tabs, since their handlers capture it.
    auto self = root->add<DialogMessage>();
    // Each tab is a pair of pictures on the same spot, one for the selected look and one for the
    // other. Both are built active here.
    for (auto [name, sprite, x] : {std::tuple{"TabReceiveOn", "Common/Ui/ButtonGo", -110.0f},
                                   std::tuple{"TabReceiveOff", "Common/Ui/ButtonTile", -110.0f},
                                   std::tuple{"TabRequestOn", "Common/Ui/ButtonGo", 110.0f},
                                   std::tuple{"TabRequestOff", "Common/Ui/ButtonTile", 110.0f}}) {
        auto tab = tabButton(root, name, sprite, {x, 205});
        // Both pictures of a pair get the same action, told apart by the name alone:
        // "TabReceiveOn" and "TabReceiveOff" contain "Receive", the other two do not. Renaming a
        // tab can therefore change what it does.
        const bool receive = std::string(name).find("Receive") != std::string::npos;
        tab->add<Button>()->onClick.add([self, receive] {
            if (receive)
                self->ReceiveButton();
            else
                self->RequestButton();
        });
    }
    // The captions belong to the dialog and not to the tabs, so they stay when a tab's pictures
    // are swapped.
    look::label(root, "Receive", Text::Caption, "", {180, 44}, {-110, 207});
    look::label(root, "Request", Text::Caption, "", {180, 44}, {110, 207});
    listWindow(root, {0, 0});
    emptyState(root, "StateInbox", "Online/Icon/Mail", {120, 120});
    look::button(root, "AcceptAll", ButtonKind::Go, {260, 80}, {0, -225})->onClick.add([self] {
        self->AcceptAllButton();
    });
    closeButton(root, {320, 270}, [self] { self->HideDialog(); });
    root->setLocalScale(glm::vec3(0.0f));
}

}  // namespace

void logo(Handle<Object> body, float width, float y) {
    auto title = look::ribbon(body, "Logo", "", width, {0, y});
    // The ribbon hands back its title label, so this renames the label's object and leaves "Logo"
    // as it is.
    title->object().setName("name");
}

Handle<Object> listWindow(Handle<Object> body, glm::vec2 at) {
    auto scroll = look::node(body, "ScrollView", at);
    auto clip = scroll->add<Panel>();
    // Five above the dialogs' own panel, so the clipped rows draw over the paper.
    clip->setDepth(kOnlineDepth + 5);
    clip->setClipping(Panel::Clipping::Hard);
    clip->setClipRegion({0, 0}, kListSize);
    scroll->add<BoxCollider>(kListSize);
    scroll->add<ScrollView>()->setMovement(ScrollView::Movement::Vertical);
    // Every window gets all three grids on the same place: the inbox has two lists, and a window
    // with one list can leave the others empty.
    for (const char* name : {"Grid", "GridReceive", "GridRequest"}) {
        // The first row's centre is at 150 - 48 - 4 = 98, which puts its upper edge at 146, 4
        // units inside the window.
        auto grid = look::node(scroll, name, {0, kListSize.y / 2 - kRowSize.y / 2 - 4});
        auto layout = grid->add<Grid>();
        layout->setArrangement(Grid::Arrangement::Columns);
        // Rows are 96 high and 102 apart. The third one ends at 98 - 204 - 48 = -154, just past
        // the window's lower edge at -150.
        layout->setCellSize({kRowSize.x, kRowSize.y + 6});
    }
    return scroll;
}

void registerOnlineTemplates() {
    registerRowTemplates();
}

void placeLoginPrompt(Handle<Object> holder) {
    // The prompt has no list, so it needs no row templates registered.
    buildLogin(holder);
}

void placeOnlineDialogs(Handle<Object> holder) {
    // Comes first, so that the row templates are known before a dialog that lists rows exists.
    registerOnlineTemplates();
    buildLoading(holder);
    buildLogin(holder);
    buildRefill(holder);
    buildEventFriend(holder);
    buildSelectFriend(holder);
    buildMessage(holder);
}

}  // namespace qm::scenes::online
