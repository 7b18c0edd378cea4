#pragma once

#include "engine/Core.h"
#include "engine/store/Store.h"
#include "toolkit/pools/PoolerObject.h"

namespace hop {

class Animator;
class Camera;
class Canvas;
class EggShop;
class Image;
class MeshRenderer;
class ParticleSystem;
class Text;
struct EggShopItem;
struct EventOpenEgg;

/// A pet that the egg on offer can hatch, and its chance.
class UIItemPetShop : public Component {
public:
    static void Describe(Schema<UIItemPetShop>& schema);

    void Init(const EggShopItem& item);

private:
    Ref<Image> _avatar;
    Ref<Text> _txtRate;
};

/// The three panels of an egg shop: the offer, the egg to crack, the pet that hatched, and so back to the offer.
/// They open over the board, past the popup queue.
class UIEggOpen : public Component {
public:
    static void Describe(Schema<UIEggOpen>& schema);

    /// The player has bought an egg before, and needs no hand pointing at the buttons.
    static bool IsFinishTutorialGachaPet();
    static void SetIsFinishTutorialGachaPet(bool isFinished);

    void ButtonGetEggCoin();
    void ButtonGetEggAds();
    void ButtonClosePopupShopEgg();
    /// A tap on the egg.
    void ButtonClickOpen();
    void ButtonClaimReward();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnAppPause(bool isPaused) override;
    void OnOpenEgg(const EventOpenEgg& event);

    void InitShop();
    void ShowAdsWatched();
    /// False, with a warning, when paying would bring no pet.
    bool IsWorthPaying() const;
    void CountAd();
    void HandOverEgg();
    /// Shows the egg, whole.
    void Init();
    void PlayEffectAtPointer();
    void ShowRewardEgg();

    int _maxClick = 3;
    Ref<Image> _imgEgg;
    Ref<Image> _imgReward;
    Ref<Animator> _animEggShop;
    Ref<MeshRenderer> _meshRenderer;
    Ref<ParticleSystem> _objEffectClick;
    Ref<Canvas> _canvas;
    Ref<Camera> _camera;  ///< Films the egg. Its picture lies in the middle of the canvas, a pixel to a unit.
    Ref<SceneObject> _uiEggOpen;
    Ref<SceneObject> _rewardEgg;
    Ref<SceneObject> _objPopupShop;
    Ref<Text> _txtIndexRewardAds;
    Ref<Text> _txtCoin;
    PoolerObject<UIItemPetShop> _poolerPetItem;
    Ref<SceneObject> _objTutorialUIGachaPet;

    int _indexEgg = 0;  ///< Taps so far.
    Ref<EggShop> _eggShop;
    Action _callBack;
    Store::Hold _untilHatched;  ///< Keeps the payment off the disk until its pet can go with it.
    bool _isFinishTutorialUIGachaPet = false;
};

}  // namespace hop
