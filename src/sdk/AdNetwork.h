#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/CallbackList.h"
#include "engine/math/Color.h"

namespace hop {

enum class AdFormat { AppOpen, Banner, Interstitial, Rewarded };

/// What a network tells about one ad.
struct AdInfo {
    std::string AdUnitIdentifier;
    std::string Format;
    std::string NetworkName;  ///< Who served it.
    std::string Placement;    ///< Empty when it was shown without one.
    double Revenue = 0;       ///< In US dollars.
};

/// What can happen to an ad. One that is shown ends with either `DisplayFailed` or `Closed`, and `Rewarded` comes
/// before `Closed`.
enum class AdEvent { Loaded, LoadFailed, DisplayFailed, Paid, Clicked, Rewarded, Closed };

enum class BannerPosition { BottomCenter };

struct BannerLook {
    BannerPosition Position = BannerPosition::BottomCenter;
    Color Background;
    float Width = 0;  ///< In interface units.
};

/// Loads and shows ads. It answers on the main thread, and never inside the call that asked.
class AdNetwork {
public:
    using Listener = std::function<void(AdEvent, const AdInfo&)>;

    virtual ~AdNetwork() = default;

    virtual void Initialize(Action onReady) = 0;
    /// The mediation platform, as reports name it.
    virtual std::string PlatformName() const = 0;
    virtual std::string CountryCode() const = 0;

    /// Comes before any other call that names this ad unit.
    virtual void Register(std::string_view adUnitId, AdFormat format, Listener listener) = 0;

    // The three full-screen formats. Showing an ad uses it up.
    virtual void Load(std::string_view adUnitId) = 0;
    virtual bool IsReady(std::string_view adUnitId) const = 0;
    virtual void Show(std::string_view adUnitId, std::string_view placement) = 0;

    // A banner loads by itself, and starts hidden.
    virtual void CreateBanner(std::string_view adUnitId, const BannerLook& look) = 0;
    virtual void SetBannerShown(std::string_view adUnitId, bool isShown) = 0;
};

}  // namespace hop
