#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "BitmapTextTest.h"
#include "bitmaptext/FontLibrary.h"
#include "engine/Camera.h"
#include "engine/RenderPass.h"
#include "platform/Display.h"
#include "platform/Image.h"

namespace Tolvan::test {
namespace {

constexpr glm::vec3 kBackdrop{0.55f, 0.72f, 0.42f};
constexpr float kLeftEdge = -6.2f;  // world units
constexpr float kTopRow = 2.75f;
constexpr float kRowStep = 0.98f;

struct Sample {
    const char* font;
    const char* text;
    int alignment;
};

// Every font, in a few of the texts the game shows with it, drawn for real without a display and saved beside
// the tests' build so that it can be looked at.
using BitmapTextShowcase = BitmapTextTest;

TEST_F(BitmapTextShowcase, DrawsEveryFont) {
    std::unique_ptr<qm::Display> display;
    try {
        display = std::make_unique<qm::Display>(qm::DisplayOptions{.offscreen = true});
    } catch (const qm::DisplayError& error) {
        GTEST_SKIP() << "no offscreen display: " << error.what();
    }
    auto camera = qm::Object::create("Camera")->add<qm::Camera>();
    camera->setClearColor(kBackdrop);
    const Sample samples[] = {
        {"Help", "Chạm và giữ để sản xuất - Tap and hold!", BitmapFont::kLeft},
        {"Money", "12,345 $  ĐỒNG: 678", BitmapFont::kLeft},
        {"New1", "Máy xay bột  Ắ Ấ Ợ", BitmapFont::kLeft},
        {"New2", "Level 3  Cấp độ 7", BitmapFont::kLeft},
        {"New3", "-1  3/5  -25  (42%)", BitmapFont::kLeft},
        {"Social2", "Bạn bè: Quỳnh, Hưng & Thảo @home", BitmapFont::kLeft},
        {"Social", "1111111  Tiếp tục?", BitmapFont::kLeft},
    };
    float y = kTopRow;
    for (const Sample& sample : samples) {
        auto object = qm::Object::create(sample.font);
        object->setLocalPosition({kLeftEdge, y, 0.0f});
        auto label = object->add<Label>();
        label->alignment = sample.alignment;
        if (std::string(sample.font) == "New2") label->color = {71 / 255.0f, 56 / 255.0f, 34 / 255.0f, 1.0f};
        label->createLabel(*FontLibrary::font(sample.font), sample.text, 0, 10);
        y -= kRowStep;
    }
    // Right and centre alignment against a marker line at x = 6.
    auto right = qm::Object::create("Right");
    right->setLocalPosition({6.0f, -3.4f, 0.0f});
    auto label = right->add<Label>();
    label->alignment = BitmapFont::kRight;
    label->createLabel(*FontLibrary::font("New3"), "right 99", 0, 8);

    frames(2);
    qm::RenderPass pass;
    pass.render(*display);
    const qm::Image shot = display->readPixels();
    const auto file = std::filesystem::path(QM_TEST_BIN_DIR) / "bitmaptext-showcase.png";
    shot.savePng(file);
    std::cout << "saved " << file.string() << "\n";
    // One batch a label: its glyphs share one atlas page.
    EXPECT_EQ(pass.drawList().batches().size(), std::size(samples) + 1);
}

}  // namespace
}  // namespace Tolvan::test
