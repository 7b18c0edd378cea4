#include "services/AppServicesUtil.h"

#include "engine/store/Json.h"
#include "sdk/Sdk.h"
#include "services/AdUtil.h"

namespace hop {
namespace {

constexpr float kAlwaysAskTheServer = 0;

std::string TextOf(RemoteCfgEnum key) {
    return AppServicesUtil::RemoteConfig().GetText(EnumName(key));
}

void CheckValue(RemoteCfgEnum key, bool isValid) {
    if (!isValid && !TextOf(key).empty()) Log::Warning("Remote \"{}\" is not valid: its fallbacks hold", EnumName(key));
}

void ReportBrokenValues() {
    CheckValue(RemoteCfgEnum::level_show_rate, ParseInt(TextOf(RemoteCfgEnum::level_show_rate)).has_value());
    CheckValue(RemoteCfgEnum::ad_config, AppServicesUtil::AdConfigData().has_value());
    CheckValue(RemoteCfgEnum::ingame_config, AppServicesUtil::IGConfigData().has_value());
    CheckValue(RemoteCfgEnum::map_config, AppServicesUtil::MapConfigData().has_value());
    CheckValue(RemoteCfgEnum::inter_config, AppServicesUtil::InterConfigData().has_value());
}

}  // namespace

RemoteConfig& AppServicesUtil::RemoteConfig() {
    return Sdk::Current().App->Config();
}

void AppServicesUtil::OnStart() {
    IsFetchComplete = false;
    RemoteConfig().SetDefaults({}, Guard([this] { Fetch(); }));
}

void AppServicesUtil::Fetch() {
    Log::Info("Fetching data...");
    RemoteConfig().Fetch(kAlwaysAskTheServer, Guard([this](bool isCompleted) { OnFetchEnd(isCompleted); }));
}

void AppServicesUtil::OnFetchEnd(bool isCompleted) {
    const FetchStatus status = RemoteConfig().LastFetchStatus();
    if (!isCompleted) {
        Log::Error("Retrieval hasn't finished.");
    } else if (status != FetchStatus::Success) {
        Log::Error("{} was unsuccessful\n{}: {}", "FetchComplete", "LastFetchStatus", EnumName(status));
    } else {
        RemoteConfig().Activate(Guard([this] { OnActivated(); }));
    }
}

void AppServicesUtil::OnActivated() {
    Log::Info("Remote data loaded and ready for use. Last fetch time {}.", RemoteConfig().FetchTime());
    ReportBrokenValues();
    IsFetchComplete = true;
    AppServicesInitEvent::Trigger();
}

std::optional<AdConfigData> AppServicesUtil::AdConfigData() {
    return FromJson<hop::AdConfigData>(TextOf(RemoteCfgEnum::ad_config));
}

std::optional<IngameConfigData> AppServicesUtil::IGConfigData() {
    return FromJson<IngameConfigData>(TextOf(RemoteCfgEnum::ingame_config));
}

std::optional<InterConfigData> AppServicesUtil::InterConfigData() {
    return FromJson<hop::InterConfigData>(TextOf(RemoteCfgEnum::inter_config));
}

std::optional<MapConfigData> AppServicesUtil::MapConfigData() {
    return FromJson<hop::MapConfigData>(TextOf(RemoteCfgEnum::map_config));
}

bool AppServicesUtil::IsUseRateNew() const {
    return IsFetchComplete && RemoteConfig().GetBool(EnumName(RemoteCfgEnum::use_rate_new));
}

int AppServicesUtil::LevelShowRate() const {
    return IsFetchComplete ? ParseInt(TextOf(RemoteCfgEnum::level_show_rate)).value_or(-1) : -1;
}

std::string AppServicesUtil::AppDownloadLink() const {
    return IsFetchComplete ? TextOf(RemoteCfgEnum::app_download_link) : std::string();
}

bool AppServicesUtil::IsPassMaxTimeLoadAOAInStart() const {
    return !AdUtil::Instance().IsAOAInOpen && Time::Now() > static_cast<float>(MaxTimeLoadAOAInStart());
}

void AppServicesUtil::SetUpCrashReports() {
    Sdk::Current().App->CheckDependencies([](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            Sdk::Current().App->ReportUncaughtExceptionsAsFatal();
        } else {
            Log::Error("The app services lack a dependency: {}", EnumName(status));
        }
    });
}

}  // namespace hop
