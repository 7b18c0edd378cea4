#pragma once

#include <memory>
#include <vector>

#include "engine/store/Json.h"

namespace hop {

struct PetListAsset;

/// A pet that the player owns.
struct DataPetType {
    void Fields(JsonFields& field);

    int ID = 0;  ///< Its kind in the pet catalog.
    float Damage = 0;
    bool IsUse = false;  ///< It is equipped.
};

/// Two pets of one kind are equal in every field, so a pet is known by its record, wherever sorting moves it.
using OwnedPet = std::shared_ptr<DataPetType>;

/// The player's pet collection.
struct PetList {
    void Fields(JsonFields& field);

    /// Refreshes each pet's damage from the catalog; then the equipped come first, and the strongest.
    void Sort(const PetListAsset& catalog);

    std::vector<OwnedPet> ListPetType;
};

}  // namespace hop
