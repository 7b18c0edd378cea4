/*
 * Displays a character on a pedestal and decides, when a target walks in, between putting it on
 * and offering it for sale. Ownership lives in the persistent store under a key made from the
 * item's id, and the button's material is derived from it. A purchase finishes later through a
 * callback, which records ownership and then dresses the remembered player. The displayed model is
 * taken when the pedestal is enabled and recycled when it is disabled.
 */
#include "level/pickups/TriggerBuyItem.h"

#include "engine/render/MeshRenderer.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "player/PlayerController.h"
#include "services/AppServicesUtil.h"
#include "toolkit/Common.h"
#include "toolkit/pools/RecycleObject.h"
#include "ui/GuiManager.h"

namespace hop {
namespace {

constexpr float kModelScale = 1.25f;
constexpr float kOfferPause = 0.5f;

}  // namespace

void TriggerBuyItem::Describe(Schema<TriggerBuyItem>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_idBuy", &TriggerBuyItem::_idBuy);
    schema.Field("_pointSpawn", &TriggerBuyItem::_pointSpawn).Required();
    schema.Field("_lock", &TriggerBuyItem::_lock);
    schema.Field("_unlocked", &TriggerBuyItem::_unlocked);
    schema.Field("_meshButtonBuy", &TriggerBuyItem::_meshButtonBuy);
}

bool TriggerBuyItem::IsActive() const {
    return Store::GetBool(KeyOf(PSConst::BUY_ITEM, _idBuy));
}

void TriggerBuyItem::SetIsActive(bool isOwned) {
    Store::SetBool(KeyOf(PSConst::BUY_ITEM, _idBuy), isOwned);
    // The store is written first because `UpdateRenderer` reads ownership back from there.
    if (isOwned) UpdateRenderer();
}

void TriggerBuyItem::UpdateRenderer() {
    if (_meshButtonBuy) _meshButtonBuy->SetMaterial(IsActive() ? _unlocked : _lock);
}

void TriggerBuyItem::OnEnable() {
    UpdateRenderer();
    const Template<RecycleObject> model = DataManager::Instance().GetCharacter(_idBuy);
    // Without a model or a spawn point the pedestal stays bare, but it can still sell.
    if (!model || !_pointSpawn) return;
    spawn = &model.Instantiate(_pointSpawn->Position(), _pointSpawn->Rotation(), _pointSpawn);
    spawn->Object().SetLocalScale(Vector3(kModelScale));
    spawn->Object().SetActive(true);
}

void TriggerBuyItem::OnStart() {
    // Switching itself off here also runs `OnDisable`, which gives back the model that `OnEnable`
    // has already put up.
    if (!AppServicesUtil::Instance().IsShowShop()) Object().SetActive(false);
}

void TriggerBuyItem::OnDisable() {
    // The model may have been destroyed before the pedestal is disabled, and then there is nothing
    // to recycle.
    if (spawn && !spawn->Object().IsDestroyed()) spawn->Recycle();
    spawn = nullptr;
}

void TriggerBuyItem::OnTriggerEnter(Collider& other) {
    if (!IsTarget(other)) return;
    // Remembered for `BuyItem`, which runs after this call and is not told who entered.
    _playerController = TargetInParents<PlayerController>(other);
    if (IsActive()) {
        UseItem();
    } else if (!_delayCheck) {
        Offer();
    }
}

void TriggerBuyItem::Offer() {
    // Stepping out and in again within half a second doesn't reopen the offer. The pause doesn't
    // hold back an owned character, which is put on at each entry.
    _delayCheck = true;
    Start(Common::OnDelayFunc([this] { _delayCheck = false; }, kOfferPause));
    GuiManager::Instance().ShowBuyItem(_idBuy, Guard([this] { BuyItem(); }));
}

void TriggerBuyItem::BuyItem() {
    SetIsActive(true);
    UseItem();
}

void TriggerBuyItem::UseItem() {
    if (_playerController) _playerController->ChangeSkin(_idBuy, true);
}

}  // namespace hop
