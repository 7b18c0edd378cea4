/*
 * Lists the player's pets as pooled cards, switches them between equipped and not, and adds pet
 * slots up to a maximum. A tap on a card goes through ButtonUseItem to the bag's UseItem, which
 * changes the data in DataManager and then calls Refresh to redraw from that data. Slots live in
 * Pref, and both the bag and the popup raise them through TryAddSlot.
 */
#include "ui/eggs/UIBagPet.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "services/Ads.h"
#include "toolkit/Switching.h"

namespace hop {
namespace {

constexpr std::string_view kNoMoreSlots = "You have reached the maximum number of pet slots.";

/// Logs it when it cannot.
bool CanAddSlot() {
    if (Pref::SlotPet() < Pref::MaxSlotPet()) return true;
    Log::Info("{}", kNoMoreSlots);
    return false;
}

// The limit is tested again at the moment of adding, so the count cannot pass it here: with 5
// slots of 6 the first call stores 6 and returns true, the next one stores nothing and returns
// false.
bool TryAddSlot() {
    if (!CanAddSlot()) return false;
    Pref::SetSlotPet(Pref::SlotPet() + 1);
    return true;
}

}  // namespace

void UIItemPet::Describe(Schema<UIItemPet>& schema) {
    schema.Field("_avatar", &UIItemPet::_avatar).Required();
    schema.Field("_txtDescription", &UIItemPet::_txtDescription).Required();
    schema.Field("_objUse", &UIItemPet::_objUse).Required();
    schema.Operation("ButtonUseItem", &UIItemPet::ButtonUseItem);
}

// A card is reused for different pets, so each call sets its picture, damage and mark anew.
// Without a catalog entry the picture is hidden and the damage reads 0. `dataPetType` must not be
// null.
void UIItemPet::Init(UIBagPet* uIBagPet, const hop::PetAsset* petAsset, OwnedPet dataPetType) {
    _uIBagPet = uIBagPet;
    _petAsset = petAsset;
    _dataPetType = std::move(dataPetType);

    SetActive(_avatar, petAsset != nullptr);
    if (petAsset) _avatar->SetSprite(petAsset->Avatar);
    _txtDescription->SetText(Format("{}", petAsset ? petAsset->PetDataAsset->Damage : 0));
    // Reads the member, because the parameter was moved from above.
    _objUse->SetActive(_dataPetType->IsUse);
}

void UIItemPet::ButtonUseItem() {
    if (_uIBagPet) _uIBagPet->UseItem(this);
}

void UIBagPet::Describe(Schema<UIBagPet>& schema) {
    schema.Field("_poolerItemPet", &UIBagPet::_poolerItemPet).Required();
    schema.Field("_txtSlotPet", &UIBagPet::_txtSlotPet);
    schema.Field("_objAds", &UIBagPet::_objAds);
    schema.Field("_objMax", &UIBagPet::_objMax);
    schema.Operation("ButtonEquipBestPet", &UIBagPet::ButtonEquipBestPet);
    schema.Operation("ButtonBuySlotPet", &UIBagPet::ButtonBuySlotPet);
}

// Counts the equipped pets in the same pass that fills the cards. With 2 equipped and 3 slots the
// text is "2/3" and the ad object shows; at "3/3" the other one does.
void UIBagPet::Refresh() {
    const DataManager& data = DataManager::Instance();
    int equipped = 0;
    if (const PetList* pets = data.OwnedPets()) {
        int index = 0;
        for (const OwnedPet& pet : pets->ListPetType) {
            if (pet->IsUse) ++equipped;
            _poolerItemPet.Spawn(index++).Init(this, data.GetPetAsset(pet->ID), pet);
        }
    } else {
        Log::Warning("PetList is null, please check the data file.");
    }

    const int slots = Pref::SlotPet();
    if (_txtSlotPet) _txtSlotPet->SetText(Format("{}/{}", equipped, slots));
    SetActive(_objAds, equipped < slots);
    SetActive(_objMax, equipped >= slots);
}

void UIBagPet::UseItem(UIItemPet* card) {
    if (!card || !card->DataPetType()) return;
    if (card->DataPetType()->IsUse) {
        card->UnEquip();
        DataManager::Instance().UnEquipPet(card->DataPetType());
    } else {
        DataManager::Instance().UsePet(card->DataPetType());
    }
    // Rewrites the mark on each listed card from IsUse, so what the player sees follows the data,
    // whatever UsePet did with the request.
    Refresh();
}

void UIBagPet::ButtonEquipBestPet() {
    DataManager::Instance().SortBestPet();
    Refresh();
}

// Asks about the limit before the ad, so that nobody watches one for a slot that cannot be given.
// TryAddSlot asks once more when the reward arrives.
void UIBagPet::ButtonBuySlotPet() {
    if (!CanAddSlot()) return;
    Ads::ShowRewarded(*this, AdPlacement::buy_slot_pet, [this] {
        if (TryAddSlot()) Refresh();
    });
}

void UIPopupBuySlotPet::Describe(Schema<UIPopupBuySlotPet>& schema) {
    schema.Operation("ButtonBuySlotPet", &UIPopupBuySlotPet::ButtonBuySlotPet);
    schema.Operation("ButtonClose", &UIPopupBuySlotPet::ButtonClose);
}

// At the limit the popup stays open and the callback does not run. Otherwise the popup closes
// first, then the callback runs.
void UIPopupBuySlotPet::ButtonBuySlotPet() {
    if (!TryAddSlot()) return;
    ButtonClose();
    if (_callBack) _callBack();
}

}  // namespace hop
