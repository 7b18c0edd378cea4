/*
 * Serves remote configuration from a JSON file and answers the dependency check. Values move in
 * stages: Fetch reads the file into the fetched set, Activate copies that set into the active one,
 * and lookups try the active set before the defaults. A fetch alone therefore changes nothing that
 * GetText returns. The posted answers of Fetch and Activate capture `this`, so the object must
 * outlive them.
 */
#include "sdk/local/LocalAppServices.h"

#include <ctime>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/store/Json.h"
#include "sdk/local/Answers.h"

namespace hop {
namespace {

/// Parsing and writing a value out recurse, so a file that nests deeper is refused.
constexpr int kMaxDepth = 32;

}  // namespace

void FileRemoteConfig::SetDefaults(Values defaults, Action onDone) {
    _defaults = std::move(defaults);
    Answers::Post(std::move(onDone));
}

void FileRemoteConfig::Fetch(float /*cacheExpiry*/, std::function<void(bool isCompleted)> onEnd) {
    Answers::Post([this, onEnd = std::move(onEnd)] {
        const LocalConditions& conditions = PerRun<LocalConditions>();
        // An abandoned fetch leaves the status, time and values of the one before. A failed read
        // still counts as completed, and only the status tells of it.
        if (conditions.FetchIsAbandoned) return onEnd(false);
        std::optional<Values> values = conditions.FetchFails ? std::nullopt : ReadFile();
        _status = values ? FetchStatus::Success : FetchStatus::Failure;
        if (values) {
            _fetched = std::move(*values);
            _fetchTime = Format("{:%F %T} UTC", fmt::gmtime(std::time(nullptr)));
        }
        onEnd(true);
    });
}

// As a server would, it sends no more than the longest answer: a pipe or a device could go on for ever.
std::optional<std::string> FileRemoteConfig::ReadText() const {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait before the file's kind
    // could be checked.
    const int file = open(_file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return std::string();
    struct stat status {};
    const bool isFile = fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    // The extra byte reveals a file that is too long. With a limit of 100, a file of 100 bytes
    // reads as 100 and passes, while a longer one fills all 101 and is refused. For anything but a
    // regular file the buffer is empty and nothing is read.
    std::string text(isFile ? _longest + 1 : 0, '\0');
    size_t length = 0;
    while (length < text.size()) {
        const ssize_t got = read(file, text.data() + length, text.size() - length);
        if (got <= 0) break;
        length += static_cast<size_t>(got);
    }
    close(file);
    if (!isFile) {
        Log::Warning("{} is not a file", _file.string());
        return std::nullopt;
    }
    if (length > _longest) {
        Log::Warning("{} is longer than {} bytes", _file.string(), _longest);
        return std::nullopt;
    }
    text.resize(length);
    return text;
}

std::optional<RemoteConfig::Values> FileRemoteConfig::ReadFile() const {
    using Json = nlohmann::json;
    const std::optional<std::string> read = ReadText();
    if (!read) return std::nullopt;
    const std::string& text = *read;
    if (!NestsAtMost(text, kMaxDepth)) {
        Log::Warning("{} nests deeper than {}", _file.string(), kMaxDepth);
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, which isn't an object either,
    // so one test covers both.
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        Log::Warning("{} {}", _file.string(), text.empty() ? "is missing or empty" : "does not hold a JSON object");
        return std::nullopt;
    }

    Values values;
    for (const auto& [key, value] : document.items()) {
        // Texts are stored without quotes and other values as their JSON: true becomes "true",
        // which GetBool accepts. A null is left out, so its key falls back to the default.
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

void FileRemoteConfig::Activate(Action onDone) {
    Answers::Post([this, onDone = std::move(onDone)] {
        // Replaces the whole set, so a key that the last successful fetch lacked reads as its
        // default again.
        _active = _fetched;
        onDone();
    });
}

std::string FileRemoteConfig::GetText(std::string_view key) const {
    for (const Values* values : {&_active, &_defaults}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

bool FileRemoteConfig::GetBool(std::string_view key) const {
    const std::string text = GetText(key);
    return text == "true" || text == "1";
}

void LocalAppServices::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    Answers::Post([onDone = std::move(onDone)] { onDone(DependencyStatus::Available); });
}

}  // namespace hop
