#include <gmock/gmock.h>

#include "services/SDKConfig.h"
#include "support/TestRun.h"

namespace hop {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class SDKConfigTest : public TestRun {
protected:
    /// What is wrong with the accounts when one line of good ones is replaced; empty if they load.
    std::string FaultWith(std::string_view field, std::string_view text) {
        std::string yaml;
        for (const auto& [name, good] : kGood) yaml += Format("{}: {}\n", name, name == field ? text : good);
        AddFile(Format("services/test-sdk-{}", ++_files), yaml);
        try {
            Asset<SDKConfig>::Load(Format("services/test-sdk-{}", _files));
        } catch (const ContentError& error) {
            return error.what();
        }
        return {};
    }

    static constexpr std::pair<std::string_view, std::string_view> kGood[] = {
        {"AppOpenAdUnitId", "0123456789abcdef"},
        {"InterAdUnitId", "0123456789ABCDEF"},
        {"BannerAdUnitId", "fedcba9876543210"},
        {"RewardAdUnitId", "00000000000000a4"},
        {"ATTRIBUTION_DEVKEY", "aZ0123456789aZ01234567"}};
    int _files = 0;
};

TEST_F(SDKConfigTest, AccountsMustHaveTheirFormsAndAFaultNeverShowsTheKey) {
    EXPECT_EQ(FaultWith("", ""), "");
    EXPECT_THAT(FaultWith("BannerAdUnitId", "0123456789abcde"), HasSubstr("BannerAdUnitId must be 16 hexadecimal"));
    EXPECT_THAT(FaultWith("InterAdUnitId", "0123456789abcdeg"), HasSubstr("InterAdUnitId must be 16 hexadecimal"));
    for (const std::string_view key : {"aZ0123456789aZ0123456", "aZ0123456789aZ012345-7", "aZ0123456789aZ012345678"}) {
        EXPECT_THAT(FaultWith("ATTRIBUTION_DEVKEY", key),
                    AllOf(HasSubstr("ATTRIBUTION_DEVKEY must be 22 letters and digits"), Not(HasSubstr(key))));
    }
}

}  // namespace
}  // namespace hop
