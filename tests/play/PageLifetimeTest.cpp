// Pictures follow the scene shown: behind the black cover the pages that only the scene before used leave
// before the next scene's are read, the pages both use stay the same textures, and the title's cover page
// goes with the title.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "missions/MissionData.h"
#include "platform/Texture.h"
#include "shell/LoadingScene.h"
#include "shell/VariableSystem.h"
#include "support/DriveRun.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::MissionData;

constexpr int kFramesAtMost = 60 * 20;
constexpr const char* kMapPicture = "Map/Button/Open";       // only the map draws its page
constexpr const char* kSharedPicture = "Help/Guide/Bubble";  // the map and every mission scene hold it
constexpr const char* kCoverPicture = "Menu/Cover";
constexpr const char* kMapRoot = "UI Root/Scroll View";

class PageLifetimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch_ = makeScratch("quillmoor-pages");
        ASSERT_FALSE(scratch_.empty());
        app::Options options;
        options.headless = true;
        options.saveFolder = scratch_ / "save";
        options.seed = 3;
        options.startTime = "2026-03-04T10:00:00";
        if (!app::start(options)) GTEST_SKIP() << "the game cannot run here";
        started_ = true;
    }
    void TearDown() override {
        if (started_) app::shutdown();
        std::filesystem::remove_all(scratch_);
    }

    // Drawn frames, so that the pages go to the driver as they do in play.
    static void frames(int count) {
        for (int n = 0; n < count; ++n) {
            app::step();
            app::draw();
            app::present();
        }
    }
    static bool until(const std::function<bool()>& done) {
        for (int n = 0; n < kFramesAtMost && !done(); ++n) frames(1);
        return done();
    }
    static bool arrived(const char* scene) {
        return until([scene] { return Scenes::current() == scene && !Scenes::loading(); });
    }
    // The page of a sprite, held by nothing of the test's own.
    static std::weak_ptr<Texture> pageOf(const char* picture) { return Runtime::sprite(picture)->texture; }

    std::filesystem::path scratch_;
    bool started_ = false;
};

TEST_F(PageLifetimeTest, BehindTheCoverTheOldScenesPagesGoBeforeTheNextIsReadAndSharedOnesStay) {
    ASSERT_TRUE(arrived("Menu"));
    frames(30);
    const auto cover = pageOf(kCoverPicture);
    ASSERT_FALSE(cover.expired());

    LoadingScene::ShowLoadingScene("Mission", true);
    ASSERT_TRUE(arrived("Mission"));
    frames(10);
    EXPECT_TRUE(cover.expired()) << "the title's cover page outlived the title";
    const auto map = pageOf(kMapPicture);
    const auto shared = pageOf(kSharedPicture);
    ASSERT_FALSE(map.expired());
    ASSERT_FALSE(shared.expired());

    VariableSystem::mission = 2;
    ASSERT_EQ(MissionData::READ_XML(2), MissionData::ReadResult::Read);
    LoadingScene::ShowLoadingScene("Farm", true);
    ASSERT_TRUE(until([] { return Scenes::loading() && !Object::find(kMapRoot); }));
    EXPECT_EQ(Scenes::current(), "Mission") << "the map went only with the build";
    EXPECT_TRUE(map.expired()) << "the map's page is held while the farm's are read";
    EXPECT_FALSE(shared.expired());

    ASSERT_TRUE(arrived("Farm"));
    frames(10);
    EXPECT_EQ(shared.lock(), Runtime::sprite(kSharedPicture)->texture)
        << "a page both scenes use was read again";
    EXPECT_TRUE(map.expired());
}

}  // namespace
}  // namespace qm::test
