#pragma once
// A real mission with its tutorial pending, played through the real scenes and input path by a player who
// knows only the screen: it taps where a hand points and otherwise taps the speech panel (or the only button
// of a popup in its way). Stray taps, the back key and returns from the background can be thrown in before
// every move, and the game can be closed and the mission started again.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "farm/FarmCenterScript.h"
#include "frame/GuideFarmScript.h"
#include "frame/GuideShopScript.h"
#include "frame/PanelHelpController.h"
#include "missions/DialogShop.h"
#include "missions/MissionData.h"
#include "scenes/factory/FactoryScenes.h"
#include "scenes/farm/FarmScenes.h"
#include "scenes/frame/FrameTest.h"
#include "scenes/store/StoreScenes.h"
#include "scenes/town/TownScenes.h"
#include "store/ShopCenterScript.h"
#include "town/LotteryController.h"
#include "town/TownScenesController.h"
#include "town/VilageResearchController.h"

namespace qm::test {

struct Mischief {
    bool strayTaps = false;
    bool backKey = false;
    bool resume = false;
};

class GuideFixture : public FrameTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Reads the shipped mission file, marks its tutorial pending and opens its start scene.
    void startMission(int mission, const std::string& language = VariableSystem::kEnglish);
    // Closes the game (every object destroyed in order, the preferences written) and opens it again.
    void relaunch();

    // One move of the player; false when there was nothing to do but wait.
    bool move(const Mischief& mischief = {});
    // Moves until `done` holds; fails after `most` moves.
    void playUntil(const std::function<bool()>& done, const Mischief& mischief = {}, int most = 400);
    bool tutorialDone() const;
    // The mission's count and level targets of its farm, factory and store, and whether its money target is
    // still ahead.
    static std::vector<std::shared_ptr<Assets::Scripts::Common::ItemAbstract>> targets();
    static bool moneyTargetAhead();

    // The screen point (px, top left, y down) of an object, through the camera that draws it.
    static glm::vec2 onScreen(const Object& object);
    void tapScreen(glm::vec2 screen);
    void holdScreen(glm::vec2 screen, float seconds);
    static Handle<Object> visibleHand();
    static Handle<Object> speechTapArea();
    static Handle<PanelHelpController> speech();
    static int farmStep() { return GuideFarmScript::step(); }
    static int shopStep();
    // Texts that the speech panel was given, in order.
    std::vector<std::string> spoken;
    // Where each hand was seen, and whether the speech panel lay over it.
    std::vector<std::string> covered;

  private:
    void mischief(const Mischief& what);
    void note();
    std::mt19937 dice_{7};
    std::optional<glm::vec4> lastBubble_;  // where the last line's bubble lay on the screen
};

}  // namespace qm::test
