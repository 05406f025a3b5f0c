/*
 * Assembles UI objects from small builders that call one another. `node` places an empty object,
 * `picture` and `label` each add one component to a node, and the larger pieces are put together
 * from those two. A builder returns the part that callers go on to change, which is not always the
 * outermost object: `ribbon` and `counterPill` return their inner label. Positions are relative to
 * the parent, so a child at zero sits on its parent's centre.
 */
#include "scenes/common/Look.h"

#include "engine/BoxCollider.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "shell/DialogAbs.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::scenes::look {
namespace {

constexpr glm::vec4 kInk{0.290f, 0.173f, 0.102f, 1.0f};  // #4a2c1a
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kGreyedOut{0.62f, 0.62f, 0.62f, 1.0f};
constexpr glm::vec2 kScreenCover{1400.0f, 800.0f};  // a little over the screen, so no edge shows
constexpr float kButtonDip = 0.92f;
constexpr float kCaptionInset = 24.0f;
constexpr float kRibbonHeight = 96.0f;

// An `outline` of 0 means none; `onPaper` picks ink over white as the text colour.
struct Style {
    float size;
    bool onPaper;
    float outline;
};

Style styleOf(Text text) {
    switch (text) {
        case Text::Title:
            return {40.0f, false, 3.5f};
        case Text::Heading:
            return {32.0f, true, 0.0f};
        case Text::Body:
            return {26.0f, true, 0.0f};
        case Text::Small:
            return {22.0f, true, 0.0f};
        case Text::Caption:
            return {30.0f, false, 3.0f};
        case Text::Counter:
            return {28.0f, false, 3.0f};
    }
    // A value outside the enum gets Body's look.
    return {26.0f, true, 0.0f};
}

const char* spriteOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Go:
            return "Common/Ui/ButtonGo";
        case ButtonKind::Back:
            return "Common/Ui/ButtonBack";
        case ButtonKind::Round:
            return "Common/Ui/ButtonRound";
        case ButtonKind::Close:
            return "Common/Ui/ButtonClose";
    }
    return "Common/Ui/ButtonGo";
}

}  // namespace

Handle<Object> node(Handle<Object> parent, std::string name, glm::vec2 at) {
    auto made = Object::create(std::move(name), parent);
    made->setLocalPosition(glm::vec3(at, 0.0f));
    return made;
}

// The text is centred in `box`, and `at` is the place of the box, not of the first letter.
Handle<Label> label(Handle<Object> parent, std::string name, Text style, std::string text, glm::vec2 box,
                    glm::vec2 at) {
    Style look = styleOf(style);
    auto made = node(parent, std::move(name), at)->add<Label>(std::move(text), look.size);
    made->setSize(box);
    made->setAlign(Label::Align::Center);
    made->setDepth(kDepthText);
    made->setColor(look.onPaper ? kInk : kWhite);
    if (look.outline > 0.0f) made->setOutline(kInk, look.outline);
    return made;
}

Handle<UiSprite> picture(Handle<Object> parent, std::string name, const std::string& sprite, glm::vec2 size,
                         glm::vec2 at, int depth) {
    // The result is dereferenced at once, so `sprite` has to be a name that resolves. The sprite
    // itself decides between sliced and simple drawing; callers cannot choose.
    SpritePtr found = Runtime::sprite(sprite);
    auto made = node(parent, std::move(name), at)
                    ->add<UiSprite>(found, found->sliced() ? UiSprite::Type::Sliced : UiSprite::Type::Simple);
    made->setSize(size);
    made->setDepth(depth);
    return made;
}

Handle<UiSprite> panel(Handle<Object> parent, std::string name, glm::vec2 size, glm::vec2 at) {
    return picture(parent, std::move(name), "Common/Ui/Panel", size, at, kDepthPanel);
}

// `name` goes to the band, while the returned label is a child called "Title".
Handle<Label> ribbon(Handle<Object> parent, std::string name, std::string title, float width, glm::vec2 at) {
    auto band =
        picture(parent, std::move(name), "Common/Ui/Ribbon", {width, kRibbonHeight}, at, kDepthContent);
    // Keeps one ribbon height free at each end: a width of 460 leaves 460 - 192 = 268 px for the
    // title.
    auto made = label(band->objectHandle(), "Title", Text::Title, std::move(title),
                      {width - 2.0f * kRibbonHeight, kRibbonHeight * 0.6f}, {0.0f, 6.0f});
    made->setCapitals(true);  // every dialog's title reads in capitals, whatever case its text has
    return made;
}

Handle<Button> button(Handle<Object> parent, std::string name, ButtonKind kind, glm::vec2 size, glm::vec2 at,
                      std::string caption, std::string captionName) {
    auto body = picture(parent, std::move(name), spriteOf(kind), size, at, kDepthContent);
    Object& object = body->object();
    // The press area has the picture's exact size, so resizing the picture later means resizing
    // this too.
    object.add<BoxCollider>(size);
    // The name decides, not the text: an empty caption with a name still makes a label, which a
    // controller can fill in later.
    if (!captionName.empty())
        label(object.handle(), std::move(captionName), Text::Caption, std::move(caption),
              {size.x - kCaptionInset, size.y * 0.7f}, {0.0f, 3.0f});
    auto made = object.add<Button>();
    // The button acts on its own picture, which sits on the same object as the collider.
    made->setTarget(body);
    made->setDip(kButtonDip);
    return made;
}

Handle<Button> iconButton(Handle<Object> parent, std::string name, const std::string& icon, glm::vec2 at,
                          float size) {
    auto made = button(parent, std::move(name), ButtonKind::Round, {size, size}, at, {}, {});
    // The icon takes 62% of the button, about 52 px of the default 84, and lies one depth step
    // above the button's face.
    picture(made->objectHandle(), "Icon", icon, glm::vec2(size * 0.62f), {0.0f, 2.0f}, kDepthContent + 1);
    return made;
}

// Centred on the parent, the 1400 x 800 cover passes a 1280 x 720 screen by 60 px at the sides and
// 40 px at top and bottom. The collider has the same size as the picture, so presses are taken
// right up to the edges.
Handle<Object> backdrop(Handle<Object> parent, std::string name, float alpha) {
    auto cover =
        picture(parent, std::move(name), "Common/Ui/Square", kScreenCover, {0.0f, 0.0f}, kDepthBackdrop);
    cover->setColor(glm::vec4(0.0f, 0.0f, 0.0f, alpha));
    cover->object().add<BoxCollider>(kScreenCover);
    cover->object().setTag(DialogAbs::kBackdropTag);
    return cover->objectHandle();
}

Handle<Label> counterPill(Handle<Object> parent, std::string name, float width, glm::vec2 at) {
    constexpr float kPillHeight = 50.0f;
    constexpr float kIconRoom = 34.0f;
    constexpr float kRightInset = 18.0f;
    auto pill = picture(parent, std::move(name), "Common/Ui/Pill", {width, kPillHeight}, at, kDepthPanel);
    // For a width of 160 the box is 160 - 34 - 18 = 108 px wide and its centre moves right by (34
    // - 18) / 2 = 8. It then runs from -46 to 62 inside a pill from -80 to 80, which leaves
    // exactly 34 px for the icon and 18 px on the right.
    const float box = width - kIconRoom - kRightInset;
    auto number = label(pill->objectHandle(), "Label", Text::Counter, "0", {box, kPillHeight - 8.0f},
                        {(kIconRoom - kRightInset) / 2.0f, 1.0f});
    number->setAlign(Label::Align::Right);
    return number;
}

void setUsable(Button& button, bool usable) {
    button.setInteractable(usable);
    // Buttons without a caption, such as those from `iconButton`, skip this. Going back to usable
    // sets white, so a caption given another colour does not get it back.
    if (auto caption = button.object().getInChildren<Label>(true))
        caption->setColor(usable ? kWhite : kGreyedOut);
}

}  // namespace qm::scenes::look
