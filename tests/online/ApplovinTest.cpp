#include "online/Applovin.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "online/AnalyticsManager.h"
#include "platform/AdSdkStandIn.h"
#include "support/RuntimeTest.h"

namespace qm::test {
namespace {

using Kind = AdSdk::Kind;

class ApplovinTest : public RuntimeTest {
  protected:
    // The log test expects the length 86 (4 + 10 + 1 + 52 + 1 + 10 + 1 + 7), so a key of another
    // length needs that text changed too.
    static constexpr const char* kKey =
        "kEy_0123456789-abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789-abcdefg";

    void SetUp() override {
        RuntimeTest::SetUp();
        sdk_ = std::make_shared<AdSdkStandIn>();
        AdSdk::set(sdk_);
        Settings::set("adSdkKey", kKey);
        Settings::set("adInterstitialId", "0123456789abcdef");
        log::setWatcher([this](log::Level, std::string_view text) { lines_.emplace_back(text); });
        Object::create("Analytics")->add<AnalyticsManager>();
        ads_ = Object::create("Ads")->add<Applovin>();
        frames();
    }
    void TearDown() override {
        AdSdk::set(nullptr);
        RuntimeTest::TearDown();
    }
    // Runs frames at 60 to the second; adding 0.5 rounds to the nearest frame, so 1.9 s is 114
    // frames. Game time advances only as far as the time scale lets it.
    void seconds(float span) { frames(static_cast<int>(span * 60.0f + 0.5f)); }
    int count(std::string_view text) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    std::shared_ptr<AdSdkStandIn> sdk_;
    Handle<Applovin> ads_;
    std::vector<std::string> lines_;
};

// 2, 4, 8, 16, 32, 64, 64 seconds; a success makes the next failure wait 2 seconds again.
TEST_F(ApplovinTest, WaitsLongerAfterEachFailedLoad) {
    ASSERT_EQ(sdk_->loads(Kind::Interstitial), 1);
    ASSERT_EQ(sdk_->loads(Kind::Rewarded), 1);
    int loads = 1;
    // Each wait is bracketed: for 2 s, 114 frames must bring no load and 12 more must bring one.
    // The second 64 shows that the doubling stops there.
    for (float wait : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) {
        sdk_->events().interstitialLoadFailed("0123456789abcdef", -1);
        seconds(wait - 0.1f);
        EXPECT_EQ(sdk_->loads(Kind::Interstitial), loads) << wait;
        seconds(0.2f);
        EXPECT_EQ(sdk_->loads(Kind::Interstitial), ++loads) << wait;
    }
    sdk_->events().interstitialLoaded("0123456789abcdef");
    EXPECT_EQ(ads_->interstitialRetryAttempt, 0);
    sdk_->events().interstitialLoadFailed("0123456789abcdef", -1);
    seconds(2.1f);
    EXPECT_EQ(sdk_->loads(Kind::Interstitial), loads + 1);
    EXPECT_EQ(sdk_->loads(Kind::Rewarded), 1);  // the two kinds keep their own counters
}

TEST_F(ApplovinTest, APauseHoldsTheBackOff) {
    sdk_->events().rewardedLoadFailed("?", -1);
    Time::setScale(0.0f);
    seconds(10.0f);
    EXPECT_EQ(sdk_->loads(Kind::Rewarded), 1);
    Time::setScale(1.0f);
    seconds(2.1f);
    EXPECT_EQ(sdk_->loads(Kind::Rewarded), 2);
}

// Never two interstitials within 30 seconds of game time; none in the first 30 seconds of play.
TEST_F(ApplovinTest, KeepsThirtySecondsOfGameTimeBetweenInterstitials) {
    sdk_->setReady(Kind::Interstitial, true);
    seconds(29.0f);
    ads_->ShowInterstitial();
    EXPECT_EQ(sdk_->shows(Kind::Interstitial), 0);
    seconds(1.5f);
    ads_->ShowInterstitial();
    EXPECT_EQ(sdk_->shows(Kind::Interstitial), 1);
    EXPECT_EQ(count("Event was logged: Interstitial"), 1);

    sdk_->events().interstitialHidden("0123456789abcdef");
    EXPECT_EQ(sdk_->loads(Kind::Interstitial), 2);  // the next load starts at once
    // Ready again, so that only the interval can refuse the next show. The paused 60 s add
    // nothing: 29.8 s is still too early and 30.3 s is enough.
    sdk_->setReady(Kind::Interstitial, true);
    Time::setScale(0.0f);
    seconds(60.0f);
    Time::setScale(1.0f);
    seconds(29.8f);
    ads_->ShowInterstitial();
    EXPECT_EQ(sdk_->shows(Kind::Interstitial), 1);
    seconds(0.5f);
    ads_->ShowInterstitial();
    EXPECT_EQ(sdk_->shows(Kind::Interstitial), 2);
    EXPECT_EQ(count("Event was logged: Interstitial"), 2);
}

TEST_F(ApplovinTest, TheStandInHasNoAdReadyAndTheKeyNeverReachesTheLog) {
    EXPECT_TRUE(sdk_->hasKey());
    // Waits past the first 30 seconds, so that a missing ad is the only reason left for showing
    // nothing.
    seconds(40.0f);
    ads_->ShowInterstitial();
    ads_->ShowRewarded("x");
    EXPECT_EQ(sdk_->shows(Kind::Interstitial) + sdk_->shows(Kind::Rewarded), 0);
    EXPECT_GT(count("ads: sdk key set (86 characters)"), 0);
    EXPECT_EQ(count(kKey), 0);
    // Looking for the first 12 characters also catches a key that was logged shortened.
    EXPECT_EQ(count(std::string_view(kKey).substr(0, 12)), 0);
}

TEST_F(ApplovinTest, ASecondManagerEndsItselfAndTheFirstStays) {
    auto second = Object::create("Ads2")->add<Applovin>();
    frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Applovin::Instance, ads_.get());
}

}  // namespace
}  // namespace qm::test
