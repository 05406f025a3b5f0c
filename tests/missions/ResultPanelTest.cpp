/*
 * Runs the mission result panel against a loading cover built by hand, checking its label texts,
 * the diamonds paid and the scene requested by the OK button. The fixture builds the cover, and
 * each case opens a new panel, since the payment is limited to once per panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Object.h"
#include "missions/ResultPanelController.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "support/game/MissionFixture.h"
#include "ui/Label.h"

namespace qm::test {
namespace {

class ResultPanel : public MissionFixture {
  protected:
    void SetUp() override {
        MissionFixture::SetUp();
        auto cover = Object::create("LoadingScene");
        Object::create("Main", cover);
        Object::create("Black", cover);
        overlay = cover->add<LoadingScene>();
    }
    // Fills every label slot before running a frame, so the controller has somewhere to write its
    // lines by the time the test reads them.
    Handle<ResultPanelController> openPanel() {
        auto panel = Object::create("ResultPanel");
        auto controller = panel->add<ResultPanelController>();
        for (auto& line : controller->label) line = Object::create("Label", panel)->add<Label>();
        frames(1);
        return controller;
    }
    Handle<LoadingScene> overlay;
};

// Each tutorial mission names its own lines; only missions 1 and 2 pay, once however often OK is tapped, and
// OK always asks for the map.
TEST_F(ResultPanel, NamesTheTutorialAndPaysItsDiamondsOnceBeforeTheMap) {
    struct Case {
        int mission;
        const char* asked;
        const char* score;
        int diamonds;
    };
    const Case cases[] = {
        {1, "Controll Guide.", "1000", 2}, {2, "Sell 10 Bread.", "4000", 2}, {3, "Miss Level", "0000", 0}};
    makeHud(100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        VariableSystem::mission = c.mission;
        // Both the balance and the requested scene are reset, so a result left by the previous
        // case cannot satisfy this one.
        VariableSystem::diamond = 5;
        overlay->scene.clear();
        auto panel = openPanel();
        EXPECT_EQ(panel->label[0]->text(), c.asked);
        EXPECT_EQ(panel->label[1]->text(), c.score);
        panel->ButtonOkClick();
        // The second tap must add nothing: mission 1 ends at 5 + 2 = 7 diamonds, not 9.
        panel->ButtonOkClick();
        EXPECT_EQ(VariableSystem::diamond, 5 + c.diamonds);
        EXPECT_EQ(overlay->scene, "Mission");
        EXPECT_TRUE(overlay->show);
        overlay->HideLoading();
        // Destroys the old panel and runs a frame before the next case opens another.
        panel->object().destroy();
        frames(1);
    }
}

}  // namespace
}  // namespace qm::test
