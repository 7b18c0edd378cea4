#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/CallbackList.h"
#include "sdk/Report.h"

namespace hop {

enum class FetchStatus { Pending, Success, Failure };

/// Texts by key that can be changed without a new release. It answers on the main thread, on a later frame.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfig() = default;

    /// What keys read as until fetched values are active.
    virtual void SetDefaults(Values defaults, Action onDone) = 0;
    /// Asks the server unless the last answer is younger than `cacheExpiry` seconds.
    virtual void Fetch(float cacheExpiry, std::function<void(bool isCompleted)> onEnd) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual std::string FetchTime() const = 0;
    /// Puts the fetched values in force.
    virtual void Activate(Action onDone) = 0;

    /// Empty for an unknown key.
    virtual std::string GetText(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
};

enum class DependencyStatus { Available, Unavailable };

/// Remote configuration, analytics and crash reports.
class AppServices {
public:
    static constexpr std::string_view kLoginEvent = "login";

    virtual ~AppServices() = default;

    virtual RemoteConfig& Config() = 0;
    virtual void LogEvent(std::string_view name, const ReportParams& params) = 0;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
};

}  // namespace hop
