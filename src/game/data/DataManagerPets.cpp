// The pets that the player owns.

#include <algorithm>
#include <span>

#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "game/events/GameEvents.h"
#include "toolkit/Common.h"

namespace hop {
namespace {

/// The front of the list, where the equipped pets stand.
auto InSlots(const PetList& pets) {
    return std::span(pets.ListPetType).first(std::clamp<ptrdiff_t>(Pref::SlotPet(), 0, std::ssize(pets.ListPetType)));
}

}  // namespace

void DataManager::AddPet(const DataPetType& dataPetType) {
    if (!_petList) _petList.emplace();
    UsePet(_petList->ListPetType.emplace_back(std::make_shared<DataPetType>(dataPetType)));
}

void DataManager::UsePet(const OwnedPet& dataPetType) {
    if (!_petList || !dataPetType) return;

    int equipped = 0;
    DataPetType* weakest = nullptr;
    for (const OwnedPet& pet : InSlots(*_petList)) {
        if (!pet->IsUse) continue;
        ++equipped;
        weakest = pet.get();
    }

    if (equipped < Pref::SlotPet()) {
        dataPetType->IsUse = true;
    } else if (weakest) {
        weakest->IsUse = false;
        dataPetType->IsUse = true;
        Log::Info("Switched pet: {} to {}", weakest->ID, dataPetType->ID);
    } else {
        Log::Warning("No available slot for pet, please check your settings.");
    }
    SortAndSavePets();
    EventChangePet::Trigger();
}

void DataManager::UnEquipPet(const OwnedPet& dataPetType) {
    if (!_petList || !dataPetType) return;
    dataPetType->IsUse = false;
    SortAndSavePets();
    EventChangePet::Trigger();
}

void DataManager::UnEquipAllPet() {
    if (!_petList) return;
    for (const OwnedPet& pet : _petList->ListPetType) pet->IsUse = false;
    // No flush: `SortBestPet` is not finished yet, and a flush would put half of it on the disk.
    Common::SavePrefs(KeyPref::KEY_PET_COLLECTION, *_petList);
}

void DataManager::SortBestPet() {
    if (!_petList) return;
    UnEquipAllPet();
    _petList->Sort(*_petListAsset);
    for (const OwnedPet& pet : InSlots(*_petList)) pet->IsUse = true;
    SortAndSavePets();
    EventChangePet::Trigger();
}

void DataManager::RemovePet(const OwnedPet& dataPetType) {
    if (!_petList || !dataPetType) return;
    // The argument may be an entry of the very list that is about to change.
    const int id = dataPetType->ID;
    if (std::erase(_petList->ListPetType, OwnedPet(dataPetType)) == 0) {
        Log::Warning("Pet {} not found in the list.", id);
        return;
    }
    SortAndSavePets();
    Log::Info("Removed pet: {}", id);
}

void DataManager::LoadPets() {
    _petList = Common::LoadPrefsData<PetList>(KeyPref::KEY_PET_COLLECTION);
}

void DataManager::SortAndSavePets() {
    _petList->Sort(*_petListAsset);
    Common::SavePrefsData(*_petList, KeyPref::KEY_PET_COLLECTION);
}

}  // namespace hop
