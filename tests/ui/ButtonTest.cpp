/*
 * Drives a Button with simulated touches and checks the results together: the tint of the picture
 * on the same object, the object's scale, and how often the click actions ran. The fixture builds
 * a 200 x 76 button and works out its screen centre once, so the presses land on it as long as it
 * stays where it is. Tests send press, release or tap, and let frames pass where the scale needs
 * time to move. The last two tests build objects of their own, a small button and a toggle.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/BoxCollider.h"
#include "ui/Button.h"
#include "ui/Toggle.h"
#include "ui/UiSprite.h"

namespace qm {
namespace {

class ButtonTest : public test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        object_ = make("Ok", {}, {100, -50});
        picture_ = object_->add<UiSprite>(picture(), UiSprite::Type::Sliced);
        picture_->setSize({200, 76});
        button_ = object_->add<Button>();
        // The counter is one action in the button's list, so a test that replaces the list must
        // add it again.
        button_->onClick.add([this] { ++clicks_; });
        centre_ = screenOf(*object_);
    }
    // Leaves alpha out, so comparisons with the state colours cover red, green and blue only.
    glm::vec3 tint() const { return glm::vec3(picture_->color()); }

    Handle<Object> object_;
    Handle<UiSprite> picture_;
    Handle<Button> button_;
    glm::vec2 centre_;
    int clicks_ = 0;
};

TEST_F(ButtonTest, TintsByStateAndClicksOncePerTap) {
    using State = Button::State;
    EXPECT_EQ(tint(), glm::vec3(button_->color(State::Normal)));
    press(centre_);
    EXPECT_EQ(button_->state(), State::Pressed);
    EXPECT_EQ(tint(), glm::vec3(button_->color(State::Pressed)));
    EXPECT_EQ(clicks_, 0) << "a click comes with the release";
    release(centre_);
    EXPECT_EQ(tint(), glm::vec3(button_->color(State::Normal)));
    EXPECT_EQ(clicks_, 1);
    // Further frames without input must not repeat the click.
    frames(5);
    EXPECT_EQ(clicks_, 1);
    tap(centre_);
    EXPECT_EQ(clicks_, 2);
    button_->setHovered(true);
    EXPECT_EQ(tint(), glm::vec3(button_->color(State::Hover)));
}

TEST_F(ButtonTest, ReleaseAwayFromTheButtonIsNoClick) {
    press(centre_);
    // The button's edge is 100 from its centre, so 400 to the side is well clear of it.
    release(centre_ + glm::vec2(400, 0));
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(button_->state(), Button::State::Normal);
}

TEST_F(ButtonTest, DisabledButtonIsGreyAndTakesNoClick) {
    button_->setInteractable(false);
    EXPECT_EQ(tint(), glm::vec3(button_->color(Button::State::Disabled)));
    tap(centre_);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(object_->localScale(), glm::vec3(1.0f)) << "no dip either";
    button_->setInteractable(true);
    tap(centre_);
    EXPECT_EQ(clicks_, 1);

    // With a grey picture for the disabled state, the picture is swapped and not darkened on top.
    const SpritePtr normal = picture_->sprite(), grey = picture();
    button_->setSprites(normal, nullptr, grey);
    button_->setInteractable(false);
    EXPECT_EQ(picture_->sprite(), grey);
    EXPECT_EQ(tint(), glm::vec3(button_->color(Button::State::Normal)));
    button_->setInteractable(true);
    EXPECT_EQ(picture_->sprite(), normal);
}

TEST_F(ButtonTest, DipsWhileHeldAndComesBackOnRelease) {
    press(centre_);
    frames(10);
    EXPECT_NEAR(object_->localScale().x, Button::kDefaultDip, 1e-4f);
    release(centre_);
    frames(10);
    EXPECT_NEAR(object_->localScale().x, 1.0f, 1e-4f);
}

TEST_F(ButtonTest, ClickActionThatThrowsIsLoggedAndTheOthersStillRun) {
    expectError("broken action");
    // Drops the fixture's counter, so the throwing action runs first and the new counter second. A
    // count of 1 shows that the exception did not end the run through the list.
    button_->onClick = ActionList();
    button_->onClick.add([] { throw std::runtime_error("broken action"); });
    button_->onClick.add([this] { ++clicks_; });
    tap(centre_);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonTest, SmallButtonGetsATapAreaOfAtLeastTheSmallestTapSize) {
    auto small = make("Close", {}, {-300, 200});
    small->add<UiSprite>(picture())->setSize({30, 30});
    auto close = small->add<Button>();
    int closed = 0;
    close->onClick.add([&] { ++closed; });
    auto box = small->get<BoxCollider>();
    ASSERT_TRUE(box);
    // The picture reaches 15 from its centre, so the tap below at 25 misses it. It lands only if
    // the area is at least 50 each way.
    EXPECT_EQ(box->size(), glm::vec2(Button::kSmallestTap));
    tap(screenOf(*small, {25, 25}));  // outside the picture, inside the tap area
    EXPECT_EQ(closed, 1);
}

TEST_F(ButtonTest, ToggleFlipsOnTapAndTakesValuesFromCodeSilently) {
    auto object = make("Music", {}, {-200, 0});
    object->add<UiSprite>(picture())->setSize({80, 80});
    auto mark = make("On", object);
    auto check = mark->add<UiSprite>(picture());
    auto toggle = object->add<Toggle>();
    // The toggle's collider is added by hand here, while the small button above was found to have
    // one already.
    object->add<BoxCollider>(glm::vec2(80, 80));
    toggle->setCheckmark(check);
    int changes = 0;
    bool seen = false;
    // Reads the value inside the handler: if handlers ran before the new value was stored, the
    // first tap would leave seen true.
    toggle->onChange.add([&] { ++changes, seen = toggle->value(); });
    EXPECT_EQ(check->alpha(), 0.0f);

    toggle->setValue(true);
    EXPECT_TRUE(toggle->value());
    EXPECT_EQ(check->alpha(), 1.0f);
    EXPECT_EQ(changes, 0) << "a value set by code runs no handler";

    tap(screenOf(*object));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(seen) << "the handler reads the new value";
    EXPECT_EQ(check->alpha(), 0.0f);
    tap(screenOf(*object));
    EXPECT_TRUE(toggle->value());
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace qm
