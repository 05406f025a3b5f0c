/*
 * Plays the whole game in-process against a loopback server, checking what the server is asked for
 * and that a refusing, silent or garbled one does not stall play. A test sets the server's
 * replies, calls start, which writes the settings overlay and launches the game, then
 * openBriefing, which plays to mission 1's briefing and clears the slowest-frame record. From
 * there it steps on and reads labels, the current scene or the addresses requested. The test's own
 * thread steps the frames while the server answers on another, and TearDown times the closing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "app/Game.h"
#include "engine/Collider.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/PressPicker.h"
#include "engine/Runtime.h"
#include "engine/Scenes.h"
#include "online/GoogleAnalytics.h"
#include "online/LoopbackServer.h"
#include "online/OnlineNet.h"
#include "platform/Scratch.h"
#include "ui/Label.h"

namespace qm::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kBriefing = "UI Root/Mission/Dialog/DialogMission";
constexpr const char* kRanking = "UI Root/Mission/Dialog/DialogMission/DialogLeft";
constexpr const char* kMissionOne = "UI Root/Scroll View/Map/Background1/MissionItem/1/Button";
constexpr double kStepsPerSecond = 60.0;
// Far above a frame's cost even under the sanitizers, far below any network wait.
constexpr auto kStalledStep = std::chrono::milliseconds(400);

// The whole game, headless, with the score server and the analytics endpoint set to a loopback address.
class OnlineLoopbackTest : public ::testing::Test {
  protected:
    void start(const std::string& server) {
        std::filesystem::create_directories(scratch_ / "overlay");
        // The overlay folder stays empty here, so nothing replaces the shipped file.
        if (server.empty()) return launch();  // the shipped settings
        // The shipped settings with the online addresses and ids filled in.
        std::ifstream shipped(QM_SOURCE_DIR "/assets/data/Settings.xml");
        std::string text((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
        for (auto [key, value] : {std::pair{"scoreServer", server},
                                  {"analyticsEndpoint", server},
                                  {"analyticsPropertyId", std::string("UA-7-1")},
                                  {"analyticsBundleId", std::string("farm.quill")},
                                  {"analyticsAppName", std::string("Quill Farm")},
                                  {"analyticsAppVersion", std::string("1.2")}}) {
            // The whole attribute pair is matched, as in key="scoreServer" value="", so a shipped
            // setting that is already filled in, or has its attributes in another order, fails the
            // test by name instead of being left unchanged.
            const std::string empty = std::string("key=\"") + key + "\" value=\"\"";
            const auto found = text.find(empty);
            ASSERT_NE(found, std::string::npos) << key;
            text.replace(found, empty.size(), std::string("key=\"") + key + "\" value=\"" + value + "\"");
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // launch starts the game.
        std::ofstream(scratch_ / "overlay" / "Settings.xml") << text;
        launch();
    }
    void launch() {
        app::Options options;
        options.headless = true;
        options.saveFolder = scratch_ / "save";
        options.overlayFolder = scratch_ / "overlay";
        options.seed = 7;
        options.startTime = "2026-03-04T10:00:00";
        // started_ stays false on this path, so TearDown does not shut down a game that did not
        // start.
        if (!app::start(options)) GTEST_SKIP() << "the game cannot run here";
        started_ = true;
    }
    void TearDown() override {
        if (!started_) return;
        const auto before = Clock::now();
        app::shutdown();
        // In the hanging case a request may still be open here, so shutdown must not wait for its
        // answer.
        EXPECT_LT(Clock::now() - before, std::chrono::seconds(1)) << "the game did not close at once";
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) {
            const auto before = Clock::now();
            app::step();
            // Only app::step is timed, so the sleeps in until do not count towards the slowest
            // frame.
            slowest_ = std::max(slowest_, Clock::now() - before);
        }
    }
    // Game time, not real time: 0.5 gives 30 frames, run as fast as they will go, and a part of a
    // frame is dropped.
    void seconds(double game) { steps(static_cast<int>(game * kStepsPerSecond)); }
    // Frames until `done` holds, at most `game` seconds of play, with a little real time between frames for
    // the server on the other thread.
    bool until(const std::function<bool()>& done, double game) {
        // With a limit of 3 this runs at most 180 frames, testing the condition before each one.
        for (int i = 0; i < game * kStepsPerSecond; ++i) {
            if (done()) return true;
            steps(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so that a condition met by the last frame still counts.
        return done();
    }
    // The part before the first slash names a root object and the rest is looked up below it: "UI
    // Root/Mission/Dialog" asks the root "UI Root" for "Mission/Dialog". The first root of that
    // name decides, and the handle is empty if there is none.
    static Handle<Object> at(const std::string& path) {
        const auto slash = path.find('/');
        for (const auto& root : Object::roots())
            if (root->name() == path.substr(0, slash)) return root->child(path.substr(slash + 1));
        return {};
    }
    void tap(const std::string& path) {
        auto target = at(path);
        ASSERT_TRUE(target) << path;
        auto collider = target->get<Collider>();
        ASSERT_TRUE(collider) << path;
        // The rectangle is used as x, y, width and height, so 100, 40, 60, 20 would be pressed at
        // its centre, 130, 50.
        const glm::vec4 rect = PressPicker::screenRect(*collider);
        press({rect.x + rect.z / 2, rect.y + rect.w / 2});
    }
    // A finger's press and release, a frame each, as the drive tool does.
    void press(glm::vec2 point) {
        Input::pointerMove(point);
        Input::pointerDown(point);
        steps(1);
        Input::pointerUp(point);
        steps(1);
    }
    // From the title to the briefing of mission 1: the back key on the map closes the day's gifts.
    void openBriefing() {
        ASSERT_TRUE(until([] { return Scenes::current() == "Menu"; }, 10));
        seconds(3);
        // The middle of the 1280x720 screen; the title takes the press and leads to the map.
        press({640, 360});
        ASSERT_TRUE(until([] { return Scenes::current() == "Mission" && !Scenes::loading(); }, 10));
        seconds(2);
        Input::key(Input::kBack);
        seconds(1);
        tap(kMissionOne);
        ASSERT_TRUE(until([] { return at(kBriefing) && at(kBriefing)->activeInHierarchy(); }, 2));
        // Frames spent on loading scenes so far are forgotten, so that slowest_ covers only play
        // from the open briefing on.
        slowest_ = {};
    }
    // Counts rows by their own active flag, whatever their parents' state. The handles are used
    // unchecked, so the briefing's objects must exist first.
    int rankedRows() const {
        int shown = 0;
        for (int row = 1; row <= 3; ++row)
            shown += at(std::string(kRanking) + "/ItemRank" + std::to_string(row))->activeSelf();
        return shown;
    }
    std::string rankText(int row, const char* label) const {
        return at(std::string(kRanking) + "/ItemRank" + std::to_string(row) + "/" + label)
            ->get<Label>()
            ->text();
    }

    // These outlive the game: TearDown runs before the fixture's members are destroyed, so the
    // folder and the server are still there during shutdown.
    ScratchFolder scratch_;
    LoopbackServer server_;
    Clock::duration slowest_{};
    bool started_ = false;
};

TEST_F(OnlineLoopbackTest, TheBriefingShowsThreeRankedFriendsAndTheScreenViewsArriveAsWritten) {
    // Four friends are sent for three rows, so the last one, Hoa, has no row to appear in.
    server_.reply("/get_score_mission.php", R"({"data":[{"name":"Lan","score":15200,"fb_id":"1"},
        {"name":"Minh Anh","score":9800,"fb_id":"2"},{"name":"Tuấn","score":4350,"fb_id":"3"},
        {"name":"Hoa","score":10,"fb_id":"4"}]})");
    server_.reply("/collect", "");
    start(server_.base());
    ASSERT_NO_FATAL_FAILURE(openBriefing());
    ASSERT_TRUE(until([this] { return rankedRows() == 3; }, 3));
    EXPECT_EQ(rankText(1, "Name"), "Lan");
    EXPECT_EQ(rankText(1, "Money"), "15,200");
    EXPECT_EQ(rankText(3, "Name"), "Tuấn");

    // The id differs from what a test could write down in advance, so it is read back from the
    // preferences and put into the expected address.
    const std::string id = Runtime::preferences().getText(GoogleAnalytics::kClientIdKey);
    ASSERT_EQ(id.size(), 32u);
    // Builds the full address, which is compared as one string, so parameter order and encoding
    // count as well as values. The space in "Quill Farm" arrives as a plus sign, and `title` must
    // be given already encoded, as "Menu+Screen" is.
    auto view = [&id](const std::string& title) {
        return "/collect?v=1&ul=en-us&t=appview&sr=1280x720&an=Quill+Farm&a=448166238&tid=UA-7-1&aid=farm."
               "quill"
               "&cid=" +
               id + "&_u=.sB&av=1.2&_v=ma1b3&cd=" + title + "&qt=2500&z=185";
    };
    // One copy of the list serves all the searches; they look anywhere in it, so the order of
    // arrival does not matter.
    const auto targets = server_.targets();
    for (const char* title : {"Menu+Screen", "Mission"})
        EXPECT_NE(std::find(targets.begin(), targets.end(), view(title)), targets.end()) << title;
    EXPECT_NE(std::find(targets.begin(), targets.end(), "/get_score_mission.php?mission=1&fb_ids="),
              targets.end());
}

// The server refuses, hangs or talks nonsense: no frame waits for it, the ranking stays empty and the game
// closes at once with a request still open.
class BadServerTest : public OnlineLoopbackTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadServerTest, PlayGoesOnWithoutAStalledFrame) {
    const std::string kind = GetParam();
    std::string address = server_.base();
    if (kind == "refuses") {
        address = "http://127.0.0.1:1/";  // nothing listens there
    } else {
        // "nonsense" has no branch of its own and gets the broken body: markup, two stray bytes
        // and JSON that is never closed. The \xff escape ends at the brace because that is not a
        // hex digit.
        const std::string body = kind == "hangs" ? LoopbackServer::kHang : "<html>\x01\xff{[\"data\"";
        server_.reply("/get_score_mission.php", body);
        server_.reply("/collect", body);
    }
    start(address);
    ASSERT_NO_FATAL_FAILURE(openBriefing());
    seconds(7);  // past the time-out, and the one retry is on its way
    EXPECT_EQ(rankedRows(), 0);
    // Checked before the tap on Start, so loading the farm is not measured.
    EXPECT_LT(slowest_, kStalledStep);
    tap(std::string(kBriefing) + "/DialogMid/Start");
    ASSERT_TRUE(until([] { return Scenes::current() == "Farm"; }, 10)) << "the mission does not start";
}

TEST_F(OnlineLoopbackTest, AsShippedNoConnectionIsMade) {
    start("");
    ASSERT_NO_FATAL_FAILURE(openBriefing());
    seconds(1);
    tap(std::string(kBriefing) + "/DialogMid/Start");
    ASSERT_TRUE(until([] { return Scenes::current() == "Farm"; }, 10));
    // Two views of the same rule: the game counts no request, and the loopback server, running but
    // never named to the game, saw none.
    EXPECT_EQ(OnlineNet::requests(), 0);
    EXPECT_TRUE(server_.targets().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadServerTest, ::testing::Values("refuses", "hangs", "nonsense"));

}  // namespace
}  // namespace qm::test
