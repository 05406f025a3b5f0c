#include <gtest/gtest.h>

#include "devscripts/FPSDisplay.h"
#include "devscripts/Menu.h"
#include "devscripts/TestScrollView.h"
#include "engine/Object.h"
#include "support/EngineTest.h"

namespace qm::test {
namespace {

class DevScriptsTest : public EngineTest {};

TEST_F(DevScriptsTest, OverlayAndAdsMenuAreLaidOutForTheScreen) {
    EXPECT_EQ(FPSDisplay::rect(1280, 720), glm::ivec4(0, 0, 1280, 14));
    EXPECT_EQ(FPSDisplay::fontSize(720), 28);
    auto menu = Object::create("Menu")->add<Menu>();
    frames();
    EXPECT_EQ(menu->buttonPositionShowAds, glm::ivec4(590, 335, 100, 50));
    EXPECT_EQ(menu->buttonPositionHideAds, glm::ivec4(590, 410, 100, 50));
    EXPECT_EQ(menu->buttonPositionShowInterstitial, glm::ivec4(590, 485, 100, 50));
}

TEST_F(DevScriptsTest, ScrollViewKeepsChildrenInTheBandInclusive) {
    auto root = Object::create("Test");
    auto grid = Object::create("Grid", Object::create("Scroll View", Object::create("Main", root)));
    auto inside = Object::create("In", grid);
    auto outside = Object::create("Out", grid);
    inside->setPosition({0, 1.0f, 0});
    outside->setPosition({0, 1.01f, 0});
    root->add<TestScrollView>();
    frames(2);
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_FALSE(outside->activeSelf());
}

}  // namespace
}  // namespace qm::test
