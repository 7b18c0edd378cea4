#pragma once

#include "engine/Core.h"
#include "game/data/PetList.h"
#include "toolkit/pools/PoolerObject.h"

namespace hop {

class Image;
class Text;
class UIBagPet;
struct PetAsset;

/// The card of one pet that the player owns.
class UIItemPet : public Component {
public:
    static void Describe(Schema<UIItemPet>& schema);

    /// `petAsset` is null for a saved pet of a kind that the catalog lacks.
    void Init(UIBagPet* uIBagPet, const hop::PetAsset* petAsset, OwnedPet dataPetType);
    const hop::PetAsset* PetAsset() const { return _petAsset; }
    const OwnedPet& DataPetType() const { return _dataPetType; }

    /// These two only change the mark.
    void Equip() { _objUse->SetActive(true); }
    void UnEquip() { _objUse->SetActive(false); }

    void ButtonUseItem();

private:
    Ref<Image> _avatar;
    Ref<Text> _txtDescription;
    Ref<SceneObject> _objUse;
    const hop::PetAsset* _petAsset = nullptr;
    OwnedPet _dataPetType;
    Ref<UIBagPet> _uIBagPet;
};

/// The pet bag: every pet that the player owns, to equip or leave behind, and more slots for ads.
class UIBagPet : public Component {
public:
    static void Describe(Schema<UIBagPet>& schema);

    void Refresh();
    /// Equips the card's pet, or unequips it.
    void UseItem(UIItemPet* card);

    void ButtonEquipBestPet();
    void ButtonBuySlotPet();

private:
    void OnEnable() override { Refresh(); }

    PoolerObject<UIItemPet> _poolerItemPet;
    Ref<Text> _txtSlotPet;
    Ref<SceneObject> _objAds;  ///< Shown while a slot is free.
    Ref<SceneObject> _objMax;  ///< Shown while none is.
};

/// A popup that gives a pet slot away.
class UIPopupBuySlotPet : public Component {
public:
    static void Describe(Schema<UIPopupBuySlotPet>& schema);

    /// The callback runs once a slot has been added.
    void Init(Action callBack) { _callBack = std::move(callBack); }

    void ButtonBuySlotPet();
    void ButtonClose() { Object().SetActive(false); }

private:
    Action _callBack;
};

}  // namespace hop
