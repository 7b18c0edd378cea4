#include "support/TestRun.h"
#include "toolkit/Common.h"
#include "toolkit/Helper.h"

namespace hop {
namespace {

class CommonTest : public TestRun {};

struct Gem {
    void Fields(JsonFields& field) {
        field("Worth", Worth);
        field("Carats", Carats);
    }
    bool operator==(const Gem&) const = default;

    int Worth = 5;
    float Carats = 0;
};

struct Chest {
    void Fields(JsonFields& field) {
        field("Owner", Owner);
        field("IsOpen", IsOpen);
        field("Gems", Gems);
    }
    bool operator==(const Chest&) const = default;

    std::string Owner;
    bool IsOpen = false;
    std::vector<Gem> Gems;
};

TEST_F(CommonTest, ShortensNumbers) {
    const std::pair<int, const char*> cases[] = {{999, "999"},         {1000, "1K"},      {1149, "1.1K"},
                                                 {1150, "1.2K"},       {999999, "1000K"}, {2000000, "2M"},
                                                 {2147483647, "2.1B"}, {-5000, "-5000"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(Common::FormatShorten(amount), text);
    const std::pair<float, const char*> fractions[] = {{12.1f, "12.1"}, {12.f, "12"},       {12.25f, "12.25"},
                                                       {0.04f, "0.04"}, {13.000001f, "13"}, {999.5f, "999.5"}};
    for (const auto& [amount, text] : fractions) EXPECT_EQ(Common::FormatShorten(amount), text);
}

TEST_F(CommonTest, RecordsKeepTheirOrderAndSurviveARestart) {
    const Chest chest{"Zoë \"Z\"", true, {{1, 0.1f}, {2, 3}}};
    Common::SavePrefsData(chest, "chest");
    Common::SaveData(chest, "chest");
    Restart();

    EXPECT_EQ(Store::GetString("chest"),
              R"({"Owner":"Zoë \"Z\"","IsOpen":true,"Gems":[{"Worth":1,"Carats":0.1},{"Worth":2,"Carats":3}]})");
    EXPECT_EQ(Common::LoadPrefsData<Chest>("chest"), chest);
    EXPECT_EQ(Common::LoadData<Chest>("chest"), chest);
    EXPECT_FALSE(Common::LoadData<Chest>("other"));
    EXPECT_EQ(Logged("File not found: "), 1);
}

TEST_F(CommonTest, AnInvalidRecordReadsAsNoneWithAWarning) {
    EXPECT_FALSE(Common::LoadPrefsData<Chest>("chest"));
    EXPECT_EQ(Logged("valid"), 0);

    const std::vector<std::string> invalid{"{",
                                           "[]",
                                           "null",
                                           R"({"IsOpen":"yes"})",
                                           R"({"Gems":[3]})",
                                           R"({"Gems":{}})",
                                           R"({"Gems":[{"Worth":"1"}]})",
                                           std::string(100000, '[')};
    for (const std::string& text : invalid) {
        Store::SetString("chest", text);
        EXPECT_FALSE(Common::LoadPrefsData<Chest>("chest")) << text.substr(0, 40);
    }
    EXPECT_EQ(Logged("chest does not hold a valid Chest"), invalid.size());

    EXPECT_EQ(FromJson<Chest>(R"({"New":1,"Gems":[{},{"Worth":1e30}]})"),
              (Chest{"", false, {{5, 0}, {2147483647, 0}}}));
}

TEST_F(CommonTest, DatesAreSavedAsTicks) {
    namespace Dates = RaskoEngine::SettingsStoreExtension;
    const RaskoEngine::DateTime date(std::chrono::seconds(1'000'000'000));
    EXPECT_EQ(Dates::GetDateTime("date", date), date);
    Dates::SetDateTime("date", date);
    EXPECT_EQ(Store::GetString("date"), R"({"value":5243041986427387904})");
    EXPECT_EQ(Dates::GetDateTime("date", {}), date);

    // Ticks beyond what the clock can count read as its last moment, not as an overflow.
    Store::SetString("date", R"({"value":4611686018427387903})");
    EXPECT_GT(Dates::GetDateTime("date", {}), date + std::chrono::years(200));
}

}  // namespace
}  // namespace hop
