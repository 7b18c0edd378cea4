/*
 * Implements the toolkit's vector and layer helpers, dates in the saved state, and the switchable
 * log. SetDateTime and GetDateTime convert through JsonDateTime, whose ticks count from the year 1
 * while the system clock counts from 1970.
 */
#include "toolkit/Helper.h"

#include <bit>

namespace hop::RaskoEngine {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// 1970 began 621,355,968,000,000,000 ticks after the start of the year 1.
constexpr Ticks kYearOneToEpoch = std::chrono::days(719'162);
constexpr int64_t kUniversalTimeBit = int64_t{1} << 62;

std::string WithContext(std::string_view message, const SceneObject* context) {
    return context ? Format("{} ({})", message, context->Path()) : std::string(message);
}

}  // namespace

Vector3 Helper::ApplyRotationVector(Vector3 vec, float angle) {
    return AngleAxis(angle, kForward) * vec;
}

int Helper::GetFirstLayerFromMask(LayerMask mask) {
    // Bits 0110 give layer 1. With layer 31 set the signed value is negative and gives -1.
    return static_cast<int32_t>(mask.Bits) > 0 ? std::countr_zero(mask.Bits) : -1;
}

JsonDateTime::JsonDateTime(DateTime time)
    : value((std::chrono::floor<Ticks>(time.time_since_epoch()) + kYearOneToEpoch).count() | kUniversalTimeBit) {}

JsonDateTime::operator DateTime() const {
    constexpr auto kLimit = std::chrono::floor<Ticks>(DateTime::duration::max());
    // The mask strips the top two bits, which are flags and not part of the count.
    const Ticks sinceEpoch = Ticks(value & (kUniversalTimeBit - 1)) - kYearOneToEpoch;
    // A default record of 0 means the year 1, out of reach for a clock that counts nanoseconds in
    // 64 bits; the clamp stops the conversion from overflowing.
    return DateTime(std::chrono::floor<DateTime::duration>(std::clamp(sinceEpoch, -kLimit, kLimit)));
}

void SettingsStoreExtension::SetDateTime(std::string_view key, DateTime value) {
    Common::SavePrefs(key, JsonDateTime(value));
}

DateTime SettingsStoreExtension::GetDateTime(std::string_view key, DateTime defaultValue) {
    const auto saved = Common::LoadPrefs<JsonDateTime>(key);
    return saved ? DateTime(*saved) : defaultValue;
}

void OrvDebug::Log(std::string_view message, const SceneObject* context) {
    // The switch is tested first, so a silent log builds no text.
    if (EnableDebug()) Log::Info("{}", WithContext(message, context));
}

void OrvDebug::LogWarning(std::string_view message, const SceneObject* context) {
    if (EnableDebug()) Log::Warning("{}", WithContext(message, context));
}

void OrvDebug::LogError(std::string_view message, const SceneObject* context) {
    if (EnableDebug()) Log::Error("{}", WithContext(message, context));
}

}  // namespace hop::RaskoEngine
