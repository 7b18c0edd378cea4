/*
 * Loads the accounts of the outside services from one asset and checks the form of their
 * identifiers. Describe tells the schema which fields exist and which must be present, and
 * registers CheckForms, which looks at the content of the ad unit ids and the attribution key.
 * Current loads the asset at its first call in a run and hands out the same object afterwards.
 */
#include "services/SDKConfig.h"

#include <algorithm>

#include "engine/Core.h"

namespace hop {
namespace {

constexpr size_t kAdUnitIdLength = 16;
constexpr size_t kDevKeyLength = 22;

// Plain comparisons do not depend on the locale and, unlike std::isdigit, are defined for a
// negative char.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length is compared first, so an empty text fails here although all_of is true for an empty
// range.
bool IsMadeOf(std::string_view text, size_t length, bool (*isAllowed)(char)) {
    return text.size() == length && std::ranges::all_of(text, isAllowed);
}

// The messages name the field and not its value, which for the key is a secret.
void CheckForms(const SDKConfig& config, const Value& value) {
    // Reports at the field's own node when the source has one, and otherwise at the whole record.
    const auto fail = [&](std::string_view field, std::string_view form) {
        const NodePtr node = value.Source()->Find(field);
        (node ? value.With(node) : value).Fail(Format("{} must be {}", field, form));
    };
    const std::pair<std::string_view, const std::string*> units[] = {{"AppOpenAdUnitId", &config.AppOpenAdUnitId},
                                                                     {"InterAdUnitId", &config.InterAdUnitId},
                                                                     {"BannerAdUnitId", &config.BannerAdUnitId},
                                                                     {"RewardAdUnitId", &config.RewardAdUnitId}};
    for (const auto& [field, id] : units) {
        if (!IsMadeOf(*id, kAdUnitIdLength, IsHexDigit)) fail(field, "16 hexadecimal digits");
    }
    if (!IsMadeOf(config.ATTRIBUTION_DEVKEY, kDevKeyLength, IsLetterOrDigit)) {
        fail("ATTRIBUTION_DEVKEY", "22 letters and digits");
    }
}

}  // namespace

void SDKConfig::Describe(Schema<SDKConfig>& schema) {
    schema.Field("AppOpenAdUnitId", &SDKConfig::AppOpenAdUnitId).Required();
    schema.Field("InterAdUnitId", &SDKConfig::InterAdUnitId).Required();
    schema.Field("BannerAdUnitId", &SDKConfig::BannerAdUnitId).Required();
    schema.Field("RewardAdUnitId", &SDKConfig::RewardAdUnitId).Required();
    schema.Field("ATTRIBUTION_DEVKEY", &SDKConfig::ATTRIBUTION_DEVKEY).Required();
    schema.Field("ATTRIBUTION_APPID", &SDKConfig::ATTRIBUTION_APPID);
    schema.Field("SPARE_TOKEN", &SDKConfig::SPARE_TOKEN);
    // Required does not look at the form, so that is left to this check. ATTRIBUTION_APPID and
    // SPARE_TOKEN are neither required nor checked.
    schema.Check(&CheckForms);
}

const SDKConfig& SDKConfig::Current() {
    auto& config = PerRun<Asset<SDKConfig>>();
    // The asset is kept for the run, which lets callers use the returned reference without holding
    // an asset themselves.
    if (!config) config = Asset<SDKConfig>::Load(kFile);
    return *config;
}

}  // namespace hop
