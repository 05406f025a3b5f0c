/*
 * Shows the tutorial's line in a bubble, counts the player's taps and moves the bubble off the
 * places the line points at. New text waits in textView until the next update() writes it to the
 * label. The bubble's height is always kBubbleY plus shift_, which start() and keepClearOf() both
 * respect, so either may run first.
 */
#include "frame/PanelHelpController.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Object.h"
#include "frame/HelpGirlController.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

void PanelHelpController::setOrientationPanel(const std::string& RightToLeftOrLeftToRight) {
    // Read only in start(), so a later change does not turn the panel.
    orientationPanel = RightToLeftOrLeftToRight;
}

void PanelHelpController::setTextView(const std::string& text) {
    textView = text;
    updateText = true;
}

void PanelHelpController::start() {
    countClick = 0;
    animator = object().get<qm::Animator>();
    const bool fromRight = orientationPanel == kRightToLeft;
    if (animator) animator->play(fromRight ? kRightToLeft : kLeftToRight);
    if (!fromRight && backGroundLabel) {
        // Coming from the left the bubble is mirrored beside the character; its line follows it unmirrored.
        // A lift that keeps it off what the line points at may already be in place: the tutorial shows its
        // first line in the frame the panel is made.
        auto& bubble = backGroundLabel->object();
        // shift_ is added here because setting the position would otherwise undo a lift made
        // earlier.
        bubble.setLocalPosition({kMirroredBubbleX, kBubbleY + shift_, 0.0f});
        bubble.setLocalScale({-1.0f, 1.0f, 1.0f});
        // The line keeps clear of the tail, which is now on the bubble's other side.
        if (label) {
            const glm::vec3 at = label->object().localPosition();
            // Only x is negated; y already holds any lift.
            label->object().setLocalPosition({-at.x, at.y, 0.0f});
        }
    }
    collect();
}

void PanelHelpController::update() {
    if (!updateText) return;
    if (label) label->setText(textView);
    updateText = false;
}

void PanelHelpController::collect() {
    TexttureObjects = object().getAllInChildren<qm::UiSprite>(true);
    uiTextureBG = TexttureObjects;
    uiLabel = object().getInChildren<qm::Label>(true);
}

void PanelHelpController::SetStatusHelp(bool isView) {
    // The panel may be shown or hidden before start() has gathered its sprites.
    if (TexttureObjects.empty()) collect();
    shown_ = isView;
    for (auto& collider : object().getAllInChildren<qm::Collider>(true))
        if (collider) collider->setEnabled(isView);
    for (auto& sprite : TexttureObjects)
        if (sprite) sprite->setEnabled(isView);
    for (auto& sprite : uiTextureBG)
        if (sprite) sprite->setEnabled(isView);
    for (auto& text : object().getAllInChildren<qm::Label>(true))
        if (text) text->setEnabled(isView);
}

void PanelHelpController::talk() {
    HelpGirlController::Talk();
}

void PanelHelpController::BtnNext_Click() {
    // A hidden panel counts no taps, so the tutorial cannot move on unseen.
    if (!shown_) return;
    ++countClick;
    talk();
}

void PanelHelpController::OnClick() {
    BtnNext_Click();
}

void PanelHelpController::CompleteAnimation() {
    talk();
}

namespace {

// Boxes are x, y, width, height, with x and y the lowest corner. Boxes that only touch do not
// overlap: 0 to 10 and 10 to 20 are apart.
bool overlap(const glm::vec4& a, const glm::vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

}  // namespace

// Finds the smallest vertical move that clears all areas, trying 0, 4, -4, 8, -8 and so on, so up
// wins a tie. Drops stop at kMostDrop and lifts at kMostLift. When nothing clears, the result is
// 0, the same as for a bubble that is already clear.
float PanelHelpController::clearingShift(const glm::vec4& bubble, const std::vector<glm::vec4>& areas) {
    auto clearAt = [&](float shift) {
        const glm::vec4 moved(bubble.x, bubble.y + shift, bubble.z, bubble.w);
        for (const auto& area : areas) {
            // The margin goes on both sides, hence twice in the width and height.
            const glm::vec4 wide(area.x - kClearance, area.y - kClearance, area.z + 2 * kClearance,
                                 area.w + 2 * kClearance);
            if (overlap(moved, wide)) return false;
        }
        return true;
    };
    constexpr float kStep = 4.0f;
    for (float away = 0.0f; away <= kMostLift; away += kStep) {
        if (clearAt(away)) return away;
        if (away <= kMostDrop && clearAt(-away)) return -away;
    }
    return 0.0f;
}

void PanelHelpController::keepClearOf(const std::vector<glm::vec4>& areas) {
    if (!backGroundLabel) return;
    auto& bubble = backGroundLabel->object();
    const glm::vec2 size = backGroundLabel->size();
    const glm::vec3 at = bubble.localPosition();
    // Measured from the resting height, not the present one, so repeated calls do not add up and
    // an empty list brings the bubble home.
    const glm::vec4 home(at.x - size.x / 2, kBubbleY - size.y / 2, size.x, size.y);
    const float shift = clearingShift(home, areas);
    // Exact comparison works because shifts are whole multiples of 4.
    if (shift == shift_) return;
    bubble.setLocalPosition({at.x, kBubbleY + shift, at.z});
    if (label) {
        const glm::vec3 line = label->object().localPosition();
        // The old shift is taken out before the new one goes in: from 8 to 20 the line rises by
        // 12, as the bubble does.
        label->object().setLocalPosition({line.x, line.y - shift_ + shift, line.z});
    }
    shift_ = shift;
}
