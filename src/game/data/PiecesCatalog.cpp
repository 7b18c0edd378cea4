/*
 * Describes the collectible pieces and their sets, and keeps the player's progress on them. The
 * assets hold authored data, while collected, finished and claimed flags live in the store under
 * keys built from IDs, which is why the setters are const. The manager indexes the sets by ID when
 * it starts, and lookups depend on that index.
 */
#include "game/data/PiecesCatalog.h"

#include <algorithm>

#include "engine/render/Picture.h"
#include "game/GameManager.h"
#include "game/Pref.h"
#include "game/data/Lookup.h"

namespace hop {
namespace {

// Each is followed by a set's ID.
constexpr std::string_view kClaimedKey = "Pieces_data_claim";
constexpr std::string_view kFinishedKey = "Pieces_data";

// Piece 0 of set 2 is saved as "Pieces_2_0". The pair of ID and Index must therefore be unique,
// and changing either one detaches a piece from its saved state.
std::string CollectedKey(const PiecesAsset& piece) {
    return Format("Pieces_{}_{}", piece.ID, piece.Index);
}

}  // namespace

void PiecesAsset::Describe(Schema<PiecesAsset>& schema) {
    schema.Field("ID", &PiecesAsset::ID);
    schema.Field("Index", &PiecesAsset::Index);
    schema.Field("Avatar", &PiecesAsset::Avatar);
}

bool PiecesAsset::IsFinish() const {
    return Store::GetBool(CollectedKey(*this));
}

void PiecesAsset::SetIsFinish(bool isFinish) const {
    Store::SetBool(CollectedKey(*this), isFinish);
}

void PiecesDataAsset::Describe(Schema<PiecesDataAsset>& schema) {
    schema.Field("ID", &PiecesDataAsset::ID);
    schema.Field("Avatar", &PiecesDataAsset::Avatar);
    schema.Field("ListPiecesData", &PiecesDataAsset::ListPiecesData);
    schema.Field("RewardType", &PiecesDataAsset::RewardType);
    schema.Field("Reward", &PiecesDataAsset::Reward).Within(0);
}

bool PiecesDataAsset::IsClaim() const {
    return Store::GetBool(KeyOf(kClaimedKey, ID));
}

void PiecesDataAsset::SetIsClaim(bool isClaim) const {
    // This must be read before the flag is written: afterwards IsClaim() would already be true and
    // no reward would be paid. Clearing the flag makes the next claim count as a first one again.
    const bool isFirstClaim = isClaim && !IsClaim();
    Store::SetBool(KeyOf(kClaimedKey, ID), isClaim);

    GameManager* game = GameManager::Instance();
    if (isFirstClaim && RewardType == RewardPiecesType::Coin && game) game->AddCoin(Reward);
}

// This flag is saved on its own and is not derived from the pieces, so finding the last piece does
// not set it here.
bool PiecesDataAsset::IsFinish() const {
    return Store::GetBool(KeyOf(kFinishedKey, ID));
}

void PiecesDataAsset::SetIsFinish(bool isFinish) const {
    Store::SetBool(KeyOf(kFinishedKey, ID), isFinish);
}

int PiecesDataAsset::CountPieces() const {
    return static_cast<int>(
        std::ranges::count_if(ListPiecesData, [](const PiecesAsset* piece) { return piece != nullptr; }));
}

// Reads the saved flag of each piece on every call. For five entries, one of them empty and two
// collected, this gives 2 and CountPieces() gives 4.
int PiecesDataAsset::CountFound() const {
    return static_cast<int>(
        std::ranges::count_if(ListPiecesData, [](const PiecesAsset* piece) { return piece && piece->IsFinish(); }));
}

// Writes through the asset pointers, so the set itself stays const. A piece listed in two sets
// ends up with the ID of the set that ran last.
void PiecesDataAsset::SetID() const {
    for (const Asset<PiecesAsset>& piece : ListPiecesData) {
        if (piece) piece->ID = ID;
    }
}

void PiecesManager::Describe(Schema<PiecesManager>& schema) {
    schema.Extends<Singleton>();
    schema.Field("ListPiecesDataAsset", &PiecesManager::ListPiecesDataAsset);
}

// Finds nothing until OnStart() has built the index.
Asset<PiecesDataAsset> PiecesManager::GetPieces(int id) const {
    return Lookup(_dictPieces, id);
}

void PiecesManager::OnStart() {
    IndexByID(ListPiecesDataAsset, _dictPieces);
}

}  // namespace hop
