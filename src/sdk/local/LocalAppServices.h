#pragma once

#include <filesystem>
#include <optional>

#include "sdk/AppServices.h"
#include "sdk/local/ReportFile.h"

namespace hop {

/// Fetches from a file: a JSON object whose values are texts, or JSON that stands for its text.
class FileRemoteConfig : public RemoteConfig {
public:
    explicit FileRemoteConfig(std::filesystem::path file) : _file(std::move(file)) {}

    void SetDefaults(Values defaults, Action onDone) override;
    void Fetch(float cacheExpiry, std::function<void(bool isCompleted)> onEnd) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    std::string FetchTime() const override { return _fetchTime; }
    void Activate(Action onDone) override;
    std::string GetText(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

private:
    std::optional<Values> ReadFile() const;

    std::filesystem::path _file;
    FetchStatus _status = FetchStatus::Pending;
    std::string _fetchTime;
    Values _defaults;
    Values _fetched;
    Values _active;
};

/// App services without a network: the configuration comes from a file and the analytics go to one.
class LocalAppServices : public AppServices {
public:
    LocalAppServices(std::filesystem::path configFile, const std::filesystem::path& dataFolder)
        : _config(std::move(configFile)), _analytics(dataFolder / "analytics.jsonl") {}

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
