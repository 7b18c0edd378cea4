/*
 * Keeps the saved values of a run in one map in memory and answers reads from it. A write that
 * changes something goes into the map first and then, once the state is opened, to the writer,
 * which is told to commit in the commit phase of the frame. The typed readers share one lookup,
 * and what they find wrong with a value goes through one report. A hold is only a shared count:
 * the commit phase does nothing while one is alive.
 */
#include "engine/store/Store.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <optional>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/store/SaveWriter.h"
#include "engine/world/Engine.h"

namespace hop::Store {
namespace {

/// Until it is opened, the state lives in memory only.
struct State {
    Entries Values;
    std::set<std::string, std::less<>> Reported;
    Hold::weak_type Held;
    std::optional<SaveFile> File;
    // Declared after `File`, which it refers to, so that it is destroyed first and its last flush
    // still has a file.
    std::optional<SaveWriter> Writer;
};

template <class T>
const T* Find(std::string_view key, std::string_view kind) {
    const auto found = All().find(key);
    if (found == All().end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    if (!value) ReportUnexpected(key, kind);
    return value;
}

template <class T>
T Within(std::string_view key, T value, T least, T most) {
    const T inside = std::clamp(value, least, most);
    // A fallback outside the range is moved inside as well, but without a warning, since a missing
    // key is not reported: between 1 and 5, a fallback of 9 reads as 5.
    if (inside != value) ReportUnexpected(key, Format("between {} and {}", least, most));
    return inside;
}

std::string Described(const Entry& value) {
    if (const int* whole = std::get_if<int>(&value)) return Format("the integer {}", *whole);
    if (const float* number = std::get_if<float>(&value)) return Format("the float {}", *number);
    return "a text";
}

void Set(std::string_view key, Entry value) {
    State& state = PerRun<State>();
    auto found = state.Values.find(key);
    if (found == state.Values.end()) {
        found = state.Values.emplace(key, std::move(value)).first;
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        // Nothing to save when kind and value are the same. A float 1 over an integer 1 still
        // counts as a change.
        return;
    }
    // `value` has been moved from by now, so the writer gets the stored one.
    if (state.Writer) state.Writer->Put(key, found->second);
}

}  // namespace

void Open(const std::filesystem::path& folder) {
    // Past a limit on the size of files, a write is refused like one on a full disk, rather than ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    State& state = PerRun<State>();
    state.Values = state.File.emplace(folder).Read();
    state.Writer.emplace(*state.File, state.Values);
    Engine::At(Phase::Commit).Add(nullptr, [&state] {
        if (state.Held.expired()) state.Writer->Commit();
    });
    Engine::AppPaused().Add(nullptr, [](bool isPaused) {
        if (isPaused) Flush();
    });
}

bool Has(std::string_view key) {
    return All().contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key, "an integer");
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key, "a float");
    // A saved NaN is passed over, as clamping could not bring it into a range.
    return value && !std::isnan(*value) ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key, "a text");
    return value ? *value : std::string(fallback);
}

bool GetBool(std::string_view key, bool fallback) {
    const int value = GetInt(key, fallback ? 1 : 0);
    // A saved 2 is reported and reads as false, even where the fallback is true.
    if (value != 0 && value != 1) ReportUnexpected(key, "0 or 1");
    return value == 1;
}

int GetIntWithin(std::string_view key, int least, int most, int fallback) {
    return Within(key, GetInt(key, fallback), least, most);
}

float GetFloatWithin(std::string_view key, float least, float most, float fallback) {
    return Within(key, GetFloat(key, fallback), least, most);
}

void ReportUnexpected(std::string_view key, std::string_view expected) {
    State& state = PerRun<State>();
    const auto found = state.Values.find(key);
    // The key is looked up first, so a missing one is not marked as reported and can still be
    // warned about later.
    if (found == state.Values.end() || !state.Reported.emplace(key).second) return;
    Log::Warning("Saved \"{}\" holds {}, which is not {}", key, Described(found->second), expected);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SetBool(std::string_view key, bool value) {
    Set(key, value ? 1 : 0);
}

void Flush() {
    if (auto& writer = PerRun<State>().Writer) writer->Flush();
}

bool IsRefused() {
    const auto& writer = PerRun<State>().Writer;
    return writer && writer->IsRefused();
}

Hold HoldCommits() {
    Hold::weak_type& held = PerRun<State>().Held;
    // Holds that overlap share one pointer, and commits go on when the last copy is gone.
    Hold hold = held.expired() ? std::make_shared<char>() : held.lock();
    held = hold;
    return hold;
}

const Entries& All() {
    return PerRun<State>().Values;
}

}  // namespace hop::Store
