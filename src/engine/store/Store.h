#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

/// The saved state: integers, floats and strings by key, read from memory. The writes of one frame reach `save.db`
/// together or not at all. A missing key, or a value of another kind, reads as the fallback. What is wrong with a
/// value is logged when it is read, once a run for each key.
namespace hop::Store {

using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

/// Reads the state saved in this folder and keeps it there for the rest of the run.
/// Throws `std::runtime_error` when another copy of the game is using its file, by whatever path.
void Open(const std::filesystem::path& folder);

bool Has(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// A flag is the integer 1 or 0, and only 1 reads as true.
bool GetBool(std::string_view key, bool fallback = false);

/// A value outside the range reads as the nearest one inside.
int GetIntWithin(std::string_view key, int least, int most, int fallback = 0);
float GetFloatWithin(std::string_view key, float least, float most, float fallback = 0);
/// Never negative.
inline int GetCount(std::string_view key, int fallback = 0) {
    return GetIntWithin(key, 0, std::numeric_limits<int>::max(), fallback);
}

/// Warns that the key's value, if it has one, is not what its reader expected: "a character's ID".
void ReportUnexpected(std::string_view key, std::string_view expected);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);

/// Returns once everything written so far is on the disk, or the disk has refused it.
void Flush();
/// The disk refused the last commit, or flush, that was tried; the game keeps trying.
bool IsRefused();

/// While a hold is kept, frames do not commit and only a flush does. It makes a deal that takes many frames reach the
/// disk whole or not at all.
using Hold = std::shared_ptr<const void>;
[[nodiscard]] Hold HoldCommits();

const Entries& All();

}  // namespace hop::Store
