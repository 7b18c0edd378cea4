/*
 * Offers one booster at a time and grants it through GameManager after a rewarded ad. Init picks
 * the entry for the wanted type from `_boosterDataList`, which holds the looks, and KindOf finds
 * the matching row of kBoosters, which holds the ad placement and the GameManager methods.
 * `_currentBooster` links the two: Init sets it, and ButtonGetBooster grants by it.
 */
#include "ui/offers/UIBuyBooster.h"

#include "engine/canvas/Text.h"
#include "game/GameManager.h"
#include "services/Ads.h"
#include "toolkit/Switching.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

constexpr std::string_view kDurationMark = "{0}";

struct BoosterKind {
    BoosterType Type;
    std::string_view Name;
    AdPlacement Placement;
    void (GameManager::*Grant)();
    float (GameManager::*Duration)() const;
};

// A booster needs a row here as well as an entry in `_boosterDataList`. Grant and Duration in one
// row must belong to the same booster, or the text would promise another time than the one given.
constexpr BoosterKind kBoosters[] = {
    {BoosterType::DoubleAttack, "Double Attack", AdPlacement::booster_atk_popup, &GameManager::AtkBonus,
     &GameManager::DoubleAtkTime},
    {BoosterType::DoubleCoin, "Double Coin", AdPlacement::booster_coin_popup, &GameManager::CoinBonus,
     &GameManager::DoubleCoinTime},
    {BoosterType::DoubleExp, "Double Experience", AdPlacement::booster_exp_popup, &GameManager::ExpBonus,
     &GameManager::DoubleExpTime},
    {BoosterType::Magnet, "Magnet", AdPlacement::booster_magnet_popup, &GameManager::MagnetBooster,
     &GameManager::MagnetTime},
};

// Null for a type without a row, such as None.
const BoosterKind* KindOf(BoosterType type) {
    const BoosterKind* kind = std::ranges::find(kBoosters, type, &BoosterKind::Type);
    return kind == std::end(kBoosters) ? nullptr : kind;
}

/// Every mark in the description stands for the duration.
std::string WithDuration(std::string description, const BoosterKind& kind) {
    const GameManager* game = GameManager::Instance();
    if (!game) return description;
    // Rounded to whole seconds: 29.6 turns "Lasts {0} s" into "Lasts 30 s".
    const std::string seconds = Format("{}", ToInt(std::rint((game->*kind.Duration)())));
    for (size_t mark = description.find(kDurationMark); mark != std::string::npos;
         mark = description.find(kDurationMark, mark + seconds.size())) {
        description.replace(mark, kDurationMark.size(), seconds);
    }
    return description;
}

}  // namespace

void UIBuyBooster::BoosterData::Describe(Schema<BoosterData>& schema) {
    schema.Field("BoosterType", &BoosterData::BoosterType);
    schema.Field("BoosterObject", &BoosterData::BoosterObject);
    schema.Field("BoosterDescription", &BoosterData::BoosterDescription);
}

void UIBuyBooster::Describe(Schema<UIBuyBooster>& schema) {
    schema.Field("_boosterDataList", &UIBuyBooster::_boosterDataList);
    schema.Field("_txtDescription", &UIBuyBooster::_txtDescription).Required();
    schema.Operation("ButtonGetBooster", &UIBuyBooster::ButtonGetBooster);
}

void UIBuyBooster::OnEnable() {
    Init(PrefStatic::CurrentType());
}

void UIBuyBooster::Init(BoosterType type) {
    // Opening the popup again for the same booster keeps the text and objects that are already
    // set. None is the starting value, so it ends here too, without a warning.
    if (type == _currentBooster) return;
    const auto offer = std::ranges::find(_boosterDataList, type, &BoosterData::BoosterType);
    // Leaves before `_currentBooster` changes, so the button still grants the booster on show.
    if (offer == _boosterDataList.end()) {
        Log::Warning("Booster data not found for type: {}", EnumName(type));
        return;
    }

    _currentBooster = type;
    const BoosterKind* kind = KindOf(type);
    if (!kind) {
        Log::Warning("Unknown Booster Type: {}", EnumName(type));
        return;
    }
    // Works on a copy of the description, so the entry keeps its marks for the next time.
    _txtDescription->SetText(WithDuration(offer->BoosterDescription, *kind));
    for (const BoosterData& data : _boosterDataList) SetActive(data.BoosterObject, data.BoosterType == type);
}

void UIBuyBooster::ButtonGetBooster() {
    const BoosterKind* kind = KindOf(_currentBooster);
    if (!kind) return;
    Log::Info("{} Booster Activated", kind->Name);
    // The row is chosen before the ad, so the reward is the one that was offered even if the type
    // changes meanwhile. The pointer stays valid, as the table lives as long as the program.
    Ads::ShowRewarded(*this, kind->Placement, [kind] {
        if (GameManager* game = GameManager::Instance()) (game->*kind->Grant)();
        GuiManager::Instance().ButtonCloseGetBooster();
    });
}

}  // namespace hop
