/*
 * Checks the hit URL that the analytics logger builds and sends, the stored device id and the rule
 * of a single logger. SetUp points the settings at the loopback server and adds the logger without
 * running a frame. The tests therefore step once before they use the instance or the client id,
 * except the one that wants sr and cid still empty.
 */
#include "online/GoogleAnalytics.h"

#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "engine/Settings.h"
#include "online/OnlineNet.h"
#include "online/OnlineTest.h"

namespace qm::test {
namespace {

class GoogleAnalyticsTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        Settings::set("analyticsEndpoint", server.base());
        Settings::set("analyticsPropertyId", "UA-1-2");
        Settings::set("analyticsBundleId", "com.quill.moor");
        Settings::set("analyticsAppName", "Quill moor");
        Settings::set("analyticsAppVersion", "1.0.3+b");
        logger_ = Object::create("GoogleAnalytics")->add<GoogleAnalytics>();
    }
    // The logger is destroyed, and a frame runs, before the base teardown.
    void TearDown() override {
        Object::find("GoogleAnalytics")->destroy();
        step();
        OnlineTest::TearDown();
    }
    Handle<GoogleAnalytics> logger_;
};

// sr, tid, aid and av go as they are; an, cid and the title are escaped.
TEST_F(GoogleAnalyticsTest, SendsOneAppviewHitAsWritten) {
    step();
    ASSERT_EQ(GoogleAnalytics::instance, logger_.get());
    const std::string cid = logger_->clientID;
    ASSERT_EQ(cid.size(), 32u);
    GoogleAnalytics::instance->LogScreen("N\xC3\xB4ng tr\xE1\xBA\xA1i 1");
    ASSERT_TRUE(stepUntil([&] { return !server.targets().empty(); }));
    // The plus in av stays as written, where escaping would give %2b; in an and cd a plus stands
    // for a blank.
    EXPECT_EQ(server.targets().front(),
              "/collect?v=1&ul=en-us&t=appview&sr=1280x720&an=Quill+moor&a=448166238&tid=UA-1-2"
              "&aid=com.quill.moor&cid=" +
                  cid + "&_u=.sB&av=1.0.3+b&_v=ma1b3&cd=N%c3%b4ng+tr%e1%ba%a1i+1&qt=2500&z=185");
}

TEST_F(GoogleAnalyticsTest, KeepsOneDeviceIdAcrossRelaunchesAndASecondLoggerEndsItself) {
    step();
    const std::string first = logger_->clientID;
    auto second = Object::create("Second")->add<GoogleAnalytics>();
    step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GoogleAnalytics::instance, logger_.get());
    EXPECT_EQ(preferences().getText(GoogleAnalytics::kClientIdKey), first);
    // After reopening, the id must come from the stored preference; a newly made one would differ
    // from the first.
    reopen();
    EXPECT_EQ(GoogleAnalytics::deviceId(), first);
}

TEST_F(GoogleAnalyticsTest, BeforeTheFirstFrameSrAndCidAreEmpty) {
    EXPECT_NE(logger_->hitUrl("x").find("&sr=&an="), std::string::npos);
    EXPECT_NE(logger_->hitUrl("x").find("&cid=&_u"), std::string::npos);
}

TEST_F(GoogleAnalyticsTest, WithNoEndpointNothingIsSent) {
    Settings::set("analyticsEndpoint", "");
    step();
    // Taken after the first step, so that only what LogScreen causes is compared.
    const int before = OnlineNet::requests();
    GoogleAnalytics::instance->LogScreen("Mission");
    step(5);
    EXPECT_EQ(OnlineNet::requests(), before);
}

}  // namespace
}  // namespace qm::test
