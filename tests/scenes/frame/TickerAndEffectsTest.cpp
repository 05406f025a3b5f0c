/*
 * Plays the HUD's warning ticker and its flying icons inside a started mission and judges them by
 * what the scene objects show. The ticker test fills a static queue, lets time pass and reads the
 * strip's label back, then follows the queue across a mission change. The icon test builds icons
 * from their template and watches each one together with its counter, frame by frame.
 */
#include "scenes/frame/FrameTest.h"

#include "engine/Object.h"
#include "frame/HarvestPlantScript.h"
#include "ui/Label.h"
#include "ui/UiSprite.h"

namespace qm::test {
namespace {

class TickerAndEffects : public FrameTest {
  protected:
    static std::string ticker() {
        // A hidden strip is not found, so an empty ticker reads as an empty string instead of
        // going through a null handle.
        auto strip = Object::find("CommonObject/Ticker/Strip/Text");
        return strip ? strip->get<Label>()->text() : std::string();
    }
};

TEST_F(TickerAndEffects, ShowsOneWarningATypeLowestFirstAndANewMissionStartsEmpty) {
    startMission({.days = 20});
    // The number is the warning's type, and a type is queued once: the second 8 is refused, so
    // four calls leave three entries, shown in the order 4, 5, 8.
    WarningTextView("Harvest farm !", 8);
    WarningTextView("Harvest farm !", 8);
    EXPECT_TRUE(WarningTextView::isDenyAdd);
    WarningTextView("A machine has broken down!", 4);
    WarningTextView("Disease in farm !", 5);
    EXPECT_EQ(WarningTextView::queueWarning.size(), 3u);
    frames(2);
    EXPECT_EQ(ticker(), "A machine has broken down!");
    seconds(4.1f);
    EXPECT_EQ(ticker(), "Disease in farm !");
    // Removes the warning on show before its time is up, so 8 must follow within three frames. It
    // is then the one entry left when the mission ends.
    WarningTextView().RemoveWarning(5);
    frames(3);
    EXPECT_EQ(ticker(), "Harvest farm !");
    goTo("Mission");
    EXPECT_EQ(WarningTextView::queueWarning.size(), 1u) << "still queued when the mission ended";
    startMission({.days = 20});
    EXPECT_TRUE(WarningTextView::queueWarning.empty());
    EXPECT_FALSE(Object::find("CommonObject/Ticker/Strip")) << "the ticker's frame is hidden while empty";
}

TEST_F(TickerAndEffects, IconsFlyToTheirCountersAndMakeThemPulse) {
    startMission();
    struct Case {
        const char* link;
        glm::vec3 target;
        const char* counter;
        float pulse;
    };
    const Case cases[] = {
        {"Frame/Effects/vang", HarvestPlantScript::kDollarIcon,
         "CommonObject/FrameObject/Fr_dollar/icon_dollar", 82},
        {"Frame/Effects/sao", HarvestPlantScript::kStarIcon, "CommonObject/FrameObject/Fr_star/icon_star",
         82},
        {"Factory/Button/Images/Product/00", HarvestPlantScript::kStorageButton, "CommonObject/Btn_Storage",
         168},
    };
    for (const Case& c : cases) {
        auto icon =
            Templates::instantiate(scenes::frame::kFlyingIconTemplate, Object::findWithTag("CommonObject"));
        icon->setLocalPosition({100, -100, 0});
        icon->get<HarvestPlantScript>()->setValue(c.link, c.target, 100);
        auto counter = Object::find(c.counter)->get<UiSprite>();
        // The resting width is read before the flight, because the pulse changes it; the last
        // check compares against this value.
        const float rest = counter->size().x;
        bool pulsed = false;
        glm::vec3 last{0.0f};
        // The handle turns false once the icon is destroyed, which ends the loop; 200 frames is
        // the limit for an icon that never arrives. The position is taken before each frame since
        // it cannot be read afterwards, so `last` may lie one step short of the target, hence the
        // tolerance of 1.
        for (int i = 0; i < 200 && icon; ++i) {
            last = icon->localPosition();
            frames(1);
            pulsed = pulsed || counter->size().x >= c.pulse;
        }
        EXPECT_FALSE(icon) << c.link;
        EXPECT_NEAR(last.x, c.target.x, 1.0f) << c.link;
        EXPECT_NEAR(last.y, c.target.y, 1.0f) << c.link;
        EXPECT_TRUE(pulsed) << c.link;
        seconds(1.0f);
        EXPECT_EQ(counter->size().x, rest) << c.link << " shrinks back";
    }
}

}  // namespace
}  // namespace qm::test
