/*
 * Sells an egg for coins or watched ads, lets the player crack it, and adds the pet that comes
 * out. EventOpenEgg brings the shop and a callback; InitShop fills the offer, and both ways of
 * paying end in HandOverEgg, which swaps the offer for the whole egg. Taps then count up in
 * ButtonClickOpen until ShowRewardEgg draws the pet, so the draw happens at hatching and not at
 * payment. Claiming returns to the same offer, and closing that runs the callback, which lets the
 * button over the shops appear again.
 */
#include "ui/eggs/UIEggOpen.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameManager.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "game/events/GameEvents.h"
#include "services/Ads.h"
#include "services/AppServicesUtil.h"
#include "toolkit/EventShowNotification.h"
#include "toolkit/Switching.h"
#include "toolkit/sound/SoundEvents.h"
#include "ui/eggs/EggShop.h"

namespace hop {
namespace {

constexpr std::string_view kNoReward = "No egg reward found!";

}  // namespace

void UIItemPetShop::Describe(Schema<UIItemPetShop>& schema) {
    schema.Field("_avatar", &UIItemPetShop::_avatar).Required();
    schema.Field("_txtRate", &UIItemPetShop::_txtRate).Required();
}

// For a pet that the catalog lacks, the row keeps the picture it had, while the rate is still
// written.
void UIItemPetShop::Init(const EggShopItem& item) {
    if (const auto pet = DataManager::Instance().GetPetAsset(item.ID)) _avatar->SetSprite(pet->Avatar);
    _txtRate->SetText(Format("{}%", item.RateDrop));
}

void UIEggOpen::Describe(Schema<UIEggOpen>& schema) {
    schema.Field("_maxClick", &UIEggOpen::_maxClick);
    schema.Field("_imgEgg", &UIEggOpen::_imgEgg).Required();
    schema.Field("_imgReward", &UIEggOpen::_imgReward).Required();
    schema.Field("_animEggShop", &UIEggOpen::_animEggShop).Required();
    schema.Field("_meshRenderer", &UIEggOpen::_meshRenderer).Required();
    schema.Field("_objEffectClick", &UIEggOpen::_objEffectClick);
    schema.Field("_canvas", &UIEggOpen::_canvas).Required();
    schema.Field("_camera", &UIEggOpen::_camera).Required();
    schema.Field("_uiEggOpen", &UIEggOpen::_uiEggOpen).Required();
    schema.Field("_rewardEgg", &UIEggOpen::_rewardEgg).Required();
    schema.Field("_objPopupShop", &UIEggOpen::_objPopupShop).Required();
    schema.Field("_txtIndexRewardAds", &UIEggOpen::_txtIndexRewardAds).Required();
    schema.Field("_txtCoin", &UIEggOpen::_txtCoin).Required();
    schema.Field("_poolerPetItem", &UIEggOpen::_poolerPetItem).Required();
    schema.Field("_objTutorialUIGachaPet", &UIEggOpen::_objTutorialUIGachaPet);

    schema.Operation("ButtonGetEggCoin", &UIEggOpen::ButtonGetEggCoin);
    schema.Operation("ButtonGetEggAds", &UIEggOpen::ButtonGetEggAds);
    schema.Operation("ButtonClosePopupShopEgg", &UIEggOpen::ButtonClosePopupShopEgg);
    schema.Operation("ButtonClickOpen", &UIEggOpen::ButtonClickOpen);
    schema.Operation("ButtonClaimReward", &UIEggOpen::ButtonClaimReward);
}

bool UIEggOpen::IsFinishTutorialGachaPet() {
    return Store::GetBool(KeyPref::KEY_FINISH_TUTORIAL_UI_GACHA_PET);
}

void UIEggOpen::SetIsFinishTutorialGachaPet(bool isFinished) {
    Store::SetBool(KeyPref::KEY_FINISH_TUTORIAL_UI_GACHA_PET, isFinished);
}

void UIEggOpen::OnEnable() {
    Listen(&UIEggOpen::OnOpenEgg);
}

// The stored flag is read once here; from then on the member decides whether the hand is shown.
void UIEggOpen::OnStart() {
    _uiEggOpen->SetActive(false);
    _rewardEgg->SetActive(false);
    _isFinishTutorialUIGachaPet = IsFinishTutorialGachaPet();
}

// The test for a visible egg matters, since ShowRewardEgg draws a pet on each call. That call
// hides the egg, so a second pause brings no second pet.
void UIEggOpen::OnAppPause(bool isPaused) {
    // The app may never come back, and an egg that is paid for but not cracked is saved nowhere.
    if (isPaused && _uiEggOpen->IsActiveSelf()) ShowRewardEgg();
}

// The offer.

void UIEggOpen::OnOpenEgg(const EventOpenEgg& event) {
    if (!event.EggShop) return;
    _eggShop = event.EggShop;
    InitShop();
    _callBack = event.CallBack;
}

// Needs `_eggShop` to be set. It runs for each shop that is opened, so nothing of the previous
// offer may remain.
void UIEggOpen::InitShop() {
    ShowAdsWatched();
    _txtCoin->SetText(Format("{}", _eggShop->GoldRequire()));
    _imgEgg->SetSprite(_eggShop->EggSprite());

    int index = 0;
    for (const EggShopItem& item : _eggShop->ArrEggShopItem()) {
        UIItemPetShop& row = _poolerPetItem.Spawn(index++);
        row.Init(item);
        row.Object().SetActive(true);
    }
    // Rows are pooled and may be left from a longer list. After an egg with 5 pets, one with 3
    // fills rows 0 to 2 and calls Hide(3) for the rest.
    _poolerPetItem.Hide(index);

    _objPopupShop->SetActive(true);
    SetActive(_objTutorialUIGachaPet, !_isFinishTutorialUIGachaPet);
}

void UIEggOpen::ShowAdsWatched() {
    _txtIndexRewardAds->SetText(Format("{}/{}", _eggShop->AmountAdsView(), _eggShop->AdsRequire()));
}

// Both payment buttons ask this first. It also covers a null shop, so the code after it can use
// `_eggShop` unchecked.
bool UIEggOpen::IsWorthPaying() const {
    const bool canHatch = _eggShop && _eggShop->CanHatch();
    if (!canHatch) Log::Warning("{}", kNoReward);
    return canHatch;
}

void UIEggOpen::ButtonGetEggCoin() {
    if (!IsWorthPaying()) return;
    // The price is read once, so the sum compared is the sum taken. A balance equal to the price
    // is enough: 100 coins buy an egg for 100 and leave 0.
    const int price = _eggShop->GoldRequire();
    if (GameManager::CurrentCoin() < price) {
        EventShowNotification::Trigger("Not enough coins to buy egg!");
        return;
    }

    const GameManager* game = GameManager::Instance();
    AppServicesUtil::LogEventBuyWeapon(AnalyticsEventMKTEnum::buy_egg, AnalyticsParamMKTEnum::buy_egg_coin,
                                       _eggShop->ID(), game ? game->_currentCheckPointIndex() : 0);
    GameManager::SetCurrentCoin(GameManager::CurrentCoin() - price);
    HandOverEgg();
}

void UIEggOpen::ButtonGetEggAds() {
    // Eggs have no placement of their own.
    if (IsWorthPaying()) Ads::ShowRewarded(*this, AdPlacement::skip_checkpoint_popup, [this] { CountAd(); });
}

void UIEggOpen::CountAd() {
    // The ad ran in between, so the shop is checked again before use.
    if (!_eggShop) return;
    // Saturates, so a huge saved count cannot overflow and turn negative.
    const int watched = SaturatingAdd(_eggShop->AmountAdsView(), 1);
    const bool isPaid = watched >= _eggShop->AdsRequire();
    // The ad that completes the price also starts the next count. With 3 required and 2 watched,
    // this one makes 3, 0 is saved, the text reads "0/3" and the egg is handed over. With 1
    // watched, 2 is saved and the offer stays.
    _eggShop->SetAmountAdsView(isPaid ? 0 : watched);
    ShowAdsWatched();
    if (isPaid) HandOverEgg();
}

void UIEggOpen::HandOverEgg() {
    _untilHatched = Store::HoldCommits();
    _objPopupShop->SetActive(false);
    Init();

    // Sets the flag and tests its old value in one step, so only the first egg bought hides the
    // hand and writes to the store.
    if (std::exchange(_isFinishTutorialUIGachaPet, true)) return;
    SetActive(_objTutorialUIGachaPet, false);
    SetIsFinishTutorialGachaPet(true);
}

// The offer closes and the callback runs inside the interstitial's own callback, not at the click.
void UIEggOpen::ButtonClosePopupShopEgg() {
    Ads::ShowInterstitial(*this, AdPlacement::close_popup_gacha_egg, [this] {
        _objPopupShop->SetActive(false);
        if (_callBack) _callBack();
    });
}

// The egg.

void UIEggOpen::Init() {
    // An egg opened by an app pause may leave taps behind, because ShowRewardEgg does not clear
    // them. The next egg must start from 0.
    _indexEgg = 0;
    _imgEgg->SetSprite(_eggShop->EggSprite());
    // A shop without a texture leaves the material as it is.
    if (const Texture* shell = _eggShop->EggTexture()) _meshRenderer->Material().SetTexture("_BaseMap", *shell);
    _uiEggOpen->SetActive(true);
}

// With `_maxClick` at 3, taps 1 and 2 play the breaking sound, and tap 3 plays the opening sound
// and shows the reward. At 1 or below, the first tap opens the egg.
void UIEggOpen::ButtonClickOpen() {
    ++_indexEgg;
    _animEggShop->SetTrigger("Hit");
    PlayEffectAtPointer();
    if (_indexEgg < _maxClick) {
        EventPlaySound::Trigger(SoundName::EggBreak, false);
        return;
    }
    _indexEgg = 0;
    EventPlaySound::Trigger(SoundName::EggOpened, false);
    ShowRewardEgg();
}

void UIEggOpen::PlayEffectAtPointer() {
    if (!_objEffectClick) return;
    // It keeps its distance from the camera, which puts it just before the shell.
    SceneObject& effect = _objEffectClick->Object();
    const float depth = _camera->WorldToScreenPoint(effect.Position()).z;
    // The canvas point is measured from the middle, the camera's pixels from a corner, so half the
    // view is added. In a view of 400 by 400, a tap at (0, 0) becomes pixel (200, 200).
    const Vector2 pixel = _canvas->ScreenToLocal(Input::LastPointerPosition()) + _camera->CurrentView().Size / 2.f;
    effect.SetPosition(_camera->ScreenToWorldPoint({pixel, depth}));
    _objEffectClick->Play();
}

// The pet.

void UIEggOpen::ShowRewardEgg() {
    _untilHatched.reset();
    _uiEggOpen->SetActive(false);
    _rewardEgg->SetActive(true);

    const EggShopItem* drawn = _eggShop ? _eggShop->Gacha() : nullptr;
    if (!drawn) {
        Log::Warning("{}", kNoReward);
        return;
    }
    DataManager& data = DataManager::Instance();
    const Asset<PetAsset> pet = data.GetPetAsset(drawn->ID);
    if (!pet) return;
    _imgReward->SetSprite(pet->Avatar);
    // The owned pet gets its own damage value, which starts as the catalog's.
    data.AddPet({.ID = pet->ID, .Damage = pet->PetDataAsset->Damage});
}

// The pet was already added when it hatched, so this only switches panels. The offer needs no
// refill: the shop is the same, and CountAd has kept the ad text current.
void UIEggOpen::ButtonClaimReward() {
    _rewardEgg->SetActive(false);
    _objPopupShop->SetActive(true);
}

}  // namespace hop
