// The machine label and material panel that nothing in the game makes, as a scene that carries them sees
// them: the machine label's own small font and its time text, and the material panel that stays empty.

#include <gtest/gtest.h>

#include <string>

#include "bitmaptext/BitmapFont.h"
#include "bitmaptext/FontLibrary.h"
#include "bitmaptext/Label.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/SortingLayers.h"
#include "factory/ButtonInPopupController.h"
#include "factory/FactoryFixture.h"
#include "factory/FactoryScenesController.h"
#include "factory/FontController.h"
#include "factory/MaterialTextController.h"

namespace factorytest {
namespace {

// How many glyphs a label object shows.
int glyphCount(const qm::Object& labelObject) {
    auto container = labelObject.child(Tolvan::BitmapFont::kContainerName);
    return container ? static_cast<int>(container->children().size()) : 0;
}

class AlternativePanels : public FactoryFixture {
  protected:
    void SetUp() override {
        FactoryFixture::SetUp();
        FactoryScenesController::SetLaguage();
        Tolvan::FontLibrary::use(qm::Runtime::resources(), &qm::Runtime::atlas());
        qm::SortingLayers::set({FontController::kSortingLayer});
    }
    void TearDown() override {
        FactoryFixture::TearDown();
        Tolvan::FontLibrary::reset();
    }
    qm::Handle<Tolvan::Label> label(qm::Object& parent, const char* name) {
        return qm::Object::create(name, parent.handle())->add<Tolvan::Label>();
    }
};

TEST_F(AlternativePanels, TheMachineLabelCutsItsOwnLatinFontAndCountsTheHoursDown) {
    // Every line of the font's table is one of the characters it holds, and it holds all that its atlas has.
    const std::vector<std::string> sample = {"0 0 10 10 0 10 A", "0 0 10 10 0 10 ă", "0 0 10 10 0 10 \"",
                                             "0 0 10 10 0 10 @", "0 0 10 10 0 10 |", "not a glyph"};
    EXPECT_EQ(FontController::ownLines(sample), (std::vector<std::string>{sample[0], sample[3], sample[4]}));
    EXPECT_EQ(std::string(FontController::kCharacters).size(), 83u);

    auto holder = qm::Object::create("MachineLabel");
    auto machine = holder->add<FontController>();
    machine->nameLabel = label(*holder, "Name");
    machine->timeLabel = label(*holder, "Time");
    machine->textNameMachine = "Bakery";
    machine->timesLeft = 71;
    frames(1);
    ASSERT_TRUE(machine->bitmapFont);
    EXPECT_LE(machine->bitmapFont->table()->size(), 83u);
    EXPECT_TRUE(machine->bitmapFont->table()->has(U'B'));
    EXPECT_FALSE(machine->bitmapFont->table()->has(U'ă'));
    EXPECT_EQ(glyphCount(machine->nameLabel->object()), 6);
    EXPECT_EQ(machine->nameLabel->sortingLayer, FontController::kSortingLayer);
    const std::string days = FactoryScenesController::text("DAYS");
    const std::string hours = FactoryScenesController::text("HOURS");
    EXPECT_EQ(machine->timeLabel->text, "2 " + days + " 23 " + hours);
    EXPECT_EQ(machine->dayLeft, 2);
    EXPECT_EQ(machine->hourLeft, 23);
    machine->timesLeft = 0;
    frames(1);
    EXPECT_EQ(machine->timeLabel->text, "");
    EXPECT_EQ(glyphCount(machine->timeLabel->object()), 0);
    // A Vietnamese name is drawn up to its first letter the font lacks.
    expectError("machine label font: the font has no glyph for \"ò\"");
    machine->nameLabel->setText("Lò bánh");
    machine->nameLabel->refresh();
    frames(1);
    EXPECT_EQ(glyphCount(machine->nameLabel->object()), 1);
}

TEST_F(AlternativePanels, TheMaterialPanelHasNoFontAndNoButton) {
    ASSERT_TRUE(setUpFactory());
    EXPECT_EQ(MaterialTextController::tableLines().size(), 62u);
    auto holder = qm::Object::create("MaterialPanel");
    auto panel = holder->add<MaterialTextController>();
    panel->labelNameProduct = label(*holder, "Name");
    panel->labelCountMaterial = {label(*holder, "Count1"), label(*holder, "Count2")};
    panel->nameProduct = "breads";
    frames(2);
    EXPECT_FALSE(panel->bitmapFont);
    EXPECT_EQ(panel->labelNameProduct->text, "breads");
    EXPECT_EQ(glyphCount(panel->labelNameProduct->object()), 0) << "a label without a font draws nothing";
    panel->SetValue();
    panel->SetName();
    EXPECT_EQ(panel->countMaterial, "") << "no product button was given";
    EXPECT_EQ(panel->type, 0);

    // Given a button for grape pie (one wheat and two grapes), the setters fill in what they would show.
    auto button = qm::Object::create("Button");
    button->add<ButtonInPopupController>()->IDbutton = 9;
    MaterialTextController::buttonSelect = button;
    panel->SetValue();
    panel->SetName();
    panel->SetLabel();
    EXPECT_EQ(panel->type, 2);
    EXPECT_EQ(panel->countMaterial, "1 vs 100");
    EXPECT_EQ(panel->countMaterial2, "2 vs 100");
    EXPECT_EQ(panel->nameProduct, "grapes_pie");
    EXPECT_EQ(panel->labelCountMaterial[1]->text, "2 vs 100");
    MaterialTextController::buttonSelect = {};
}

}  // namespace
}  // namespace factorytest
