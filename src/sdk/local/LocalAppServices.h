#pragma once

#include <filesystem>
#include <optional>

#include "sdk/AppServices.h"
#include "sdk/local/ReportFile.h"

namespace hop {

/// Fetches from a file: a JSON object whose values are texts, or JSON that stands for its text.
class FileRemoteConfig : public RemoteConfig {
public:
    /// A file longer than `longest` bytes, or one that is not a file, fails the fetch.
    FileRemoteConfig(std::filesystem::path file, size_t longest) : _file(std::move(file)), _longest(longest) {}

    void SetDefaults(Values defaults, Action onDone) override;
    void Fetch(float cacheExpiry, std::function<void(bool isCompleted)> onEnd) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    std::string FetchTime() const override { return _fetchTime; }
    void Activate(Action onDone) override;
    std::string GetText(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

private:
    std::optional<Values> ReadFile() const;
    /// Nothing for a file that cannot be the configuration.
    std::optional<std::string> ReadText() const;

    std::filesystem::path _file;
    size_t _longest;
    FetchStatus _status = FetchStatus::Pending;
    std::string _fetchTime;
    Values _defaults;
    Values _fetched;
    Values _active;
};

/// App services without a network: the configuration comes from a file and the analytics go to one.
class LocalAppServices : public AppServices {
public:
    LocalAppServices(std::filesystem::path configFile, size_t longestConfig, const std::filesystem::path& dataFolder)
        : _config(std::move(configFile), longestConfig), _analytics(dataFolder / "analytics.jsonl") {}

    RemoteConfig& Config() override { return _config; }
    void LogEvent(std::string_view name, const ReportParams& params) override { _analytics.Append(name, params); }
    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
    /// Here they end the program with their text on standard error anyway.
    void ReportUncaughtExceptionsAsFatal() override {}

private:
    FileRemoteConfig _config;
    ReportFile _analytics;
};

}  // namespace hop
