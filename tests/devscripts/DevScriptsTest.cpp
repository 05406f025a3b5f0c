/*
 * Tests developer helpers that act on the screen: the placing of the ads menu and the hiding of
 * scroll view children outside a band. A test that expects drawn buttons calls withUi() first, so
 * that a UI camera and an object named "UI Root" exist when the menu's component runs in the
 * frames that follow. Widget corners are then projected through that camera and compared in whole
 * pixels.
 */
#include <gtest/gtest.h>

#include "devscripts/FPSDisplay.h"
#include "devscripts/Menu.h"
#include "devscripts/TestScrollView.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "support/EngineTest.h"
#include "ui/Label.h"
#include "ui/UiTexture.h"

namespace qm::test {
namespace {

class DevScriptsTest : public EngineTest {
  protected:
    // A UI camera and root as a scene has them.
    void withUi() {
        camera_ = Object::create("UI Camera");
        camera_->setLayer(Camera::kUiLayer);
        auto camera = camera_->add<Camera>();
        camera->setHalfHeight(Camera::kUiHalfHeight);
        // The mask has only the UI layer's bit set, so this camera leaves objects on other layers
        // out.
        camera->setCullingMask(1u << Camera::kUiLayer);
        auto root = Object::create("UI Root");
        root->setLayer(Camera::kUiLayer);
        root->setLocalScale(glm::vec3(1.0f / 360.0f));
    }
    // The upper left corner and the size on the screen, in whole pixels.
    glm::ivec4 onScreen(const Widget& widget) const {
        // Corner 1 is the upper left and corner 3 the lower right. Screen y grows downwards, so
        // their difference is a positive size. Rounding absorbs float error, so that 589.9999
        // compares equal to 590.
        const auto corners = widget.worldCorners();
        const auto camera = camera_->get<Camera>();
        const glm::vec2 topLeft = camera->worldToScreen(corners[1]);
        const glm::vec2 bottomRight = camera->worldToScreen(corners[3]);
        return glm::ivec4(glm::round(glm::vec4(topLeft, bottomRight - topLeft)));
    }
    Handle<Object> camera_;
};

TEST_F(DevScriptsTest, TheAdsMenuIsDrawnWhereTheScreenPlacesIt) {
    EXPECT_EQ(FPSDisplay::rect(1280, 720), glm::ivec4(0, 0, 1280, 14));
    EXPECT_EQ(FPSDisplay::fontSize(720), 28);
    withUi();
    auto menu = Object::create("Menu")->add<Menu>();
    frames(3);
    // Each button is centred on x = 640 (590 + 100 / 2), and the tops are 75 pixels apart, which
    // leaves gaps of 25 between buttons 50 high.
    EXPECT_EQ(menu->buttonPositionShowAds, glm::ivec4(590, 335, 100, 50));
    EXPECT_EQ(menu->buttonPositionHideAds, glm::ivec4(590, 410, 100, 50));
    EXPECT_EQ(menu->buttonPositionShowInterstitial, glm::ivec4(590, 485, 100, 50));
    for (const auto& [name, rect] : {std::pair{"Show Ads", menu->buttonPositionShowAds},
                                     std::pair{"Hide Ads", menu->buttonPositionHideAds},
                                     std::pair{"Show Interstitial", menu->buttonPositionShowInterstitial}}) {
        SCOPED_TRACE(name);
        auto button = Object::find(std::string("UI Root/") + name);
        ASSERT_TRUE(button);
        EXPECT_EQ(onScreen(*button->get<UiTexture>()), rect);
        EXPECT_EQ(button->child("Label")->get<Label>()->text(), name);
    }

    // Taking the component away takes what it drew.
    menu->object().destroy();
    // The buttons are separate objects under the UI root, not children of the menu, so their
    // removal is given frames to happen.
    frames(2);
    EXPECT_FALSE(Object::find("UI Root/Show Ads"));
}

TEST_F(DevScriptsTest, WithoutAUiRootTheAdsMenuDrawsNothingAndNothingFails) {
    Object::create("Menu")->add<Menu>();
    frames(3);
    EXPECT_FALSE(Object::find("UI Root/Show Ads"));
}

TEST_F(DevScriptsTest, ScrollViewKeepsChildrenInTheBandInclusive) {
    auto root = Object::create("Test");
    // The calls nest from the inside out and build Test/Main/Scroll View/Grid.
    auto grid = Object::create("Grid", Object::create("Scroll View", Object::create("Main", root)));
    auto inside = Object::create("In", grid);
    auto outside = Object::create("Out", grid);
    // One child sits exactly on the edge of the band and must stay; the other is 0.01 beyond it
    // and must be switched off.
    inside->setPosition({0, 1.0f, 0});
    outside->setPosition({0, 1.01f, 0});
    root->add<TestScrollView>();
    frames(2);
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_FALSE(outside->activeSelf());
}

}  // namespace
}  // namespace qm::test
