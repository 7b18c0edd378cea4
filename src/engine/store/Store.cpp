#include "engine/store/Store.h"

#include <optional>

#include "engine/base/PerRun.h"
#include "engine/store/SaveWriter.h"
#include "engine/world/Engine.h"

namespace hop::Store {
namespace {

/// Until it is opened, the state lives in memory only.
struct State {
    Entries Values;
    std::optional<SaveFile> File;
    std::optional<SaveWriter> Writer;
};

template <class T>
const T* Find(std::string_view key) {
    const auto found = All().find(key);
    return found == All().end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Entry value) {
    State& state = PerRun<State>();
    auto found = state.Values.find(key);
    if (found == state.Values.end()) {
        found = state.Values.emplace(key, std::move(value)).first;
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    if (state.Writer) state.Writer->Put(key, found->second);
}

}  // namespace

void Open(const std::filesystem::path& folder) {
    State& state = PerRun<State>();
    state.Values = state.File.emplace(folder).Read();
    state.Writer.emplace(*state.File);
    Engine::At(Phase::Commit).Add(nullptr, [&state] { state.Writer->Commit(); });
    Engine::AppPaused().Add(nullptr, [](bool isPaused) {
        if (isPaused) Flush();
    });
}

bool Has(std::string_view key) {
    return All().contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool GetBool(std::string_view key, bool fallback) {
    return GetInt(key, fallback ? 1 : 0) == 1;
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

const Entries& All() {
    return PerRun<State>().Values;
}

}  // namespace hop::Store
