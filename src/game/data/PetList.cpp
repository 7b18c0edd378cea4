/*
 * Names the JSON fields of the owned pets and orders the collection in place, after copying each
 * pet's current damage from the catalog.
 */
#include "game/data/PetList.h"

#include <algorithm>

#include "game/data/PetCatalog.h"

namespace hop {

void DataPetType::Fields(JsonFields& field) {
    field("ID", ID);
    field("Damage", Damage);
    field("IsUse", IsUse);
}

void PetList::Fields(JsonFields& field) {
    field("ListPetType", ListPetType);
}

void PetList::Sort(const PetListAsset& catalog) {
    for (const OwnedPet& pet : ListPetType) {
        // A pet that the catalog lacks keeps the damage it already has and is still sorted.
        if (const Asset<PetAsset> kind = catalog.GetPetAssetbyID(pet->ID)) {
            pet->Damage = kind->PetDataAsset->Damage;
        } else if (catalog.PetDictionary.contains(pet->ID)) {
            Log::Warning("PetAsset with ID {} not found in PetListAsset.", pet->ID);
        }
    }
    // Pairs compare their first member first, so an equipped pet with damage 5 precedes an
    // unequipped one with 90. Ties keep their previous order.
    std::ranges::stable_sort(ListPetType, std::greater(),
                             [](const OwnedPet& pet) { return std::pair(pet->IsUse, pet->Damage); });
}

}  // namespace hop
