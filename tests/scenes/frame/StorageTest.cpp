#include "engine/Input.h"
#include "scenes/frame/FrameTest.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/UiSprite.h"
#include "ui/Widget.h"

#include <algorithm>

namespace qm::test {
namespace {

constexpr const char* kEmpty = "CommonObject/PanelStorage/Main/Empty";
constexpr float kCardHalf = 58.0f;

class Storage : public FrameTest {
  protected:
    static std::string emptyLine() {
        auto line = Object::find(kEmpty);
        return line ? line->get<Label>()->text() : "(hidden)";
    }
    static Handle<Object> slot(int at) {
        return Object::find("CommonObject/PanelStorage/Main/List/Item" + std::to_string(at));
    }
    // The pointer pressed at `from`, moved to `to` over ten frames and let go, as a finger drags.
    void drag(glm::vec2 from, glm::vec2 to) {
        Input::pointerMove(from);
        Input::pointerDown(from);
        frames(1);
        for (int i = 1; i <= kDragFrames; ++i) {
            Input::pointerMove(from + (to - from) * (static_cast<float>(i) / kDragFrames));
            frames(1);
        }
        Input::pointerUp(to);
        frames(1);
    }
    static constexpr int kDragFrames = 10;
    // A mission with every product in stock, its storage open on the products tab.
    void openFullProductsTab() {
        startMission({.days = 9});
        CommonObjectScript::arrayProducts.fill(5);
        hud().Storage_Click();
        seconds(1.0f);
        tap(std::string("CommonObject/PanelStorage/Main/TabProducts"));
        seconds(0.6f);
    }
    static std::string count(int at) {
        auto item = slot(at);
        return item ? item->getInChildren<Label>(true)->text() : "(hidden)";
    }
};

// An empty tab says so in the player's language, and the line gives way to the slots once goods come in.
TEST_F(Storage, AnEmptyTabSaysSoUntilGoodsComeIn) {
    startMission({.days = 9});
    CommonObjectScript::arrayMaterials.fill(0);
    CommonObjectScript::arrayProducts.fill(0);
    hud().Storage_Click();
    seconds(1.0f);
    EXPECT_EQ(emptyLine(), "No materials yet");
    VariableSystem::language = VariableSystem::kVietnamese;
    seconds(0.6f);
    EXPECT_EQ(emptyLine(), StorageController::emptyText(true, true));
    EXPECT_NE(emptyLine(), "No materials yet");
    tap(std::string("CommonObject/PanelStorage/Main/TabProducts"));
    EXPECT_EQ(emptyLine(), StorageController::emptyText(false, true));
    CommonObjectScript::product(9) = 3;
    seconds(0.6f);
    EXPECT_EQ(emptyLine(), "(hidden)");
    EXPECT_TRUE(Object::find("CommonObject/PanelStorage/Main/List/Item0"));
}

// Kinds keep the place in which they first came in: reported ones first, then those found in stock without a
// report, in index order; a kind sold out keeps its place, grey and at 0; a second report changes nothing.
TEST_F(Storage, KindsKeepThePlaceInWhichTheyFirstCameIn) {
    startMission({.days = 9});
    CommonObjectScript::arrayMaterials.fill(0);
    StorageController::checknewMaterial(4);  // id 5 harvested first
    CommonObjectScript::material(5) = 3;
    StorageController::checknewMaterial(1);  // then id 2
    CommonObjectScript::material(2) = 1;
    CommonObjectScript::material(9) = 2;  // ids 9 and 7 came in unreported
    CommonObjectScript::material(7) = 4;
    hud().Storage_Click();
    seconds(1.0f);
    EXPECT_EQ((std::vector<std::string>{count(0), count(1), count(2), count(3), count(4)}),
              (std::vector<std::string>{"3", "1", "4", "2", "(hidden)"}));
    EXPECT_EQ(StorageController::memoryMaterial, (std::array<int, 9>{4, 1, 6, 8, -1, -1, -1, -1, -1}));
    const glm::vec4 colour = slot(0)->get<UiSprite>()->color();

    CommonObjectScript::material(5) = 0;
    StorageController::checknewMaterial(1);
    seconds(0.6f);
    EXPECT_EQ(count(0), "0") << "a kind sold out keeps its place";
    EXPECT_NE(slot(0)->get<UiSprite>()->color(), colour) << "and is shown grey";
    EXPECT_EQ(count(1), "1");
    EXPECT_EQ(StorageController::memoryMaterial[4], -1);
}

// With every product in stock the cards fill all four columns, and the columns stand in the middle of the
// panel, the outer cards as far from its edges on the left as on the right.
TEST_F(Storage, AFullTabStandsInTheMiddleOfThePanel) {
    openFullProductsTab();
    auto main = Object::find("CommonObject/PanelStorage/Main");
    auto panel = main->child("Panel");
    const float panelLeft = panel->localPosition().x - panel->get<Widget>()->size().x / 2.0f;
    const float panelRight = panelLeft + panel->get<Widget>()->size().x;
    float left = 1e9f, right = -1e9f;
    for (int at = 0; at < StorageController::kSlots; ++at) {
        auto card = slot(at)->child("Card");
        ASSERT_TRUE(card) << at;
        const float x = main->child("List")->localPosition().x + slot(at)->localPosition().x;
        left = std::min(left, x - card->get<Widget>()->size().x / 2.0f);
        right = std::max(right, x + card->get<Widget>()->size().x / 2.0f);
    }
    EXPECT_NEAR(left - panelLeft, panelRight - right, 1.0f);
}

// A finger drags the full products tab up over its cards until the fourth row, which starts below the
// window, stands inside it.
TEST_F(Storage, AFullTabScrollsToItsLastRowUnderTheFinger) {
    openFullProductsTab();
    auto list = Object::find("CommonObject/PanelStorage/Main/List");
    auto window = list->get<Panel>();
    const auto last = [&] {
        const glm::vec4 clip = window->localClipRect();
        const float y = slot(StorageController::kSlots - 1)->localPosition().y;
        return y - kCardHalf >= clip.y - 0.5f && y + kCardHalf <= clip.w + 0.5f;
    };
    EXPECT_FALSE(last()) << "the fourth row starts out of sight";
    drag({300, 500}, {300, 260});
    seconds(1.0f);
    EXPECT_TRUE(last());
}

}  // namespace
}  // namespace qm::test
