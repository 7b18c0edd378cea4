/*
 * Checks when ads come up, what their callbacks do and what is reported, with a local provider
 * whose failures are switched through Conditions. Configure restarts the run with an ad policy,
 * StartServices begins the fetch that puts it into force, and StartWith does both. AskInterstitial
 * and AskRewarded then count in _continued and _granted how often the game went on or was paid. An
 * interstitial's continuation also runs when no ad could be shown, while a reward needs an ad
 * watched to its end.
 */
#include <gmock/gmock.h>

#include "sdk/Sdk.h"
#include "services/Ads.h"
#include "services/SDKConfig.h"
#include "support/ServicesRun.h"

namespace hop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AdUtilTest : public ServicesRun {
protected:
    /// Later members of the ad policy replace these.
    void Configure(std::string_view policy = R"("TypeRevenue": 1)") {
        // The policy is put in after a comma, so it must hold at least one member. The click caps
        // of 9 are high enough not to interfere in tests that set none.
        RestartWithConfig(
            Format(R"({{"ad_config": {{"IsShowInter": true, "MaxClickFull": 9, "MaxClickVideo": 9, {}}}}})", policy));
    }

    void StartWith(std::string_view policy = R"("TypeRevenue": 1)") {
        Configure(policy);
        StartServices();
    }

    static AdUtil& Manager() { return AdUtil::Instance(); }

    /// True when an ad came up.
    bool AskInterstitial() {
        // The count can rise within this call, when the request is answered without an ad.
        Ads::ShowInterstitial(Manager(), AdPlacement::close_shop_popup, [this] { ++_continued; });
        return Ad();
    }

    bool AskRewarded() {
        Ads::ShowRewarded(Manager(), AdPlacement::buy_item_shop, 4, [this] { ++_granted; });
        return Ad();
    }

    static void LeaveAndReturn() {
        Engine::Current().SetAppPaused(true);
        Engine::Current().SetAppPaused(false);
    }

    int _continued = 0;
    int _granted = 0;
};

TEST_F(AdUtilTest, WithoutAFetchNothingIsGrantedAndNothingIsStuck) {
    Conditions().FetchFails = true;
    StartServices();
    EXPECT_EQ(Logged("was unsuccessful"), 1);
    EXPECT_FALSE(AskInterstitial());
    EXPECT_FALSE(AskRewarded());
    // The game must go on without the interstitial, but the reward that was not earned is withheld
    // and logged.
    EXPECT_EQ(_continued, 1);
    EXPECT_EQ(_granted, 0);
    EXPECT_EQ(Logged("Not reward ads"), 1);
}

TEST_F(AdUtilTest, OnlyAnAdWatchedToItsEndPaysAndTheGameStandsStillMeanwhile) {
    StartServices();
    const float before = Time::RealNow();
    ASSERT_TRUE(AskRewarded());
    Wait(2.8f);
    // Exactly equal, because even the unscaled clock stands still from the request until the ad
    // closes.
    EXPECT_EQ(Time::RealNow(), before);
    CloseAdAfter(0);
    EXPECT_EQ(_granted, 0);
    EXPECT_GT(Time::RealNow(), before);

    ASSERT_TRUE(AskRewarded());
    // An ad runs for 3 s: the 2.8 s above fell short of that, and 3.1 s are enough.
    CloseAdAfter(3.1f);
    EXPECT_EQ(_granted, 1);
}

TEST_F(AdUtilTest, ARewardWhoseOwnerIsGoneIsSkipped) {
    StartServices();
    const Component& owner = SceneObject::Create("Owner").Add<Component>();
    Ads::ShowRewarded(owner, AdPlacement::buy_slot_pet, [this] { ++_granted; });
    // Loading another scene destroys the owner while its ad is still open. The ad is then watched
    // to its end, so only the missing owner can be what withholds the reward.
    Load("[]", "Next");
    CloseAdAfter(3.1f);
    EXPECT_EQ(_granted, 0);
}

TEST_F(AdUtilTest, PacesInterstitials) {
    StartWith(R"("TimeDelayShowInter": 5, "TimeBetweenShowFull": 10)");
    // Within the first 5 s no interstitial is shown, but the game continues, which makes the first
    // count.
    EXPECT_FALSE(AskInterstitial());
    Wait(5);
    ASSERT_TRUE(AskInterstitial());
    AskInterstitial();  // Dropped: one is on screen.
    EXPECT_EQ(_continued, 1);
    CloseAdAfter(20);
    EXPECT_EQ(_continued, 2);

    // The 20 s on screen do not count towards the 10 between two ads: 9 s after the close it is
    // still too early, and one second later it is not.
    Wait(9);
    EXPECT_FALSE(AskInterstitial());
    Wait(1);
    EXPECT_TRUE(AskInterstitial());
}

TEST_F(AdUtilTest, ClicksUpToTheCapEndAFormat) {
    StartWith(
        R"("MaxClickFull": 2, "MaxClickVideo": 2, "IsShowBanner": true, "IsBannerInStart": true, "MaxClickBanner": 2)");
    // The banner is still there before the third click and goes with it, one click past its cap of
    // 2. The full-screen formats below give out two ads, each clicked once, and refuse the third
    // request.
    for (int click = 0; click < 3; ++click) {
        auto* banner = Scene::FindFirst<AdView>();
        ASSERT_TRUE(banner);
        banner->Click();
    }
    EXPECT_FALSE(Scene::FindFirst<AdView>());

    const std::function<bool()> asks[] = {[this] { return AskInterstitial(); }, [this] { return AskRewarded(); }};
    for (const auto& ask : asks) {
        for (int click = 0; click < 2; ++click) {
            ASSERT_TRUE(ask());
            Ad()->Click();
            // Closing at once is enough, since a click counts whether or not the ad was watched.
            CloseAdAfter(0);
        }
        EXPECT_FALSE(ask());
    }
}

TEST_F(AdUtilTest, RetriesFailedLoadsEverMoreSlowly) {
    // The four cases together play through more than 330 s of game time, which coarse frames keep
    // short.
    _frameTime = 0.05f;
    // The wait after a failure doubles from 2 s and stops growing at 64: after the third it is 8,
    // after the sixth 64, and after the seventh 64 again instead of 128.
    const std::pair<int, float> nextTryAfterFailures[] = {{1, 2}, {3, 8}, {6, 64}, {7, 64}};
    for (const auto& [failures, delay] : nextTryAfterFailures) {
        Configure();
        Conditions().AdsFailToLoad = true;
        StartServices();
        // Into the wait that follows the last failure.
        float lastFailure = 0;
        // Adds up the waits before the last failure. For three failures that is 2 + 4 = 6 s, for
        // seven 126 s.
        for (int failure = 1; failure < failures; ++failure) lastFailure += static_cast<float>(1 << failure);
        Wait(lastFailure + 1);
        // Loading works again from here, in the middle of the wait, so the next try succeeds and
        // its time shows how long the wait was.
        Conditions().AdsFailToLoad = false;

        const SDKConfig& units = SDKConfig::Current();
        ASSERT_TRUE(WaitUntil([&] { return Sdk::Current().Ads->IsReady(units.InterAdUnitId); }, 200));
        // Allows from 0.1 s before to 1.1 s after the computed time, for the start-up and the
        // loading itself.
        EXPECT_NEAR(Time::Now(), lastFailure + delay + 0.5f, 0.6f) << failures;
        EXPECT_TRUE(Sdk::Current().Ads->IsReady(units.RewardAdUnitId));
    }
}

TEST_F(AdUtilTest, AnInterstitialThatIsNotReadyStillTakesItsSlot) {
    Configure(R"("TimeBetweenShowFull": 10)");
    Conditions().AdsFailToLoad = true;
    StartServices();
    EXPECT_FALSE(AskInterstitial());
    Conditions().AdsFailToLoad = false;
    Wait(5);
    // An ad could load by now, but only about 5 of the 10 s have passed since the request that
    // found none.
    EXPECT_FALSE(AskInterstitial());
    Wait(5.1f);
    EXPECT_TRUE(AskInterstitial());
}

TEST_F(AdUtilTest, GoesOnAfterAnAdFailsToDisplay) {
    StartWith();
    Conditions().AdsFailToDisplay = true;
    AskInterstitial();
    AskRewarded();
    Frames(3);
    EXPECT_EQ(_continued, 1);
    EXPECT_EQ(_granted, 0);
    // A hold left behind by an ad that never appeared would freeze the game for good.
    EXPECT_FALSE(Time::IsHeld());

    Conditions().AdsFailToDisplay = false;
    AskInterstitial();
    CloseAdAfter(0);
    AskRewarded();
    CloseAdAfter(3.1f);
    EXPECT_EQ(_continued, 2);
    EXPECT_EQ(_granted, 1);
}

TEST_F(AdUtilTest, AnInterstitialCanBeAskedForFromInsideAReward) {
    StartWith();
    Ads::ShowRewarded(Manager(), AdPlacement::skip_checkpoint_popup, [this] { AskInterstitial(); });
    CloseAdAfter(3.1f);
    // The reward's ad is closed, but the interstitial asked for in its callback is up. Ending the
    // first must not release the time that the second holds.
    EXPECT_TRUE(Time::IsHeld());
    EXPECT_EQ(_continued, 0);
    CloseAdAfter(0);
    EXPECT_FALSE(Time::IsHeld());
    EXPECT_EQ(_continued, 1);
}

TEST_F(AdUtilTest, AContinuationMayAskForTheNextInterstitial) {
    StartWith();
    Ads::ShowInterstitial(Manager(), AdPlacement::continue_checkpoint_button, [this] { AskInterstitial(); });
    CloseAdAfter(0);
    // The outer continuation only asks and counts nothing. The one is from the inner request,
    // which goes on without bringing up an ad.
    EXPECT_EQ(_continued, 1);
    EXPECT_FALSE(Ad());
}

TEST_F(AdUtilTest, ReturningToTheAppRestoresTimeAndShowsAPacedAd) {
    StartWith(R"("IsShowAOA": true, "TimeBetweenRefocusShow": 5, "TimeResetRefocusShow": 20)");
    // Closes the ad that comes up at the start, so that the pacing of the later ones can be
    // watched.
    CloseAdAfter(0);
    // Returning sets the scale back to 1 even when no ad follows, as here, where less than 5 s
    // have passed.
    Time::SetScale(0);
    LeaveAndReturn();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Ad());
    Wait(5);
    LeaveAndReturn();
    CloseAdAfter(0);

    AskInterstitial();
    CloseAdAfter(0);
    // Ten seconds would do after an ad shown on return, but after an interstitial it takes 20.
    Wait(10);
    LeaveAndReturn();
    EXPECT_FALSE(Ad());
}

TEST_F(AdUtilTest, ReportsAWatchedAdToAnalyticsAndAttribution) {
    StartWith();
    AskRewarded();
    Frames();
    Ad()->Click();
    CloseAdAfter(3.1f);

    // AskRewarded passes a 4 along with the placement, and it becomes part of the reported name.
    const std::string action = R"(","params":{"placement":"buy_item_shop_4","placement_level":"buy_item_shop_4_0"}})";
    // Ends in a comma, as both reports go on with members of their own after it.
    const std::string unit =
        Format(R"("ad_unit_id":"{0}","ad_platform":"house","ad_source":"Hopstacle","ad_unit_name":"{0}",)",
               SDKConfig::Current().RewardAdUnitId);
    const std::string end = R"("buy_item_shop_4","country_code":"ZZ","ad_format":"Rewarded"}})";
    // The match is exact in number and order: the request, the impression, the click and the
    // success follow the login, and nothing else may be written.
    EXPECT_THAT(Lines("analytics.jsonl"), ElementsAre(HasSubstr("login"), R"({"event":"show_rewarded_ads)" + action,
                                                      R"({"event":"ad_impression","params":{)" + unit +
                                                          R"("currency":"USD","value":0.0,"placement":)" + end,
                                                      R"({"event":"show_rewarded_ads_click)" + action,
                                                      R"({"event":"show_rewarded_ads_sucess)" + action));

    // The first run, with type 1, reported its revenue to analytics only. Types 0 and 2 each write
    // one line to attribution, in this order, under different event names.
    for (const char* policy : {R"("TypeRevenue": 0)", R"("TypeRevenue": 2)"}) {
        StartWith(policy);
        AskRewarded();
        // Closed before its end, so no reward is due, yet the revenue is reported all the same.
        CloseAdAfter(1);
    }
    const std::string params = R"("country":"ZZ",)" + unit + R"("af_content_type":)" + end;
    EXPECT_THAT(
        Lines("attribution.jsonl"),
        ElementsAre(R"({"event":"ad_revenue","params":{"monetization_network":"Hopstacle","mediation_network":"house",)"
                    R"("currency":"USD","revenue":0.0,)" +
                        params,
                    R"({"event":"af_ad_revenue","params":{)" + params));
    // The key is configured, but must not turn up in the log.
    EXPECT_EQ(Logged(SDKConfig::Current().ATTRIBUTION_DEVKEY), 0);
}

}  // namespace
}  // namespace hop
