#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core.h"
#include "game/data/BuyType.h"

namespace hop {

class Picture;
class RecycleObject;
enum class SoundName;

/// A character that the player can wear.
struct CharacterDataAsset {
    static void Describe(Schema<CharacterDataAsset>& schema);

    /// The player owns it.
    bool IsActive() const;
    void SetIsActive(bool isActive) const;

    std::string Name;
    int ID = 0;  ///< Also the player level that grants it.
    Template<RecycleObject> Model;
    Asset<Picture> Avatar;
    SoundName NameSoundCharacter{};
    hop::BuyType BuyType = hop::BuyType::Ads;
    int Coin = 0;
    bool IsDefaultUnlock = false;
};

/// The roster. ID 0 is the free character, in the variant that the remote configuration picks.
class CharacterListAsset {
public:
    static void Describe(Schema<CharacterListAsset>& schema);

    void Init();
    /// The free character's model for an unknown ID.
    Template<RecycleObject> GetCharacter(int id) const;
    /// Both are empty for an unknown ID.
    Asset<CharacterDataAsset> GetCharacterData(int id) const;
    Asset<Picture> GetCharacterSprite(int id) const;

    /// An authoring aid: numbers the roster in list order.
    void AutoAssignCharacterIDs();

private:
    Asset<CharacterDataAsset> Free() const;
    Asset<CharacterDataAsset> Find(int id) const;

    std::vector<Asset<CharacterDataAsset>> _listCharacters;
    Asset<CharacterDataAsset> _modelFree;
    Asset<CharacterDataAsset> _modelFreeBase;
    std::map<int, Asset<CharacterDataAsset>> _dictData;
};

}  // namespace hop
