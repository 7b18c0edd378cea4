/*
 * Plays an ad network with local views and creatives. Register stores a unit with its listener,
 * Load makes it ready through a posted answer, and Show spends that readiness, holds the game and
 * puts a view on screen. Closing the view releases the game and tells the listener how it ended.
 * Banners share Display but neither hold the game nor take the full-screen place. Initialize has
 * to come before anything is displayed, because Display reads the settings it loads.
 */
#include "sdk/local/HouseAds.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "sdk/local/Answers.h"

namespace hop {

void HouseAdSettings::Describe(Schema<HouseAdSettings>& schema) {
    schema.Field("countryCode", &HouseAdSettings::CountryCode).Required();
    schema.Field("views", &HouseAdSettings::Views).Required();
    schema.Field("posters", &HouseAdSettings::Posters);
    schema.Field("strips", &HouseAdSettings::Strips);
    schema.Check([](const HouseAdSettings& settings, const Value& value) {
        // Display picks a view by format without testing it, so an empty entry is refused here.
        if (std::ranges::count(settings.Views, Template<AdView>()) > 0) value.Fail("every format needs a view");
    });
}

void HouseAds::Unit::Tell(AdEvent event, std::string_view placement) const {
    Hear(event, {.AdUnitIdentifier = Id,
                 .Format = std::string(EnumName(Format)),
                 .NetworkName = "Hopstacle",
                 .Placement = std::string(placement)});
}

void HouseAds::Initialize(Action onReady) {
    _settings = Asset<HouseAdSettings>::Load(HouseAdSettings::kFile);
    Answers::Post(std::move(onReady));
}

void HouseAds::Register(std::string_view adUnitId, AdFormat format, Listener listener) {
    // Registering an id again replaces its listener and clears its readiness.
    _units[std::string(adUnitId)] = {.Id = std::string(adUnitId), .Format = format, .Hear = std::move(listener)};
}

HouseAds::Unit* HouseAds::Find(std::string_view adUnitId) {
    const auto found = _units.find(adUnitId);
    return found == _units.end() ? nullptr : &found->second;
}

void HouseAds::Load(std::string_view adUnitId) {
    Unit* unit = Find(adUnitId);
    if (!unit) return;
    // The pointer holds until the answer comes, as long as this object lives: adding to a map
    // doesn't move its nodes, and no unit is erased.
    Answers::Post([unit] {
        unit->IsReady = !PerRun<LocalConditions>().AdsFailToLoad;
        unit->Tell(unit->IsReady ? AdEvent::Loaded : AdEvent::LoadFailed);
    });
}

bool HouseAds::IsReady(std::string_view adUnitId) const {
    const auto found = _units.find(adUnitId);
    return found != _units.end() && found->second.IsReady;
}

void HouseAds::Show(std::string_view adUnitId, std::string_view placement) {
    Unit* unit = Find(adUnitId);
    if (!unit) return;
    // The answers and listeners below run after this call, when the caller's text may be gone, so
    // they keep their own copy.
    const std::string shownAt(placement);
    // The exchange stands first, so readiness is spent even if the screen is taken or display is
    // set to fail. Another Show then needs another Load.
    if (!std::exchange(unit->IsReady, false) || AdView::FullScreen() || PerRun<LocalConditions>().AdsFailToDisplay) {
        Answers::Post([unit, shownAt] { unit->Tell(AdEvent::DisplayFailed, shownAt); });
        return;
    }

    Time::SetHeld(true);
    AdView::FullScreen() = &Display(*unit, shownAt);
    AdView::FullScreen()->Closed.Add(nullptr, [unit, shownAt] {
        // The screen is free before anyone hears of it, since they may ask for the next ad.
        const bool isWatched = std::exchange(AdView::FullScreen(), nullptr)->IsWatched();
        Time::SetHeld(false);
        // A rewarded ad with a watch time of 5 seconds that is closed after 3 tells only Closed.
        if (unit->Format == AdFormat::Rewarded && isWatched) unit->Tell(AdEvent::Rewarded, shownAt);
        unit->Tell(AdEvent::Closed, shownAt);
    });
}

void HouseAds::CreateBanner(std::string_view adUnitId, const BannerLook& look) {
    _bannerLook = look;
    Load(adUnitId);
}

void HouseAds::SetBannerShown(std::string_view adUnitId, bool isShown) {
    const Unit* unit = Find(adUnitId);
    // Asking for the present state does nothing, so a second banner can't be put over the first.
    if (!unit || isShown == (_banner != nullptr)) return;
    if (!isShown) return std::exchange(_banner, nullptr)->Close();

    _banner = &Display(*unit, {});
    // The first rectangle of a banner's view is its frame.
    if (auto* frame = _banner->Object().GetInChildren<RectTransform>()) {
        frame->SetSize({_bannerLook.Width, frame->Size().y});
        if (auto* background = frame->Get<Image>()) background->SetColor(_bannerLook.Background);
    }
}

AdView& HouseAds::Display(const Unit& unit, const std::string& placement) {
    const auto& creatives = unit.Format == AdFormat::Banner ? _settings->Strips : _settings->Posters;
    AdView& view = _settings->Views[static_cast<size_t>(unit.Format)].Instantiate();
    // With three posters and no banners between, impressions 0 to 3 show posters 0, 1, 2 and 0.
    // Both lists share the counter, and an empty list doesn't advance it.
    view.Present(creatives.empty() ? Template<>() : creatives[_impressions++ % creatives.size()]);
    view.Clicked.Add(nullptr, [&unit, placement] { unit.Tell(AdEvent::Clicked, placement); });
    Answers::Post([&unit, placement] { unit.Tell(AdEvent::Paid, placement); });
    return view;
}

}  // namespace hop
