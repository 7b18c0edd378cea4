/*
 * Runs the real boot scene against small stand-by levels and measures when it hands over, with and
 * without a start-up ad. Each case restarts with its own configuration, calls Boot and then lets
 * RunToLevel wait for the scene to change. Because RunToLevel returns the game's clock and not the
 * time waited, expected values count from the start of the run.
 */
#include "engine/canvas/Image.h"
#include "game/LoadScene.h"
#include "game/Pref.h"
#include "support/ServicesRun.h"

namespace hop {
namespace {

constexpr std::string_view kStartUpAd = R"({"ad_config": {"IsShowAOA": true, "MaxTimeLoadAOAInStart": 6}})";

class LoadSceneTest : public ServicesRun {
protected:
    /// The real boot scene, before levels of one checkpoint.
    void Boot() {
        for (const char* level : {"Ingame", "Ingame1", "Ingame2"}) {
            AddFile(Format("scenes/{}", level), Format(R"(
- {{use: game/level, scene: {}}}
- {{name: Course, numbered: {{as: section, last: lastSection}}, children: [{{use: game/section}}]}}
)",
                                                       level));
        }
        Scene::Load(kBootScene);
        Engine::Current().Settle();
    }

    /// The game time at which the level opens.
    float RunToLevel(float limit = 20) {
        EXPECT_TRUE(WaitUntil([] { return Scene::Name() != kBootScene; }, limit));
        return Time::Now();
    }
};

TEST_F(LoadSceneTest, OpensTheSavedLevelOrTheNearestThatExists) {
    // A number past the last level opens Ingame2, and a negative one opens Ingame.
    const std::pair<int, const char*> cases[] = {{1, "Ingame1"}, {2, "Ingame2"}, {3, "Ingame2"}, {-1, "Ingame"}};
    for (const auto& [map, scene] : cases) {
        Restart();
        Store::SetInt(KeyPref::MAP, map);
        Boot();
        RunToLevel();
        EXPECT_EQ(Scene::Name(), scene);
    }
}

TEST_F(LoadSceneTest, WithoutAStartUpAdLeavesAfterTheFirstFillAndShowsTheBanner) {
    RestartWithConfig(R"({"ad_config": {"IsShowBanner": true, "MaxTimeLoadAOAInStart": 6}})");
    Boot();
    Wait(1.5f);
    EXPECT_FALSE(Scene::FindFirst<AdView>());
    EXPECT_NEAR(RunToLevel(), 2, 0.1f);
    EXPECT_TRUE(Scene::FindFirst<AdView>());
}

TEST_F(LoadSceneTest, SkipsTheStartUpAdOnTheFirstLaunchAndWaitsForItOnTheNext) {
    RestartWithConfig(R"({"ad_config": {"IsShowAOA": true, "SkipAOAInFirstTimeLogin": true}})");
    Boot();
    EXPECT_LT(RunToLevel(), 1.3f);
    EXPECT_EQ(Logged("FirstTime True"), 1);

    // Restarts on the same save, which makes this the second launch, the one that must wait for
    // the ad.
    Restart();
    Boot();
    Wait(15);
    EXPECT_FALSE(Scene::FindFirst<LoadScene>()->IsChangeScene);
    CloseAdAfter(0);
    // The 15 seconds waited above do not show on the game's clock, which still reads under 1.3
    // when the level opens: it stands still while the ad is up.
    EXPECT_LT(RunToLevel(), 1.3f);
    EXPECT_EQ(Logged("FirstTime False"), 1);
}

TEST_F(LoadSceneTest, GivesUpOnAnAdThatNeverLoadsOrNeverAppears) {
    for (const auto failure : {&LocalConditions::AdsFailToLoad, &LocalConditions::AdsFailToDisplay}) {
        RestartWithConfig(kStartUpAd);
        Conditions().*failure = true;
        Boot();
        Wait(5);
        EXPECT_FLOAT_EQ(Scene::FindFirst<LoadScene>()->Bar->FillAmount(), 0.8f);
        // The 6 seconds that the configuration allows for the ad, plus one more, make 7.
        EXPECT_NEAR(RunToLevel(), 7, 0.1f);

        // Ads work again from here, so a request left over from the boot could still bring one up.
        Conditions() = {};
        Wait(1);
        EXPECT_FALSE(Ad()) << "A late start-up ad interrupts the level";
    }
}

TEST_F(LoadSceneTest, WaitsForAStartUpAdNoLongerThanHalfAMinuteWhateverTheConfigurationAsks) {
    RestartWithConfig(R"({"ad_config": {"IsShowAOA": true, "MaxTimeLoadAOAInStart": 1e308}})");
    Conditions().AdsFailToLoad = true;
    Boot();
    // The wait is cut to 30 seconds, and the same extra second as above makes 31.
    EXPECT_NEAR(RunToLevel(60), 31, 0.1f);
    EXPECT_EQ(Logged("\"MaxTimeLoadAOAInStart\" is 1e+308"), 1);
}

}  // namespace
}  // namespace hop
