#pragma once

#include <chrono>
#include <exception>
#include <string>
#include <vector>

#include "toolkit/Common.h"

// The toolkit's odds and ends.

namespace hop::RaskoEngine {

namespace Helper {

using Common::IsLayerInMask;
using Common::IsPointerOverInterface;
using Common::LoadData;
using Common::OnDelayFunc;
using Common::SaveData;

template <class T>
void SaveDataSettingsStore(const T& data, std::string_view path) {
    Log::Info("save data {}: {}", path, ToJson(data));
    Common::SavePrefs(path, data);
}

template <class T>
std::optional<T> LoadDataSettingsStore(std::string_view path) {
    if (Store::Has(path)) Log::Info("Load data {}: {}", path, Store::GetString(path));
    return Common::LoadPrefs<T>(path);
}

/// Turned about Z by so many degrees.
Vector3 ApplyRotationVector(Vector3 vec, float angle);

/// The lowest layer of the mask; -1 for one that is empty or holds layer 31.
int GetFirstLayerFromMask(LayerMask mask);

/// Differently every time, whatever the run's seed.
template <class T>
void ShuffleList(std::vector<T>& list) {
    Random random(std::chrono::system_clock::now().time_since_epoch().count());
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.Range(0, n)], list[n - 1]);
}

}  // namespace Helper

using DateTime = std::chrono::system_clock::time_point;

/// A date and time as a JSON record.
struct JsonDateTime {
    JsonDateTime() = default;
    JsonDateTime(DateTime time);
    operator DateTime() const;

    void Fields(JsonFields& field) { field("value", value); }

    int64_t value = 0;  ///< Ticks of 100 ns since the year 1; the top two bits tell universal from local time.
};

namespace SettingsStoreExtension {

using Store::GetBool;
using Store::SetBool;

void SetDateTime(std::string_view key, DateTime value);
DateTime GetDateTime(std::string_view key, DateTime defaultValue);

}  // namespace SettingsStoreExtension

/// Marks an operation as a button, for editing tools.
struct ButtonAttribute {
    bool HasRow() const { return !Row.empty(); }

    const std::string Name;
    const std::string Row;
    const float Space = 0;
};

/// Marks a field as a layer, for editing tools.
struct LayerListAttribute {};

/// A log that stays silent until it is switched on.
class OrvDebug {
public:
    static bool& EnableDebug() { return PerRun<OrvDebug>()._isEnabled; }

    static void Log(std::string_view message, const SceneObject* context = nullptr);
    static void LogWarning(std::string_view message, const SceneObject* context = nullptr);
    static void LogError(std::string_view message, const SceneObject* context = nullptr);
    static void LogException(const std::exception& exception) { LogError(exception.what()); }

private:
    bool _isEnabled = false;
};

}  // namespace hop::RaskoEngine
