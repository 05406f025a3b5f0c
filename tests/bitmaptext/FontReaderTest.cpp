/*
 * Checks the components that take a text request for one baked font and show it through the label
 * on the same object. A request is stored when made and laid out on the next step, so the tests
 * make requests, run `frames`, and then look at the glyph objects. They also count the tables
 * read, to show that readers of one font share it.
 */
#include <gtest/gtest.h>

#include "BitmapTextTest.h"
#include "bitmaptext/FontLibrary.h"
#include "bitmaptext/HelpFontRead.h"
#include "bitmaptext/MoneyFontRead.h"
#include "bitmaptext/New1FontRead.h"
#include "bitmaptext/New2FontRead.h"
#include "bitmaptext/New3FontRead.h"
#include "bitmaptext/Social2FontRead.h"
#include "bitmaptext/SocialFontRead.h"
#include "engine/SpriteRenderer.h"

namespace Tolvan::test {
namespace {

// A caller that asks on its own first frame, before the reader below it has loaded its table.
class AsksOnStart : public qm::Component {
  public:
    void start() override {
        // The arguments begin with sorting layer, order in the layer, alignment and text.
        object().get<New3FontRead>()->New3Read("ButtonBG2", 1, BitmapFont::kLeft, "-1", 0, 0);
    }
};

class FontReaderTest : public BitmapTextTest {
  protected:
    // Puts the label on the object along with the reader, which needs one to show anything. The
    // object's name can be chosen so that tests can tell readers apart.
    template <class Reader>
    qm::Handle<Reader> reader(const std::string& name = "Label") {
        auto made = qm::Object::create(name);
        made->add<Label>();
        return made->add<Reader>();
    }
    // Dereferences the label directly, so it suits readers made by `reader` and not one without a
    // label.
    static Label& labelOf(const FontReader& reader) { return *reader.object().get<Label>(); }
};

TEST_F(FontReaderTest, ARequestMadeBeforeLoadingShowsOnTheFirstStep) {
    auto object = qm::Object::create("Price");
    // Away from the origin, so that the world positions checked below differ from the local ones.
    object->setLocalPosition({1.0f, 2.0f, 0.0f});
    object->add<AsksOnStart>();  // its first frame comes before the reader's
    object->add<Label>();
    auto read = object->add<New3FontRead>();
    // Adding the component does not load the font; that waits for the first step.
    EXPECT_FALSE(read->bitmapFont);
    frames(1);
    ASSERT_TRUE(read->bitmapFont);
    EXPECT_EQ(shown(*object), "-1");
    // The flag is down again once the request has been shown, so later steps do not repeat the
    // layout.
    EXPECT_FALSE(read->isUpdate);
    const auto made = glyphs(*object);
    // Left aligned: the bottom-left of "-" is the label's origin.
    EXPECT_NEAR(made[0]->position().x, 1.0f, 1e-6f);
    EXPECT_NEAR(made[0]->position().y, 2.0f, 1e-6f);
    EXPECT_EQ(containers(*object).front()->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(made[1]->get<qm::SpriteRenderer>()->sortingLayer(), "ButtonBG2");
    EXPECT_EQ(made[1]->get<qm::SpriteRenderer>()->order(), 1);
}

TEST_F(FontReaderTest, OnlyTheLastRequestBeforeAStepIsShownOnce) {
    auto read = reader<New1FontRead>();
    // Lets the reader load first, so this covers requests made after loading, unlike the test
    // above.
    frames(1);
    read->New1Read("12", 1, BitmapFont::kCentre, "First", 0, 10);
    read->New1Read("12", 2, BitmapFont::kLeft, "Second", 0, 10);
    // Set after both requests and still expected on the glyphs, because the layout happens at the
    // step and not inside `New1Read`.
    labelOf(*read).color = {1.0f, 0.0f, 0.0f, 1.0f};  // the caller's tint, set in the same frame
    frames(1);
    Label& label = labelOf(*read);
    // Two requests but one layout: the second overwrote the first before the step, and its
    // alignment and order are the ones found below.
    EXPECT_EQ(label.layouts(), 1);
    EXPECT_EQ(shown(read->object()), "Second");
    EXPECT_EQ(label.alignment, BitmapFont::kLeft);
    EXPECT_EQ(label.sortingOrderInLayer, 2);
    EXPECT_EQ(glyphs(read->object())[0]->get<qm::SpriteRenderer>()->color(), glm::vec4(1, 0, 0, 1));

    // Some frames later a new request replaces the text; an empty one shows nothing.
    frames(3);
    read->New1Read("12", 1, BitmapFont::kCentre, "Đá", 0, 10);
    frames(1);
    EXPECT_EQ(shown(read->object()), "Đá");
    EXPECT_EQ(containers(read->object()).size(), 1u);
    // An empty text must remove the container altogether, not leave one without glyphs.
    read->New1Read("12", 1, BitmapFont::kCentre, "", 0, 10);
    frames(1);
    EXPECT_TRUE(containers(read->object()).empty());
}

TEST_F(FontReaderTest, ReadersOfOneFontShareOneLoadedTable) {
    auto a = reader<New3FontRead>("A");
    auto b = reader<New3FontRead>("B");
    auto other = reader<New1FontRead>("C");
    frames(1);
    // Compares identity, not content: both readers must hold the very same font.
    EXPECT_EQ(a->bitmapFont, b->bitmapFont);
    EXPECT_NE(a->bitmapFont, other->bitmapFont);
    a->New3Read("ButtonBG2", 1, 0, "3", 0, 0);
    b->New3Read("ButtonBG2", 1, 0, "3", 0, 0);
    frames(1);
    // The same sprite object on both labels, so glyphs are not copied for each reader.
    EXPECT_EQ(glyphs(a->object())[0]->get<qm::SpriteRenderer>()->sprite(),
              glyphs(b->object())[0]->get<qm::SpriteRenderer>()->sprite());
    // Made after the table was loaded, to show that a late reader gets the existing one.
    auto late = reader<New3FontRead>("D");
    frames(1);
    EXPECT_EQ(late->bitmapFont, a->bitmapFont);
    // Four readers, two tables: A, B and D share New3, and C has New1.
    EXPECT_EQ(FontLibrary::tablesRead(), 2);
}

TEST_F(FontReaderTest, EveryReaderShowsItsOwnFont) {
    // Each object is named after the font its reader should report, which lets the loop below
    // check the name without a second list.
    auto help = reader<HelpFontRead>("Help");
    auto money = reader<MoneyFontRead>("Money");
    auto new1 = reader<New1FontRead>("New1");
    auto new2 = reader<New2FontRead>("New2");
    auto new3 = reader<New3FontRead>("New3");
    auto social2 = reader<Social2FontRead>("Social2");
    auto social = reader<SocialFontRead>("Social");
    // The text is the same for all seven, so the font is what tells them apart. It pairs a letter
    // carrying two marks with a digit.
    help->HelpRead("12", 1, 0, "Ắ1", 0, 0);
    money->MoneyRead("12", 1, 0, "Ắ1", 0, 0);
    new1->New1Read("12", 1, 0, "Ắ1", 0, 0);
    new2->New2Read("12", 1, 0, "Ắ1", 0, 0);
    new3->New3Read("12", 1, 0, "Ắ1", 0, 0);
    social2->Social2Read("12", 1, 0, "Ắ1", 0, 0);
    social->SocialRead("12", 1, 0, "Ắ1", 0, 0);
    frames(1);
    const FontReader* all[] = {help.get(), money.get(),   new1.get(),  new2.get(),
                               new3.get(), social2.get(), social.get()};
    for (const FontReader* read : all) {
        SCOPED_TRACE(read->fontName());
        EXPECT_EQ(read->object().name(), read->fontName());
        EXPECT_EQ(shown(read->object()), "Ắ1");
        EXPECT_EQ(read->bitmapFont, FontLibrary::font(read->fontName()));
    }
    // Counted after the loop, so the library lookups in it must have reused the tables that the
    // readers loaded.
    EXPECT_EQ(FontLibrary::tablesRead(), 7);
}

TEST_F(FontReaderTest, AReaderWithoutALabelSaysSoOnce) {
    // Announced before the reader runs, since the error comes during a step.
    expectError("Lonely: the New2 font reader has no label");
    auto read = qm::Object::create("Lonely")->add<New2FontRead>();
    read->New2Read("12", 1, 0, "Level 3", 0, 10);
    frames(1);
    // A second request with another text, to show that the complaint is not repeated for each
    // request.
    read->New2Read("12", 1, 0, "Level 4", 0, 10);
    frames(1);
    EXPECT_EQ(errors().size(), 1u);
    // The request counts as handled even though nothing could be shown, so it is not left pending.
    EXPECT_FALSE(read->isUpdate);
}

}  // namespace
}  // namespace Tolvan::test
