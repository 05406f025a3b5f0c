#pragma once
// The game's shared look as builders: paper panels in wooden frames, the red title ribbon, the green go-on
// and orange go-back buttons, round icon buttons, the dark backdrop that takes every press, and the label
// styles. Every screen is built from these, so a change of look is made once here.
//
// All sizes and positions are in px of the 1280 x 720 screen, in the space of "UI Root"'s children.

#include <glm/glm.hpp>

#include <string>

#include "engine/Handle.h"

namespace qm {
class Button;
class Label;
class Object;
class UiSprite;
}  // namespace qm

namespace qm::scenes::look {

// Text styles. Ink on paper; white with an ink outline on anything else.
enum class Text {
    Title,    // a dialog's ribbon: 40 px, white, ink outline
    Heading,  // a heading on paper: 32 px, ink
    Body,     // running text on paper: 26 px, ink
    Small,    // small print on paper: 22 px, ink
    Caption,  // on pictures and buttons: 30 px, white, ink outline
    Counter,  // numbers on the HUD and on badges: 28 px, white, ink outline
};

enum class ButtonKind {
    Go,     // green: go on, OK, start
    Back,   // orange: go back, cancel, try again
    Round,  // a round paper button that carries an icon
    Close,  // the red round "X" in a dialog's corner
};

// Depth bands, so that what a screen adds lies above what it stands on.
inline constexpr int kDepthBackdrop = 0;
inline constexpr int kDepthPanel = 10;
inline constexpr int kDepthContent = 20;
inline constexpr int kDepthText = 40;

Handle<Object> node(Handle<Object> parent, std::string name, glm::vec2 at = glm::vec2(0.0f));

Handle<Label> label(Handle<Object> parent, std::string name, Text style, std::string text, glm::vec2 box,
                    glm::vec2 at = glm::vec2(0.0f));

Handle<UiSprite> picture(Handle<Object> parent, std::string name, const std::string& sprite, glm::vec2 size,
                         glm::vec2 at = glm::vec2(0.0f), int depth = kDepthContent);

// The paper panel in its wooden frame, nine-sliced to `size`.
Handle<UiSprite> panel(Handle<Object> parent, std::string name, glm::vec2 size,
                       glm::vec2 at = glm::vec2(0.0f));

// The red ribbon across a panel's top edge, with its title label "Title".
Handle<Label> ribbon(Handle<Object> parent, std::string name, std::string title, float width, glm::vec2 at);

// A button with its picture, a caption label named `captionName` (none when the caption name is empty), and a
// press area that covers it. The caller binds its action to `onClick`.
Handle<Button> button(Handle<Object> parent, std::string name, ButtonKind kind, glm::vec2 size, glm::vec2 at,
                      std::string caption = {}, std::string captionName = "Label");

// A round button that shows an icon sprite.
Handle<Button> iconButton(Handle<Object> parent, std::string name, const std::string& icon, glm::vec2 at,
                          float size = 84.0f);

// A dark full-screen cover that takes every press under the dialog above it.
Handle<Object> backdrop(Handle<Object> parent, std::string name, float alpha = 0.6f);

// A dark counter pill (the HUD's money and diamonds) with its number right-aligned, room for an icon that the
// caller lays over its left end.
Handle<Label> counterPill(Handle<Object> parent, std::string name, float width, glm::vec2 at);

// Sets the button and its caption as usable or greyed out.
void setUsable(Button& button, bool usable);

}  // namespace qm::scenes::look
