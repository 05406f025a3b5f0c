/*
 * Walks through the town's screens in English and Vietnamese, saving pictures, and checks one rule
 * of layout by measurement. The picture test goes from building to building in a fixed order and
 * closes each popup before the next tap, as each step relies on the state the last one left. The
 * layout test reads positions and sizes from the scene's objects and takes no pictures. Both run
 * without a display too: shoot then returns at once and the taps go on as usual.
 */
#include "scenes/town/TownFixture.h"

#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/RenderPass.h"
#include "platform/Display.h"
#include "shell/VariableSystem.h"
#include "town/LotteryController.h"
#include "town/MaketResearchController.h"
#include "town/TimerController.h"
#include "ui/Label.h"
#include "ui/Widget.h"

#include <filesystem>
#include <iostream>

namespace qm::test {
namespace {

// The town, its popups, a running timer, a result and the wheel, drawn for real without a display in both
// languages and saved beside the tests' build to be looked at.
class TownLook : public TownFixture {
  protected:
    // Stays null when no offscreen display can be made, which is reported but does not fail the
    // test.
    std::unique_ptr<Display> display;
    void SetUp() override {
        TownFixture::SetUp();
        try {
            display = std::make_unique<Display>(DisplayOptions{.offscreen = true});
        } catch (const DisplayError& error) {
            std::cout << "no offscreen display: " << error.what() << "\n";
        }
    }
    void shoot(const std::string& name) {
        if (!display) return;
        RenderPass pass;
        pass.render(*display);
        const auto file = std::filesystem::path(QM_TEST_BIN_DIR) / ("town-" + name + ".png");
        display->readPixels().savePng(file);
        std::cout << "saved " << file.string() << "\n";
    }
};

TEST_F(TownLook, EveryScreenInBothLanguages) {
    for (const char* language : {VariableSystem::kEnglish, VariableSystem::kVietnamese}) {
        SCOPED_TRACE(language);
        VariableSystem::language = language;
        MissionControl::SelectLanguage();
        FactoryScenesController::SelectLanguage();
        // SetUp runs once for both languages, so the jobs and results of the first pass are
        // cleared here before the second.
        TownScenesController::reset();
        // The same seed in each pass starts both languages from the same random sequence.
        Random::seed(7);
        enterTown({1, 2, 3, 4, 5});
        // Has to follow enterTown, which makes a new product list. The requests differ by product:
        // 8 asks for 20 and 20 asks for 32.
        for (auto& product : Assets::Scripts::Common::MissionData::shopDataMission->listProducts)
            product->numberRequest = 12 + product->idProduct;
        const std::string tag = language;
        shoot("Map-" + tag);
        tap("BGTowns/Towns/StaffHouse");
        frames(2);
        shoot("Locked-" + tag);
        frames(150);
        tap("BGTowns/Towns/SuperMarket");
        seconds(0.6f);
        shoot("Supermarket-" + tag);
        tap("PopupTown/PopupSupermarket/Body/Item0");
        seconds(0.3f);
        tap("PopupTown/PopupSupermarket/Body/Close");
        seconds(0.6f);
        tap("BGTowns/Towns/Multimedia");
        seconds(0.6f);
        shoot("Multimedia-" + tag);
        tap("PopupTown/PopupMultimedia/Body/Apply");
        seconds(1.5f);
        // The campaign started by Apply is left running from here on, through the wheel and the
        // research, until its timer is pushed to the end below.
        seconds(3.0f);
        shoot("Timer-" + tag);
        tap("BGTowns/Towns/Lottery");
        seconds(0.6f);
        shoot("Wheel-" + tag);
        tap("PopupTown/PopupLottery/Body/Spin");
        seconds(2.0f);
        shoot("WheelSpinning-" + tag);
        seconds(3.5f);
        shoot("WheelPrize-" + tag);
        tap("PopupTown/PopupLottery/Body/Award");
        seconds(1.0f);
        tap("PopupTown/PopupLottery/Body/Close");
        seconds(0.6f);
        tap("BGTowns/Towns/Technology");
        seconds(0.6f);
        shoot("Technology-" + tag);
        tap("PopupTown/PopupTechnogy/Body/Close");
        seconds(0.6f);
        tap("BGTowns/Towns/MaketResearch");
        seconds(0.6f);
        shoot("MaketResearch-" + tag);
        tap("PopupTown/PopupMaketResearch/Body/Apply");
        seconds(0.8f);
        shoot("MaketResearchResult-" + tag);
        back();
        seconds(0.6f);
        auto timer = Object::find(TimerController::kMultimedia);
        ASSERT_TRUE(timer);
        // Moves the campaign's timer far ahead, so that its result appears within the next second
        // and need not be waited for.
        timer->get<TimerController>()->timeCount = 1000.0f;
        seconds(1.0f);
        shoot("AdvertisingResult-" + tag);
        back();
        seconds(0.6f);
    }
}

// A locked research form shows its lock beside its name, never over it, in either language.
TEST_F(TownLook, AResearchFormsLockKeepsClearOfItsName) {
    for (const char* language : {VariableSystem::kEnglish, VariableSystem::kVietnamese}) {
        SCOPED_TRACE(language);
        VariableSystem::language = language;
        MissionControl::SelectLanguage();
        TownScenesController::reset();
        enterTown({1, 2, 3, 4, 5});
        tap("BGTowns/Towns/MaketResearch");
        seconds(0.6f);
        int locked = 0;
        for (int form = 0; form < MaketResearchController::kForms; ++form) {
            auto card = popup(("PopupMaketResearch/Body/Form" + std::to_string(form)).c_str());
            ASSERT_TRUE(card) << form;
            auto lock = card->child("Lock");
            // An active lock marks a locked form; open forms have nothing to compare.
            if (!lock->activeSelf()) continue;
            ++locked;
            auto name = card->child("Label")->get<Label>();
            SCOPED_TRACE(name->text());
            // Gives the two corners, not a corner and a size: a part at (100, 40) sized 20 by 10
            // becomes (90, 35, 110, 45). Both parts are children of the same card, so their local
            // positions can be compared directly.
            const auto rect = [](Handle<Object> part) {
                const glm::vec2 at(part->localPosition()), half = part->get<Widget>()->size() / 2.0f;
                return glm::vec4(at - half, at + half);
            };
            const glm::vec4 a = rect(lock), b = rect(name->objectHandle());
            // The boxes are apart if one ends before the other begins on either axis; touching
            // edges count as apart.
            EXPECT_TRUE(a.z <= b.x || b.z <= a.x || a.w <= b.y || b.w <= a.y) << "the lock covers the name";
        }
        // Guards the loop above: with no locked form it would compare nothing and still pass. The
        // fixture's typesResearch lists forms 0 and 2.
        EXPECT_EQ(locked, 2) << "the mission leaves two forms locked";
        back();
        seconds(0.6f);
    }
}

}  // namespace
}  // namespace qm::test
