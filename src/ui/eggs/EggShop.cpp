/*
 * Hands each egg in a data asset to the shop at the same position, and lets a shop draw a pet by
 * weight and count the ads watched for it.
 */
#include "ui/eggs/EggShop.h"

#include <algorithm>

#include "engine/canvas/Text.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "toolkit/Common.h"

namespace hop {

void EggShop::Describe(Schema<EggShop>& schema) {
    schema.Field("_id", &EggShop::_id);
    schema.Field("_txtCoinRequire", &EggShop::_txtCoinRequire);
}

void EggShop::Init(const GachaData& gachaData) {
    _gachaData = gachaData;
    if (_txtCoinRequire) _txtCoinRequire->SetText(Common::FormatShorten(GoldRequire()));
}

std::string EggShop::AdsKey() const {
    // The id gives each shop its own saved counter; shops with equal ids would share one.
    return Format("{}_{}", KeyPref::AMOUNT_ADS_VIEW_CLAMP_EGG, _id);
}

int EggShop::AmountAdsView() const {
    return Store::GetCount(AdsKey());
}

void EggShop::SetAmountAdsView(int amount) const {
    Store::SetInt(AdsKey(), amount);
}

bool EggShop::CanHatch() const {
    // One pet with an asset is enough.
    return std::ranges::any_of(ArrEggShopItem(), [](const EggShopItem& item) {
        return DataManager::Instance().GetPetAsset(item.ID) != nullptr;
    });
}

const EggShopItem* EggShop::Gacha() const {
    float total = 0;
    for (const EggShopItem& item : ArrEggShopItem()) total += item.RateDrop;

    // Rates are relative weights and need not add up to 100. With 1, 3 and 6 the total is 10, and
    // a draw of 3.5 passes the first sum, 1, and stops at the second, 4.
    const float drawn = Random::Game().Range(0.f, total);
    float sum = 0;
    for (const EggShopItem& item : ArrEggShopItem()) {
        sum += item.RateDrop;
        if (drawn <= sum) return &item;
    }
    // An empty list ends here, so callers must expect null.
    return nullptr;
}

void EggGachaController::Describe(Schema<EggGachaController>& schema) {
    schema.Field("_gachaDataAsset", &EggGachaController::_gachaDataAsset);
    schema.Field("_arrEggShop", &EggGachaController::_arrEggShop);
}

void EggGachaController::OnStart() {
    if (!_gachaDataAsset) {
        Log::Error("GachaDataAsset is not assigned in EggGachaController.");
        return;
    }
    if (_arrEggShop.empty()) {
        Log::Error("EggShops are not assigned in EggGachaController.");
        return;
    }

    const std::vector<GachaData>& eggs = _gachaDataAsset->GachaList;
    // Pairs by position up to the shorter list: 5 eggs and 3 shops fill 3.
    for (size_t i = 0; i < std::min(eggs.size(), _arrEggShop.size()); ++i) {
        if (EggShop* shop = _arrEggShop[i]) {
            shop->Init(eggs[i]);
        } else {
            Log::Error("One of the EggShops is not assigned properly.");
        }
    }
}

}  // namespace hop
