#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Core.h"
#include "engine/store/Json.h"
#include "engine/store/Store.h"

/// Small utilities that the whole game calls.
namespace hop::Common {

/// The layer is taken modulo 32.
bool IsLayerInMask(LayerMask layerMask, int layer);
/// The highest layer of the mask; 0 for an empty one.
int GetLayerIndexFromMask(LayerMask mask);

/// A call after so many seconds of game time, which ends with the component that starts it:
///
///     Start(Common::OnDelayFunc([this] { Hide(); }, _delay));
Routine OnDelayFunc(Action call, float timeDelay);

/// From 1000 on, with one decimal at most and a suffix: 1.5K, 2M, 3B.
std::string FormatShorten(int amount);
std::string FormatShorten(float amount);

/// The mouse, or a first finger that has just come down, is over an interface element.
bool IsPointerOverInterface();

/// The direction, flattened, lies within so many degrees of the character's forward.
bool IsRightDirection(const SceneObject& character, Vector3 direction, float tolerRance);

namespace detail {

void WriteDataFile(std::string_view namePath, std::string_view text);
/// Empty, with a warning, when there is no such file.
std::string ReadDataFile(std::string_view namePath);

template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string_view source) {
    if (text.empty()) return std::nullopt;
    std::optional<T> record = FromJson<T>(text);
    if (!record) Log::Warning("{} does not hold a valid {}", source, TypeName<T>());
    return record;
}

}  // namespace detail

// JSON records (see `JsonFields`) in the saved state. A missing, empty or invalid text reads as no record.

template <class T>
void SavePrefs(std::string_view key, const T& value) {
    Store::SetString(key, ToJson(value));
}

template <class T>
std::optional<T> LoadPrefs(std::string_view key) {
    return detail::ParseRecord<T>(Store::GetString(key), key);
}

/// On the disk when it returns.
template <class T>
void SavePrefsData(const T& data, std::string_view keyName) {
    SavePrefs(keyName, data);
    Store::Flush();
}

template <class T>
std::optional<T> LoadPrefsData(std::string_view keyName) {
    return LoadPrefs<T>(keyName);
}

// The same in a file of its own, `namePath.json` in the data folder.

template <class T>
void SaveData(const T& data, std::string_view namePath) {
    detail::WriteDataFile(namePath, ToJson(data));
}

template <class T>
std::optional<T> LoadData(std::string_view namePath) {
    return detail::ParseRecord<T>(detail::ReadDataFile(namePath), namePath);
}

}  // namespace hop::Common
