/*
 * Feeds the services remote configurations and report files in good, broken and obstructed shape,
 * and checks that play goes on. A configuration takes effect only through a restart followed by
 * StartServices; until its fetch completes, and after a failed one, the getters give the values in
 * ExpectFallbacks. The log is kept across restarts within a test, so counts there cover every run
 * so far. Reports are checked as whole lines read back from the data folder.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "sdk/local/ReportFile.h"
#include "support/ServicesRun.h"

namespace hop {
namespace {

class AppServicesTest : public ServicesRun {
protected:
    static AppServicesUtil& Services() { return AppServicesUtil::Instance(); }

    // These hold when no record could be read. A record that was read but lacks a member gives 0
    // or false for it instead.
    static void ExpectFallbacks() {
        EXPECT_EQ(Services().LevelShowRate(), -1);
        EXPECT_EQ(Services().TargetFrameRate(), 60);
        EXPECT_TRUE(Services().IsShowEnemy());
        EXPECT_TRUE(Services().IsConfigMap3());
        EXPECT_FALSE(Services().IsShowCloseShop());
        EXPECT_EQ(Services().MaxClickVideo(), -1);
        EXPECT_FALSE(Services().IsAdConfigHaveData());
    }
};

TEST_F(AppServicesTest, ServesFallbacksUntilASlowFetchStartsTheChain) {
    // A record may be given as an object or, like "ad_config" here, as a string that holds one.
    RestartWithConfig(R"({"level_show_rate": 4, "use_rate_new": true, "app_download_link": "https://example.com/",
                          "ingame_config": {}, "ad_config": "{\"MaxClickVideo\": 9}"})");
    Conditions().Latency = 1;
    StartServices();
    // Well past the latency of 1 s, the fetch is still running, and the getters must answer
    // meanwhile.
    Wait(2.5f);
    ExpectFallbacks();
    EXPECT_EQ(Logged("Fetching data..."), 1);

    ASSERT_TRUE(WaitUntil([] { return Services().IsFetchComplete; }));
    EXPECT_EQ(Services().LevelShowRate(), 4);
    EXPECT_TRUE(Services().IsUseRateNew());
    EXPECT_EQ(Services().AppDownloadLink(), "https://example.com/");
    EXPECT_EQ(Services().MaxClickVideo(), 9);
    // The record is there but empty, so the member reads as 0 and not as the fallback of 60.
    EXPECT_EQ(Services().TargetFrameRate(), 0);
    EXPECT_FALSE(Services().IsShowEnemy());
    EXPECT_EQ(Logged("AdUtil-Init"), 1);
    // The services start one after the other: ads come up first, and attribution follows within
    // the next 2 s.
    EXPECT_EQ(Logged("AttributionUtil-Init"), 0);
    Wait(2);
    EXPECT_EQ(Logged("AttributionUtil-Init"), 1);
}

TEST_F(AppServicesTest, AFailedFetchKeepsTheFallbacksAndStartsNothing) {
    // In turn an empty file, an object that is cut off, and valid JSON whose top level is no
    // object.
    for (const char* broken : {"", "{\"ad_config\": ", "[1]"}) {
        RestartWithConfig(broken);
        StartServices();
        ExpectFallbacks();
    }
    // A path that does not exist, and a folder in the place of a file.
    for (const auto& unreadable : {DataFolder() / "missing.json", DataFolder()}) {
        _options.RemoteConfigFile = unreadable;
        Restart();
        StartServices();
    }
    // Three broken texts and two unreadable paths make five failures, counted over all the runs.
    EXPECT_EQ(Logged("FetchComplete was unsuccessful\nLastFetchStatus: Failure"), 5);

    RestartWithConfig("{}");
    Conditions().FetchIsAbandoned = true;
    StartServices();
    EXPECT_EQ(Logged("Retrieval hasn't finished."), 1);
    // Covers the whole test: none of the six runs may have started a service.
    EXPECT_EQ(Logged("-Init"), 0);
}

TEST_F(AppServicesTest, BrokenRecordsGiveTheirFallbacks) {
    // Each record is spoilt in its own way: a word for a number, text that does not parse, a list
    // for an object, a null, and an object that its 70000 characters of padding take past the
    // limit of 65536 bytes.
    RestartWithConfig(
        Format(R"({{"level_show_rate": "soon", "ingame_config": "{{", "map_config": [], "inter_config": null,
                                 "ad_config": {{"MaxClickVideo": 9, "Padding": "{}"}}}})",
               std::string(70000, '-')));
    StartServices();
    // Broken records do not fail the fetch; each falls back by itself.
    EXPECT_TRUE(Services().IsFetchComplete);
    ExpectFallbacks();
    for (const char* key : {"level_show_rate", "ingame_config", "map_config", "ad_config"}) EXPECT_EQ(Logged(key), 1);
    // A null counts as a record that was not set, so it gets no warning, unlike the other four.
    EXPECT_EQ(Logged("inter_config"), 0);
    EXPECT_EQ(Logged("bytes long, more than 65536"), 1);
}

TEST_F(AppServicesTest, AMemberOfTheWrongKindOrBeyondReasonCostsOnlyItself) {
    RestartWithConfig(R"({"ingame_config": {"TargetFrameRate": "30", "IsShowEnemy": true},
                          "ad_config": {"MaxClickVideo": 5, "IsShowInter": "yes", "MaxTimeLoadAOAInStart": 1e308,
                                        "MaxClickFull": 3}})");
    StartServices();
    // Reads everything three times, to show that the warnings counted below do not come from the
    // getters.
    for (int read = 0; read < 3; ++read) {
        // A text is not converted, even if it spells a number. The member reads as absent, hence
        // 0, and its neighbours keep their values.
        EXPECT_EQ(Services().TargetFrameRate(), 0);
        EXPECT_TRUE(Services().IsShowEnemy());
        EXPECT_FALSE(Services().IsShowBoss());
        EXPECT_TRUE(Services().IsAdConfigHaveData());
        EXPECT_EQ(Services().MaxClickVideo(), 5);
        EXPECT_EQ(Services().MaxClickFull(), 3);
        EXPECT_FALSE(Services().IsShowInter());
        // A number out of range is drawn to the nearest bound instead of being dropped.
        EXPECT_EQ(Services().MaxTimeLoadAOAInStart(), 30);
    }
    // Each once, as the configuration comes into force.
    EXPECT_EQ(Logged(R"(Remote "ingame_config": "TargetFrameRate" is not a number, and reads as absent)"), 1);
    EXPECT_EQ(Logged(R"(Remote "ad_config": "IsShowInter" is not true or false, and reads as absent)"), 1);
    EXPECT_EQ(Logged(R"("MaxTimeLoadAOAInStart" is 1e+308, not between 0 and 30, and reads as 30)"), 1);
    EXPECT_EQ(Logged("Remote"), 3 + 1);  // And that the data is ready.

    RestartWithConfig(R"({"ingame_config": {"TargetFrameRate": 1e308}})");
    StartServices();
    // Here the upper bound is 240.
    EXPECT_EQ(Services().TargetFrameRate(), 240);
}

TEST_F(AppServicesTest, OpensOnlyHttpsAddressesAndTheStoresOwn) {
    // The scheme may be in capitals, but an address needs something after it and may hold no blank
    // or line break. The raw string keeps \n as two characters, which only the JSON turns into a
    // line break.
    const std::pair<std::string_view, bool> links[] = {
        {"https://example.com/hopstacle", true}, {"HTTPS://example.com", true}, {"store://details?id=hop", true},
        {"http://example.com", false},           {"file:///etc/passwd", false}, {"https://", false},
        {"javascript:alert(1)", false},          {"https://a.com/ x", false},   {"--help", false},
        {R"(https://a.com/\n)", false},          {"example.com", false}};
    int refusals = 0;
    for (const auto& [link, isOpened] : links) {
        RestartWithConfig(Format(R"({{"app_download_link": "{}"}})", link));
        StartServices();
        // A refused address reads as empty, so callers get nothing to open.
        EXPECT_EQ(Services().AppDownloadLink(), isOpened ? link : "") << link;
        // The log goes on across the restarts, so the expected number grows with each refusal and
        // stays as it is for an accepted link.
        refusals += isOpened ? 0 : 1;
        EXPECT_EQ(Logged("Refused to open the remote \"app_download_link\""), refusals) << link;
    }
}

TEST_F(AppServicesTest, ComposesTheAnalyticsLines) {
    using enum AnalyticsEventMKTEnum;
    StartServices();
    StartServices();  // A second copy of the managers does not log in again.
    // The first three numbers make up the names, as in level_countplay_1_3_2. The 99 appears in no
    // line.
    AppServicesUtil::LogEventLevel(level_start, 1, 3, 2, 99);
    AppServicesUtil::LogEventLevelFailse(level_failed, 1, "trap", 3, 2, 99);
    AppServicesUtil::LogEventLevelPlayer(5);
    AppServicesUtil::LogEventRestartPlay(11);
    // The last argument comes first in the text: 2 and 7 are written as level_7_2.
    AppServicesUtil::LogEventBuyWeapon(buy_egg, AnalyticsParamMKTEnum::buy_egg_coin, 2, 7);
    AppServicesUtil::LogEventBuyItemCoin(4);
    AppServicesUtil::LogEventBuyItemCoinMap(6);
    AppServicesUtil::LogEventInZoneCoin(1, 8);
    AppServicesUtil::LogEventInteract(InteractType::attack, 1, 8);
    AppServicesUtil::LogRateApp(5, 0);

    // Compares the entire file, so an extra line, such as a second login, fails as well.
    EXPECT_THAT(
        Lines("analytics.jsonl"),
        testing::ElementsAreArray(
            {R"({"event":"login","params":{}})",
             R"({"event":"level_start","params":{"level":"level_1_3","level_countplay":"level_countplay_1_3_2"}})",
             R"({"event":"level_failed","params":{"level":"level_1_3","level_countplay":"level_countplay_1_3_2",)"
             R"("kill_by":"level_1_3_trap"}})",
             R"({"event":"level_player","params":{"level":"level_5"}})",
             R"({"event":"restart_level","params":{"level":"level_11"}})",
             R"({"event":"buy_egg","params":{"buy_egg_coin":"buy_egg_coin_level_7_2"}})",
             R"({"event":"buy_item","params":{"buy_item_coin":"buy_item_coin_4"}})",
             R"({"event":"buy_item","params":{"buy_item_coin_map":"buy_item_coin_map_6"}})",
             R"({"event":"zone_coin","params":{"in_zone_coin":"in_zone_coin_1_8"}})",
             R"({"event":"interact","params":{"interact":"attack_1_8"}})",
             R"({"event":"rate_app","params":{"rate":"rate_5_0"}})"}));
}

TEST_F(AppServicesTest, ReportFilesStayBoundedAndNeverDisturbPlay) {
    const ReportFile file(DataFolder() / "big.jsonl");
    // Thirty records with texts of an eighth of the limit are far more than the two files may
    // hold, so the older ones have to give way. The byte 0xff is not valid UTF-8 and has to pass
    // through the JSON writer without trouble.
    for (int i = 0; i < 30; ++i) file.Append("big", {{"text", std::string(ReportFile::kMaxBytes / 8, '\xff')}});
    for (const char* name : {"big.jsonl", "big.jsonl.old"}) {
        EXPECT_LE(std::filesystem::file_size(DataFolder() / name), ReportFile::kMaxBytes);
    }

    // A folder in the place of the report file makes every write to it fail, and the services must
    // start regardless.
    std::filesystem::create_directory(DataFolder() / "analytics.jsonl");
    StartServices();
    EXPECT_TRUE(AdUtil::Instance().IsInitSDKEvent);
}

TEST_F(AppServicesTest, AHostileFileFailsTheFetchOrLosesItsReportsWithAWarningOnce) {
    namespace fs = std::filesystem;
    const fs::path pipe = DataFolder() / "pipe.json";
    const fs::path huge = DataFolder() / "huge.json";
    const fs::path analytics = DataFolder() / "analytics.jsonl";
    const fs::path attribution = DataFolder() / "attribution.jsonl";
    // Opening a pipe for reading blocks until somebody writes to it, and nobody does here, so a
    // plain read would hang the test. Likewise /dev/zero has no end.
    mkfifo(pipe.c_str(), 0644);
    // Valid JSON, filled up with blanks, so that its length is the only reason to refuse it.
    std::ofstream(huge) << "{\"level_show_rate\": 4" << std::string(AppServicesUtil::LongestConfig(), ' ') << "}";
    const auto placeTo = [](const fs::path& file, const fs::path& obstacle) {
        // Copies both paths, because the function returned is called after the parameters are
        // gone.
        return [=] {
            // The file is filled to its limit, so the next record forces it to move to its ".old"
            // name. A folder that is not empty stands there and cannot be replaced by the file.
            std::ofstream(file) << std::string(ReportFile::kMaxBytes, 'x');
            fs::create_directories(obstacle / "kept");
        };
    };
    // A remote configuration is read by a new run; a report file is written to three times.
    const std::tuple<fs::path, std::function<void()>, std::string> cases[] = {
        {"/dev/zero", nullptr, "/dev/zero is not a file"},
        {pipe, nullptr, "pipe.json is not a file"},
        {huge, nullptr, Format("huge.json is longer than {} bytes", AppServicesUtil::LongestConfig())},
        {analytics, [&] { fs::create_directory(analytics); }, "Cannot write " + analytics.string()},
        {attribution, [&] { fs::create_directory(attribution); }, "Cannot write " + attribution.string()},
        {analytics, placeTo(analytics, analytics.string() + ".old"), "cannot become analytics.jsonl.old"},
    };
    int failures = 0;
    for (const auto& [file, place, warning] : cases) {
        if (place) {
            // Earlier cases and the services started in them have left files or folders under
            // these names.
            fs::remove_all(file);
            fs::remove_all(file.string() + ".old");
            place();
            const ReportFile reports(file);
            for (int i = 0; i < 3; ++i) reports.Append("lost", {{"text", std::string(100, 'x')}});
        } else {
            _options.RemoteConfigFile = file;
            Restart();
            StartServices();
            ExpectFallbacks();
            // The failures of the earlier cases are still in the log, so the count goes up by one
            // with each configuration.
            EXPECT_EQ(Logged("FetchComplete was unsuccessful"), ++failures);
        }
        // The three records lost in a report case must give one warning between them.
        EXPECT_EQ(Logged(warning), 1) << warning;
    }
}

TEST_F(AppServicesTest, AReportIsAWholeLineOrNone) {
    const std::filesystem::path path = DataFolder() / "torn.jsonl";
    // Ends without a line break, as if writing had stopped halfway. The next record has to begin a
    // line of its own instead of continuing this one.
    std::ofstream(path) << R"({"event":"cut","par)";
    const ReportFile file(path);
    file.Append("after", {});

    // As a disk that is full halfway through the line.
    const auto size = static_cast<rlim_t>(std::filesystem::file_size(path));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The old limit is put back afterwards, as it applies to every file the process writes.
    const rlimit before = limit;
    // Leaves room for 10 bytes of a record that needs more than 100. Lowering the soft limit alone
    // allows raising it again.
    limit.rlim_cur = size + 10;
    // Going over the limit sends this signal, which by default ends the process. Ignored, it
    // leaves the write to fail with an error that Append can handle, so this has to come before
    // the limit is set.
    const auto handler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    file.Append("lost", {{"text", std::string(100, 'x')}});
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, handler);
    file.Append("later", {});

    // Nothing of "lost" may remain, not even the bytes that still fitted, and "later" must stand
    // on its own line as if that attempt had not been made.
    EXPECT_THAT(Lines("torn.jsonl"), testing::ElementsAre(R"({"event":"cut","par)", R"({"event":"after","params":{}})",
                                                          R"({"event":"later","params":{}})"));
}

}  // namespace
}  // namespace hop
