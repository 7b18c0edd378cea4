#pragma once

#include "engine/Core.h"

// The cards of the character shop.

namespace hop {

class Image;
class Picture;
class Text;
class UIShop;
struct CharacterDataAsset;

/// What a shop knows of its cards.
class UIItem : public Component {
public:
    virtual void Initialization(const Asset<CharacterDataAsset>& /*characterData*/, UIShop* /*uiShop*/) {}
    /// Redraws it for the character that is worn.
    virtual void RefreshItem(int /*idEquip*/) {}
};

/// A card with a character's portrait. All of it is one button, which puts an owned character on or takes it off.
class CharacterCard : public UIItem {
public:
    static void Describe(Schema<CharacterCard>& schema);

    void Initialization(const Asset<CharacterDataAsset>& characterData, UIShop* uiShop) override;

    void ButtonClick();
    void ButtonEquip();
    void ButtonUnEquip();

protected:
    /// The card's character and shop, which each kind of card keeps under a name of its own.
    virtual Asset<CharacterDataAsset>& Character() = 0;
    virtual Ref<UIShop>& Shop() = 0;

    void DrawOwned(bool isWorn);
    void SetBackground(Asset<Picture> UIShop::*sprite);

    Ref<Image> _imgAvatar;
    Action _actionClick;

private:
    void Wear(int id);

    Ref<Image> _imgBackground;
};

/// A card that sells its character, for a rewarded ad or for coins.
class UIItemShop : public CharacterCard {
public:
    static void Describe(Schema<UIItemShop>& schema);

    void RefreshItem(int idEquip) override;

    void ButtonClaimItem();
    void ButtonClaimItemCoin();

    /// It has been bought. Being unlocked by default does not count here.
    bool IsActive() const;
    void SetIsActive(bool isActive);

private:
    Asset<CharacterDataAsset>& Character() override { return _characterData; }
    Ref<UIShop>& Shop() override { return _shop; }
    void Claim();

    Ref<SceneObject> _objBtnClaim;
    Ref<SceneObject> _objBtnClaimCoin;
    Ref<SceneObject> _objBtnEquip;
    Ref<SceneObject> _objBtnUnEquip;
    Ref<Text> _txtCoin;
    Asset<CharacterDataAsset> _characterData;
    Ref<UIShop> _shop;
};

/// A card of the roster that levels unlock: a silhouette until its character has been received.
class UIItemShopCharacter : public CharacterCard {
public:
    static void Describe(Schema<UIItemShopCharacter>& schema);

    void RefreshItem(int idEquip) override;

private:
    Asset<CharacterDataAsset>& Character() override { return _characterDataAsset; }
    Ref<UIShop>& Shop() override { return _shopUI; }

    Ref<SceneObject> _objNotReceived;
    Asset<CharacterDataAsset> _characterDataAsset;
    Ref<UIShop> _shopUI;
};

/// The parts of a store's row.
class UIItemStore : public Component {
public:
    static void Describe(Schema<UIItemStore>& schema);

private:
    Ref<Text> _txtName;
    Ref<Image> _imgIcon;
    Ref<SceneObject> _objIconAds;
};

}  // namespace hop
