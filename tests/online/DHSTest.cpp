/*
 * Runs the DHS request routines against a loopback server and checks the exact query, the callback
 * chosen, the timeout and the cases where nothing may be sent. A routine is started on the runner
 * object and moves on as frames are stepped, with HTTP polled in the same step. The callbacks from
 * ok() and failed() write into result_, which is how a test sees which one ran and with what.
 */
#include "online/DHS.h"

#include <gtest/gtest.h>

#include "engine/Settings.h"
#include "online/OnlineNet.h"
#include "online/OnlineTest.h"

namespace qm::test {
namespace {

class DHSTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        Settings::set(DHS::kHostSetting, server.base());
    }
    // Runs a request to its end and returns which callback got it.
    std::string outcome(Routine task) {
        // Clears the last outcome first, or the wait below would end at once with the old one.
        result_.clear();
        runner().startRoutine(std::move(task));
        EXPECT_TRUE(stepUntil([this] { return !result_.empty(); }));
        return result_;
    }
    // The prefix keeps result_ non-empty even for an empty body, which outcome() needs to see that
    // the request ended.
    DHS::WebCallback ok() {
        return [this](const HttpRequest& request) { result_ = "ok:" + request.body(); };
    }
    DHS::WebCallback failed() {
        return [this](const HttpRequest& request) { result_ = "error:" + request.error(); };
    }
    std::string result_;
};

// Every value is escaped as UTF-8 with a blank as "+" and lower-case hexadecimal; a missing value is empty.
TEST_F(DHSTest, SendsTheExactQueryOfEachRequest) {
    const std::string odd = "Ann B/\xE1\xBB\x87&=";  // "ệ"
    const std::string oddSent = "Ann+B%2f%e1%bb%87%26%3d";
    struct Case {
        std::function<Routine()> start;
        std::string target;
    };
    // A missing value keeps its name with nothing after the equals sign, as in "locate=", and the
    // last argument of PostMeInfoUpdate must not show up in the query.
    const std::vector<Case> cases = {
        {[&] { return DHS::PostMeInfo(odd, "Bo", std::nullopt, "x"); },
         "/add_user.php?fb_id=" + oddSent + "&name=Bo&locate=&last_name=x"},
        {[&] { return DHS::PostMeInfoUpdate("1", "5", "a,b", "not sent"); },
         "/add_user.php?fb_id=1&diamond=5&achievement=a%2cb&tag=update1"},
        {[&] { return DHS::PostMeInfoMissionUpdate("1", "m;1|2"); },
         "/add_user.php?fb_id=1&mission_data=m%3b1%7c2&tag=update2"},
        {[&] { return DHS::GetRankingMission(7, ""); }, "/get_score_mission.php?mission=7&fb_ids="},
        {[&] { return DHS::GetRankingMission(12, "1,2"); }, "/get_score_mission.php?mission=12&fb_ids=1%2c2"},
        {[&] { return DHS::GetAllCurrentMission(std::nullopt); }, "/get_current_mission.php?fb_ids="},
        {[&] { return DHS::GetMeInfo(odd); }, "/get_user_info.php?fb_id=" + oddSent},
    };
    for (const Case& c : cases) {
        // No reply is set, so these requests get a 404; the server records the target before that,
        // and the grown count shows that back() belongs to this case.
        const std::size_t before = server.targets().size();
        runner().startRoutine(c.start());
        ASSERT_TRUE(stepUntil([&] { return server.targets().size() > before; })) << c.target;
        EXPECT_EQ(server.targets().back(), c.target);
    }
}

TEST_F(DHSTest, HandsTheReplyToSuccessAndAFailureToError) {
    server.reply("/get_score_mission.php", R"({"data":[]})");
    EXPECT_EQ(outcome(DHS::GetRankingMission(1, "", ok(), failed())), R"(ok:{"data":[]})");
    EXPECT_EQ(outcome(DHS::GetMeInfo("1", ok(), failed())), "error:HTTP 404");
}

// Five seconds of scaled frame time, 300 frames of the fixed step; a paused game never times out.
TEST_F(DHSTest, TimesOutAfterFiveSecondsOfScaledFrameTime) {
    server.reply("/get_current_mission.php", LoopbackServer::kHang);
    bool timedOut = false;
    // Starts as true, so that false at the end proves the callback saw an unfinished request.
    bool wasDone = true;
    runner().startRoutine(DHS::GetAllCurrentMission("", ok(), [&](const HttpRequest& request) {
        timedOut = true;
        wasDone = request.done();
    }));
    Time::setScale(0.0f);
    step(400);
    EXPECT_FALSE(timedOut);
    Time::setScale(1.0f);
    // 290 frames stay under the 300 of the timeout and 310 are past it; the 400 paused ones before
    // count for nothing.
    step(290);
    EXPECT_FALSE(timedOut);
    step(20);
    EXPECT_TRUE(timedOut);
    EXPECT_FALSE(wasDone);
    EXPECT_TRUE(result_.empty());
}

TEST_F(DHSTest, WithoutAnAddressNothingIsSentAndNobodyCalled) {
    Settings::set(DHS::kHostSetting, "");
    const int before = OnlineNet::requests();
    runner().startRoutine(DHS::GetRankingMission(3, "", ok(), failed()));
    runner().startRoutine(DHS::GetAllCurrentMission("", ok(), failed()));
    runner().startRoutine(DHS::PostMeInfo("1", "a", "b", "c", ok(), failed()));
    // 400 frames also outlast the five-second timeout, so a late error callback would be noticed.
    step(400);
    EXPECT_EQ(OnlineNet::requests(), before);
    EXPECT_TRUE(result_.empty());
    EXPECT_TRUE(server.targets().empty());
}

TEST_F(DHSTest, PostingTheCurrentMissionSendsNothingAndCallsNobody) {
    const int before = OnlineNet::requests();
    runner().startRoutine(DHS::PostMeCurrentMission(4, ok(), failed()));
    step(10);
    EXPECT_EQ(OnlineNet::requests(), before);
    EXPECT_TRUE(result_.empty());
}

// These are the standard MD5 values; the first has bytes such as 00 and 04, so a dropped leading
// zero would show.
TEST(DHSDigest, IsLowerCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(DHS::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(DHS::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace qm::test
