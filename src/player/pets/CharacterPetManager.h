#pragma once

#include <vector>

#include "player/abilities/CharacterAbilities.h"

namespace hop {

class PetController;
struct EventChangePet;
struct PetAsset;

/// Keeps a follower for each equipped pet, gives each a slot point around the character, and sums up their bonuses.
class CharacterPetManager : public CharacterAbilities {
public:
    static void Describe(Schema<CharacterPetManager>& schema);

    /// Replaces all followers by those of the pets that are equipped now.
    void RefreshPet();
    void AddPet(const PetAsset* petAsset);
    void RemovePet(const PetAsset& petAsset);
    /// Brings every follower to the character at once.
    void ForcePosition();
    void OnRevive() override { ForcePosition(); }

    float GetTotalDamage() const;
    float GetTotalExpBonus() const;
    float GetTotalGoldBonus() const;
    float GetTotalHealthBonus() const;
    float TotalDamage() const { return GetTotalDamage(); }
    float TotalExpBonus() const { return GetTotalExpBonus(); }
    float TotalGoldBonus() const { return GetTotalGoldBonus(); }
    float TotalHealthBonus() const { return GetTotalHealthBonus(); }

private:
    /// The followers of one kind of pet.
    struct Kind {
        int ID = 0;
        std::vector<Ref<PetController>> Pets;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnEvent(const EventChangePet& /*event*/) { RefreshPet(); }

    void ClearPets();
    void SpawnFollower(const PetAsset& petAsset);
    /// Deals the slot points out again, so that followers of a kind walk side by side and no gap is left.
    void ArrangePets();
    Kind* FindKind(int id);
    std::vector<PetController*> Followers() const;
    float Total(float (PetController::*bonus)() const) const;

    std::vector<Ref<SceneObject>> _arrSlotPetTransform;
    std::vector<Kind> _dictPets;  ///< In the order in which the kinds came.
    std::vector<int> _arrSlot;    ///< 1 for a slot that is taken.
};

}  // namespace hop
