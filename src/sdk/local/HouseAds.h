#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core.h"
#include "sdk/AdNetwork.h"
#include "sdk/local/AdView.h"

namespace hop {

/// What the house ads look like.
struct HouseAdSettings {
    static constexpr std::string_view kFile = "services/house-ads";

    static void Describe(Schema<HouseAdSettings>& schema);

    std::string CountryCode;
    std::array<Template<AdView>, 4> Views;  ///< By `AdFormat`.
    std::vector<Template<>> Posters;        ///< Full-screen views show these in turn.
    std::vector<Template<>> Strips;         ///< The banner shows these in turn.
};

/// An ad network that advertises the game's own pets and weapons, and earns nothing. Under a full-screen ad the game
/// is held; a reward is paid when its ad is closed.
class HouseAds : public AdNetwork {
public:
    void Initialize(Action onReady) override;
    std::string PlatformName() const override { return "house"; }
    std::string CountryCode() const override { return _settings ? _settings->CountryCode : std::string(); }
    void Register(std::string_view adUnitId, AdFormat format, Listener listener) override;
    void Load(std::string_view adUnitId) override;
    bool IsReady(std::string_view adUnitId) const override;
    void Show(std::string_view adUnitId, std::string_view placement) override;
    void CreateBanner(std::string_view adUnitId, const BannerLook& look) override;
    void SetBannerShown(std::string_view adUnitId, bool isShown) override;

private:
    struct Unit {
        void Tell(AdEvent event, std::string_view placement = {}) const;

        std::string Id;
        AdFormat Format = AdFormat::AppOpen;
        Listener Hear;
        bool IsReady = false;
    };

    /// Null for one that was never registered.
    Unit* Find(std::string_view adUnitId);
    AdView& Display(const Unit& unit, const std::string& placement);

    Asset<HouseAdSettings> _settings;
    std::map<std::string, Unit, std::less<>> _units;
    BannerLook _bannerLook;
    Ref<AdView> _banner;
    size_t _impressions = 0;
};

}  // namespace hop
