/*
 * Keeps the character's followers in step with the saved pets. A refresh switches all followers
 * off, empties the slot table and adds each pet in use anew. Adding spawns a pooled object on the
 * first free slot, and both adding and removing end by dealing the slot points out again. _arrSlot
 * matches _arrSlotPetTransform index by index. Bonuses are summed from the present followers at
 * each call, so there is no total to keep up to date.
 */
#include "player/pets/CharacterPetManager.h"

#include "game/data/DataManager.h"
#include "game/events/GameEvents.h"
#include "player/pets/PetController.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {
namespace {

/// Each says the same at every refresh, for as long as the saved pets outnumber the slot points.
struct PetWarnings {
    bool IsSlotLackTold = false;
    bool IsCrowdTold = false;
};

// The pointer to member picks the flag to use. std::exchange raises it and returns its old value,
// so only the first call for each flag logs.
void WarnOnce(bool PetWarnings::*told, std::string_view warning) {
    if (!std::exchange(PerRun<PetWarnings>().*told, true)) Log::Warning("{}", warning);
}

}  // namespace

void CharacterPetManager::Describe(Schema<CharacterPetManager>& schema) {
    schema.Extends<CharacterAbilities>();
    schema.Field("_arrSlotPetTransform", &CharacterPetManager::_arrSlotPetTransform);
    schema.Operation("RefreshPet", &CharacterPetManager::RefreshPet);
    schema.Operation("ForcePosition", &CharacterPetManager::ForcePosition);
}

void CharacterPetManager::OnEnable() {
    Listen(&CharacterPetManager::OnEvent);
}

void CharacterPetManager::OnStart() {
    // RefreshPet returns early while there is no pet data, and the slot table must have its size
    // even then.
    ClearPets();
    RefreshPet();
}

void CharacterPetManager::RefreshPet() {
    const DataManager& data = DataManager::Instance();
    // Missing data leaves the present followers as they are instead of clearing them.
    if (!data.OwnedPets()) return;
    ClearPets();
    for (const OwnedPet& pet : data.OwnedPets()->ListPetType) {
        if (pet && pet->IsUse) AddPet(data.GetPetAsset(pet->ID));
    }
}

void CharacterPetManager::ClearPets() {
    for (const PetController* pet : Followers()) pet->Object().SetActive(false);
    _dictPets.clear();
    // The table is sized anew from the slot points, with every slot free. A stale 1 would keep a
    // slot from the next pets.
    _arrSlot.assign(_arrSlotPetTransform.size(), 0);
}

void CharacterPetManager::AddPet(const PetAsset* petAsset) {
    if (!petAsset) {
        Log::Error("PetAsset is null. Cannot add pet.");
        return;
    }
    SpawnFollower(*petAsset);
    ArrangePets();
}

void CharacterPetManager::SpawnFollower(const PetAsset& petAsset) {
    RecycleObject* spawned = PoolerManager::Instance().Spawn(petAsset.PetTemplate, true);
    if (!spawned) {
        Log::Error("Failed to spawn the pet prefab.");
        return;
    }
    auto* pet = spawned->Get<PetController>();
    const auto freeSlot = std::ranges::find(_arrSlot, 0);
    if (!pet || freeSlot == _arrSlot.end()) {
        if (pet) {
            WarnOnce(&PetWarnings::IsSlotLackTold, "No free slot available for the pet.");
        } else {
            Log::Error("The spawned object does not have a PetController component.");
        }
        // The object has already left the pool, so each refusal must hand it back.
        spawned->Recycle();
        return;
    }

    *freeSlot = 1;
    SceneObject* point = _arrSlotPetTransform[freeSlot - _arrSlot.begin()];
    pet->Init(point, petAsset.PetDataAsset);
    // FindKind is asked again after the push, since growing _dictPets may move its elements and
    // leave an earlier pointer dangling.
    if (!FindKind(petAsset.ID)) _dictPets.push_back({.ID = petAsset.ID});
    FindKind(petAsset.ID)->Pets.emplace_back(pet);
    // Puts the pet on its point at once, so that it does not walk in from where the pooled object
    // last stood.
    if (point) pet->Object().SetPosition(point->Position());
}

void CharacterPetManager::RemovePet(const PetAsset& petAsset) {
    Kind* kind = FindKind(petAsset.ID);
    if (!kind) {
        Log::Warning("No pets found for asset ID {}. Cannot remove pet.", petAsset.ID);
    } else if (kind->Pets.empty()) {
        Log::Warning("No pets of type {} to remove.", petAsset.ID);
    } else {
        if (const PetController* pet = kind->Pets.front()) pet->Object().SetActive(false);
        // The kind stays listed even when its last pet goes. It keeps its place in the order, and
        // a further removal ends in the warning above.
        kind->Pets.erase(kind->Pets.begin());
    }
    ArrangePets();
}

// Walks the followers kind by kind. If a1, b1 and a2 came in that order, a2 was spawned on slot 2,
// but now a1 and a2 get slots 0 and 1 and b1 gets slot 2. The null data leaves each pet its own.
void CharacterPetManager::ArrangePets() {
    size_t placed = 0;
    for (PetController* pet : Followers()) {
        if (placed == _arrSlot.size()) {
            WarnOnce(&PetWarnings::IsCrowdTold,
                     "More pets than available slots. Some pets may not be positioned correctly.");
            return;
        }
        pet->Init(_arrSlotPetTransform[placed++], nullptr);
    }
    // Taken slots form an unbroken run from 0, as spawning takes the first free one. Freeing the
    // tail is therefore enough: after one of three pets goes, only slot 2 is cleared.
    for (size_t slot = placed; slot < _arrSlot.size(); ++slot) _arrSlot[slot] = 0;
}

void CharacterPetManager::ForcePosition() {
    for (const PetController* pet : Followers()) {
        pet->Object().SetPosition(Object().Position());
        // Without this the jump could be drawn as a fast glide from the old place.
        pet->Object().SkipInterpolation();
    }
}

CharacterPetManager::Kind* CharacterPetManager::FindKind(int id) {
    const auto kind = std::ranges::find(_dictPets, id, &Kind::ID);
    return kind == _dictPets.end() ? nullptr : &*kind;
}

std::vector<PetController*> CharacterPetManager::Followers() const {
    std::vector<PetController*> followers;
    for (const Kind& kind : _dictPets) {
        for (PetController* pet : kind.Pets) {
            // A reference may have gone null since the pet was added. Callers can use the pointers
            // in this list unchecked.
            if (pet) followers.push_back(pet);
        }
    }
    return followers;
}

// Adds up whichever getter is passed in, and gives 0 without followers.
float CharacterPetManager::Total(float (PetController::*bonus)() const) const {
    float total = 0;
    for (const PetController* pet : Followers()) total += (pet->*bonus)();
    return total;
}

float CharacterPetManager::GetTotalDamage() const {
    return Total(&PetController::GetDamage);
}

float CharacterPetManager::GetTotalExpBonus() const {
    return Total(&PetController::GetExpBonus);
}

float CharacterPetManager::GetTotalGoldBonus() const {
    return Total(&PetController::GetGoldBonus);
}

float CharacterPetManager::GetTotalHealthBonus() const {
    return Total(&PetController::GetHealthBonus);
}

}  // namespace hop
