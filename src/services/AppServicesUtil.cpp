/*
 * Brings the remote configuration into force and answers questions about it. The start-up is a
 * chain of guarded callbacks: defaults, fetch, activation, then OnActivated, which checks the
 * values, sets IsFetchComplete and raises the event that AdUtil waits for. A failure along the way
 * ends the chain, and the fallbacks stay in use for the run. Reads go through TextOf, which limits
 * the length, and for records through Parsed, which remembers the last text and its result.
 */
#include "services/AppServicesUtil.h"

#include <algorithm>
#include <set>

#include "engine/store/Json.h"
#include "sdk/Sdk.h"
#include "services/AdUtil.h"

namespace hop {
namespace {

constexpr float kAlwaysAskTheServer = 0;

/// Empty, with a warning once a run, for a value that is too long to be the game's.
std::string TextOf(RemoteCfgEnum key) {
    std::string text = AppServicesUtil::RemoteConfig().GetText(EnumName(key));
    // A text of exactly 65536 bytes passes; one byte more reads as empty, which callers treat like
    // a missing value.
    if (text.size() <= AppServicesUtil::kLongestValue) return text;
    if (PerRun<std::set<RemoteCfgEnum>>().insert(key).second) {
        Log::Warning("Remote \"{}\" is {} bytes long, more than {}: its fallbacks hold", EnumName(key), text.size(),
                     AppServicesUtil::kLongestValue);
    }
    return {};
}

void ReportInvalid(RemoteCfgEnum key) {
    Log::Warning("Remote \"{}\" is not valid: its fallbacks hold", EnumName(key));
}

/// Says what is wrong with the text when it is read.
template <class Record>
std::optional<Record> Parse(RemoteCfgEnum key, std::string_view text) {
    JsonFaults faults;
    std::optional<Record> record = FromJson<Record>(text, faults);
    if (!record) ReportInvalid(key);
    // Faults alone do not void a record: it is returned and used, and each fault is only logged.
    for (const std::string& fault : faults) Log::Warning("Remote \"{}\": {}", EnumName(key), fault);
    return record;
}

/// A record from the text of its key. The same text is not parsed again, and so not warned about again either.
template <class Record>
std::optional<Record> Parsed(RemoteCfgEnum key) {
    // PerRun is keyed by this type, which differs for each Record. A record type must therefore
    // belong to one key; two keys sharing it would keep replacing each other's result.
    struct LastParse {
        // Starts without a value, which equals no string, not even an empty one, so the first read
        // always fills the entry.
        std::optional<std::string> Text;
        std::optional<Record> Value;
    };
    LastParse& last = PerRun<LastParse>();
    std::string text = TextOf(key);
    // An empty text gives no record and no warning. A failed parse is remembered as well, as an
    // empty result.
    if (text != last.Text) last = {text, text.empty() ? std::nullopt : Parse<Record>(key, text)};
    return last.Value;
}

/// Reads each record once, so that what is wrong with them is told as the configuration comes into force.
void ReportBrokenValues() {
    const std::string rate = TextOf(RemoteCfgEnum::level_show_rate);
    // This value is a bare number and not a record, so Parse never sees it and it is checked by
    // hand.
    if (!rate.empty() && !ParseInt(rate)) ReportInvalid(RemoteCfgEnum::level_show_rate);
    AppServicesUtil::AdConfigData();
    AppServicesUtil::IGConfigData();
    AppServicesUtil::MapConfigData();
    AppServicesUtil::InterConfigData();
}

/// An https address, or one in the store's own scheme, with nothing in it that an opener could read as something else.
bool IsOpenable(std::string_view link) {
    const size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon + 1 == link.size()) return false;
    // The cast matters where char is signed: bytes above 0x7f would be negative there and be
    // refused as control characters.
    if (std::ranges::any_of(link, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; })) {
        return false;
    }
    std::string scheme(link.substr(0, colon));
    // Schemes ignore case, so "HTTPS" has to match too; only ASCII letters are changed, whatever
    // the locale.
    std::ranges::transform(scheme, scheme.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    if (scheme == "https") return link.substr(colon + 1).starts_with("//") && link.size() > colon + 3;
    const ReviewPrompt* store = Sdk::Current().Review.get();
    return store && scheme == store->StoreScheme();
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
    // A fetch can complete and still be unsuccessful, so both are checked before anything is
    // activated.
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
    // Must come before the event, because AdUtil::OnServicesInit returns at once while the flag is
    // false, and the event is not raised again.
    IsFetchComplete = true;
    AppServicesInitEvent::Trigger();
}

std::optional<AdConfigData> AppServicesUtil::AdConfigData() {
    // The hop:: is needed because inside the class the plain name means this method, not the
    // record type.
    return Parsed<hop::AdConfigData>(RemoteCfgEnum::ad_config);
}

std::optional<IngameConfigData> AppServicesUtil::IGConfigData() {
    return Parsed<IngameConfigData>(RemoteCfgEnum::ingame_config);
}

std::optional<InterConfigData> AppServicesUtil::InterConfigData() {
    return Parsed<hop::InterConfigData>(RemoteCfgEnum::inter_config);
}

std::optional<MapConfigData> AppServicesUtil::MapConfigData() {
    return Parsed<hop::MapConfigData>(RemoteCfgEnum::map_config);
}

bool AppServicesUtil::IsUseRateNew() const {
    return IsFetchComplete && RemoteConfig().GetBool(EnumName(RemoteCfgEnum::use_rate_new));
}

int AppServicesUtil::LevelShowRate() const {
    // An unfinished fetch, a missing value and a text that is not a number all give -1.
    return IsFetchComplete ? ParseInt(TextOf(RemoteCfgEnum::level_show_rate)).value_or(-1) : -1;
}

std::string AppServicesUtil::AppDownloadLink() const {
    std::string link = IsFetchComplete ? TextOf(RemoteCfgEnum::app_download_link) : std::string();
    // A missing link is returned empty without a warning; a refused one also ends up empty, so
    // callers have a single case to test.
    if (link.empty() || IsOpenable(link)) return link;
    Log::Warning("Refused to open the remote \"{}\": it is neither an https address nor the store's own",
                 EnumName(RemoteCfgEnum::app_download_link));
    return {};
}

bool AppServicesUtil::IsPassMaxTimeLoadAOAInStart() const {
    // With a limit of 8 this turns true once game time passes 8, unless a loaded app-open ad has
    // set IsAOAInOpen by then.
    return !AdUtil::Instance().IsAOAInOpen && Time::Now() > static_cast<float>(MaxTimeLoadAOAInStart());
}

void AppServicesUtil::SetUpCrashReports() {
    // The answer comes through a callback, and crash reporting is switched on only if the
    // dependencies are available; otherwise the game runs on without it.
    Sdk::Current().App->CheckDependencies([](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            Sdk::Current().App->ReportUncaughtExceptionsAsFatal();
        } else {
            Log::Error("The app services lack a dependency: {}", EnumName(status));
        }
    });
}

}  // namespace hop
