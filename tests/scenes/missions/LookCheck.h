#pragma once
// Looking at a dialog as the player sees it: every caption under it fits its box at a readable size and, when
// it reaches into its window (the screen, or the clipped list it scrolls in), lies wholly inside; and the
// screen drawn for real without a display, saved beside the tests' build to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/RenderPass.h"
#include "platform/Display.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace qm::test {

class LookCheck {
  public:
    static constexpr float kReadable = 20.0f;

    static void expectCaptionsFit(const Object& under, const RenderView& view) {
        const glm::vec4 screen{0.0f, 0.0f, 1280.0f, 720.0f};
        for (const Handle<Label>& label : under.getAllInChildren<Label>(true)) {
            if (label->text().empty()) continue;
            SCOPED_TRACE(label->object().path() + " \"" + label->text() + "\"");
            EXPECT_TRUE(label->layout().fits);
            EXPECT_GE(label->printedSize(), kReadable);
            if (!label->object().activeInHierarchy()) continue;
            const glm::vec4 window = label->panel()->screenClip(view).value_or(screen);
            const glm::vec4 box = label->screenRect(view);
            const bool reaches = box.x < window.x + window.z && box.x + box.z > window.x &&
                                 box.y < window.y + window.w && box.y + box.w > window.y;
            if (!reaches) continue;
            EXPECT_GE(box.x, window.x - 0.5f);
            EXPECT_GE(box.y, window.y - 0.5f);
            EXPECT_LE(box.x + box.z, window.x + window.z + 0.5f);
            EXPECT_LE(box.y + box.w, window.y + window.w + 0.5f);
        }
    }

    // The offscreen display, or nothing when the machine has none (the caller skips).
    static std::unique_ptr<Display> display() {
        try {
            return std::make_unique<Display>(DisplayOptions{.offscreen = true});
        } catch (const DisplayError& error) {
            std::cout << "no offscreen display: " << error.what() << "\n";
            return nullptr;
        }
    }

    static void shoot(Display& display, const std::string& name) {
        RenderPass pass;
        pass.render(display);
        const auto file = std::filesystem::path(QM_TEST_BIN_DIR) / ("mission-" + name + ".png");
        display.readPixels().savePng(file);
        std::cout << "saved " << file.string() << "\n";
        EXPECT_GT(pass.drawList().batches().size(), 0u) << name;
    }
};

}  // namespace qm::test
