// The farm tutorials played to their end by a player who knows only the screen.

#include <gtest/gtest.h>

#include "farm/FarmCenterScript.h"
#include "scenes/frame/GuideFixture.h"
#include "ui/Button.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;

class GuideFarm : public GuideFixture {};

struct Case {
    int mission;
    const char* language;
};

std::string name(const ::testing::TestParamInfo<Case>& info) {
    return "Mission" + std::to_string(info.param.mission) + info.param.language;
}

// The farm part of each tutorial: it ends here (3, 38) or hands over to the factory or the town.
class FarmPart : public GuideFarm, public ::testing::WithParamInterface<Case> {};

TEST_P(FarmPart, RunsToItsEndByTheScreenAlone) {
    const Case& c = GetParam();
    startMission(c.mission, c.language);
    ASSERT_TRUE(CommonObjectScript::isGuide);
    const bool endsHere = c.mission == 3 || c.mission == 38;
    playUntil([&] { return endsHere ? tutorialDone() : Scenes::current() != "Farm"; });
    if (endsHere) {
        EXPECT_FALSE(Object::find(GuideFarmScript::kName));
        EXPECT_TRUE(hud().buttonsCommon[CommonObjectScript::kCity]->interactable());
    } else {
        EXPECT_TRUE(CommonObjectScript::isGuide);
    }
    EXPECT_FALSE(spoken.empty());
    for (const std::string& text : spoken) EXPECT_NE(text, "xxx");
    EXPECT_TRUE(covered.empty()) << "the speech panel lies over the hand in " << covered.front();
}

INSTANTIATE_TEST_SUITE_P(EachMission, FarmPart,
                         ::testing::Values(Case{3, "English"}, Case{3, "Vietnamese"}, Case{38, "English"},
                                           Case{38, "Vietnamese"}, Case{8, "English"}, Case{8, "Vietnamese"},
                                           Case{7, "English"}, Case{11, "Vietnamese"}, Case{15, "English"},
                                           Case{18, "Vietnamese"}, Case{21, "English"},
                                           Case{26, "Vietnamese"}, Case{50, "English"}),
                         name);

}  // namespace
}  // namespace qm::test
