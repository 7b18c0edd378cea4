#pragma once

#include <map>
#include <vector>

#include "engine/Core.h"
#include "toolkit/Singleton.h"

namespace hop {

class Picture;

enum class RewardPiecesType { Coin, Skin };

/// One collectible piece.
struct PiecesAsset {
    static void Describe(Schema<PiecesAsset>& schema);

    /// It has been collected.
    bool IsFinish() const;
    void SetIsFinish(bool isFinish) const;

    int ID = 0;     ///< Its set's.
    int Index = 0;  ///< Its place in the set.
    Asset<Picture> Avatar;
};

/// A set of pieces and the reward for completing it.
struct PiecesDataAsset {
    static void Describe(Schema<PiecesDataAsset>& schema);

    bool IsClaim() const;
    /// The first claim of a coin set pays its reward.
    void SetIsClaim(bool isClaim) const;
    bool IsFinish() const;
    void SetIsFinish(bool isFinish) const;

    /// Neither counts an empty entry.
    int CountPieces() const;
    int CountFound() const;

    /// An authoring aid: gives every piece the set's ID.
    void SetID() const;

    int ID = 0;
    Asset<Picture> Avatar;
    std::vector<Asset<PiecesAsset>> ListPiecesData;
    RewardPiecesType RewardType = RewardPiecesType::Coin;
    int Reward = 0;
};

/// Knows every set of pieces.
class PiecesManager : public Singleton<PiecesManager> {
public:
    static void Describe(Schema<PiecesManager>& schema);

    /// Empty for an unknown ID.
    Asset<PiecesDataAsset> GetPieces(int id) const;

    std::vector<Asset<PiecesDataAsset>> ListPiecesDataAsset;

private:
    void OnStart() override;

    std::map<int, Asset<PiecesDataAsset>> _dictPieces;
};

}  // namespace hop
