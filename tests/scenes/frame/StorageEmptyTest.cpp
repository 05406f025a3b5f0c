#include "scenes/frame/FrameTest.h"
#include "ui/Label.h"

namespace qm::test {
namespace {

constexpr const char* kEmpty = "CommonObject/PanelStorage/Main/Empty";

class StorageEmpty : public FrameTest {
  protected:
    static std::string emptyLine() {
        auto line = Object::find(kEmpty);
        return line ? line->get<Label>()->text() : "(hidden)";
    }
};

// An empty tab says so in the player's language, and the line gives way to the slots once goods come in.
TEST_F(StorageEmpty, AnEmptyTabSaysSoUntilGoodsComeIn) {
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

}  // namespace
}  // namespace qm::test
