#include <gtest/gtest.h>

#include "UiTest.h"
#include "ui/Grid.h"
#include "ui/ProgressBar.h"
#include "ui/UiSprite.h"

namespace qm {
namespace {

class LayoutTest : public test::UiTest {};

glm::vec2 at(const Handle<Object>& object) {
    return glm::vec2(object->localPosition());
}

TEST_F(LayoutTest, GridPlacesActiveChildrenInCells) {
    auto table = make("Grid");
    auto grid = table->add<Grid>();
    grid->setCellSize({100, 60});
    grid->setPerLine(3);
    std::vector<Handle<Object>> items;
    for (int i = 1; i <= 6; ++i) items.push_back(make(std::to_string(i), table));
    items[1]->setActive(false);
    grid->reposition();
    EXPECT_EQ(at(items[0]), glm::vec2(0, 0));
    EXPECT_EQ(at(items[2]), glm::vec2(100, 0));
    EXPECT_EQ(at(items[3]), glm::vec2(200, 0));
    EXPECT_EQ(at(items[4]), glm::vec2(0, -60));
    EXPECT_EQ(at(items[5]), glm::vec2(100, -60));

    // Columns: down first, then right; a destroyed child gives up its cell at once.
    grid->setArrangement(Grid::Arrangement::Columns);
    grid->setPerLine(2);
    items[0]->destroy();
    grid->reposition();
    EXPECT_EQ(at(items[2]), glm::vec2(0, 0));
    EXPECT_EQ(at(items[3]), glm::vec2(0, -60));
    EXPECT_EQ(at(items[4]), glm::vec2(100, 0));

    // A change of cell size takes effect when asked to lay out again.
    grid->setCellSize({100, 15});
    grid->reposition();
    EXPECT_EQ(at(items[3]), glm::vec2(0, -15));
}

TEST_F(LayoutTest, GridSortsNamesAsNumbers) {
    auto table = make("Grid");
    auto grid = table->add<Grid>();
    grid->setSorting(Grid::Sorting::ByName);
    grid->setCellSize({10, 10});
    auto ten = make("Item10", table), two = make("Item2", table), one = make("Item1", table);
    grid->reposition();
    EXPECT_EQ(at(one).x, 0.0f);
    EXPECT_EQ(at(two).x, 10.0f);
    EXPECT_EQ(at(ten).x, 20.0f);
}

TEST_F(LayoutTest, GridLaysOutWhenItStarts) {
    auto table = make("Grid");
    auto a = make("A", table, {7, 7}), b = make("B", table);
    table->add<Grid>()->setCellSize({50, 50});
    frames(1);
    EXPECT_EQ(at(a), glm::vec2(0, 0));
    EXPECT_EQ(at(b), glm::vec2(50, 0));
}

TEST_F(LayoutTest, ProgressBarFillsOrCutsItsForeground) {
    auto filled = make("Bar")->add<UiSprite>(picture(), UiSprite::Type::Filled);
    filled->setSize({300, 40});
    auto bar = filled->object().add<ProgressBar>();
    bar->setForeground(filled);
    int changes = 0;
    bar->onChange.add([&] { ++changes; });
    bar->setValue(0.25f);
    EXPECT_FLOAT_EQ(filled->fillAmount(), 0.25f);
    bar->setValue(7.0f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    bar->setValue(1.0f);
    EXPECT_EQ(changes, 2);

    // A sliced bar keeps its left end in place and gets shorter.
    auto sliced =
        make("Sliced", {}, {100, 0})->add<UiSprite>(picture(0, {10, 10, 10, 10}), UiSprite::Type::Sliced);
    sliced->setSize({300, 40});
    const float left = sliced->worldCorners()[0].x;
    auto cut = sliced->object().add<ProgressBar>();
    cut->setForeground(sliced);
    cut->setValue(0.5f);
    EXPECT_FLOAT_EQ(sliced->size().x, 150.0f);
    EXPECT_FLOAT_EQ(sliced->worldCorners()[0].x, left);
}

// The box round a picture's corners, local units.
glm::vec4 extent(UiSprite& sprite) {
    glm::vec4 out(1e9f, 1e9f, -1e9f, -1e9f);
    for (const UiVertex& corner : sprite.geometry()) {
        out.x = std::min(out.x, corner.position.x), out.y = std::min(out.y, corner.position.y);
        out.z = std::max(out.z, corner.position.x), out.w = std::max(out.w, corner.position.y);
    }
    return out;
}

TEST_F(LayoutTest, FilledPicturesShowTheirShareOfTheRectangle) {
    auto sprite = make("Fill")->add<UiSprite>(picture(), UiSprite::Type::Filled);
    sprite->setSize({200, 100});
    sprite->setFillAmount(0.5f);
    EXPECT_EQ(extent(*sprite), glm::vec4(-100, -50, 0, 50));
    sprite->setInvertFill(true);
    EXPECT_EQ(extent(*sprite), glm::vec4(0, -50, 100, 50));
    sprite->setInvertFill(false);
    sprite->setFillDirection(UiSprite::FillDirection::Vertical);
    sprite->setFillAmount(0.25f);
    EXPECT_EQ(extent(*sprite), glm::vec4(-100, -50, 100, -25));

    // A quarter of a clock: from twelve round to three, the top right quarter.
    sprite->setFillDirection(UiSprite::FillDirection::Radial);
    const glm::vec4 quarter = extent(*sprite);
    EXPECT_NEAR(quarter.x, 0.0f, 1e-3f);
    EXPECT_NEAR(quarter.y, 0.0f, 1e-3f);
    EXPECT_NEAR(quarter.z, 100.0f, 1e-3f);
    EXPECT_NEAR(quarter.w, 50.0f, 1e-3f);
    // Its uv follows the picture: the top right corner of the picture at the top right of the rectangle.
    bool corner = false;
    for (const UiVertex& v : sprite->geometry())
        if (glm::length(v.position - glm::vec2(100, 50)) < 1e-3f)
            corner = glm::length(v.uv - glm::vec2(1, 0)) < 1e-4f;
    EXPECT_TRUE(corner);
    sprite->setFillAmount(0.0f);
    EXPECT_TRUE(sprite->geometry().empty());
}

TEST_F(LayoutTest, TrimmedPictureFillsOnlyItsTrimmedPart) {
    auto sprite = make("Trim")->add<UiSprite>(picture(8.0f), UiSprite::Type::Filled);
    sprite->setSize({64, 64});
    sprite->setFillAmount(0.5f);
    // 8 px of trim at each side; half the fill ends at the middle of the untrimmed rectangle.
    EXPECT_EQ(extent(*sprite), glm::vec4(-24, -24, 0, 24));
    sprite->setType(UiSprite::Type::Tiled);
    sprite->setSize({100, 48});
    EXPECT_EQ(sprite->geometry().size(), 6u * 3u * 1u) << "48 px tiles: 3 across, one row";
    EXPECT_EQ(extent(*sprite), glm::vec4(-50, -24, 50, 24));
}

}  // namespace
}  // namespace qm
