/*
 * Draws a card per set of pieces from a pool, again whenever the screen is enabled. The screen
 * hands each card its set, and the card keeps a pointer to it, so that a later tap can mark that
 * same set as claimed. The sets must therefore outlive the cards' use of them.
 */
#include "ui/pieces/UILibraryPieces.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/data/PiecesCatalog.h"
#include "toolkit/Switching.h"

namespace hop {

void UIPiecesButton::Describe(Schema<UIPiecesButton>& schema) {
    schema.Field("_txtPiecesCount", &UIPiecesButton::_txtPiecesCount).Required();
    schema.Field("_imgPieces", &UIPiecesButton::_imgPieces).Required();
    schema.Field("_objButtonClaim", &UIPiecesButton::_objButtonClaim).Required();
    schema.Field("_objButtonClaimReward", &UIPiecesButton::_objButtonClaimReward);
    schema.Operation("ButtonClaim", &UIPiecesButton::ButtonClaim);
    schema.Operation("ButtonClaimReward", &UIPiecesButton::ButtonClaimReward);
}

void UIPiecesButton::Initialization(const PiecesDataAsset& set) {
    _piecesDataAsset = &set;
    _imgPieces->SetSprite(set.Avatar);

    const int found = set.CountFound();
    const int total = set.CountPieces();
    if (found >= total) _isFinish = true;
    // Until the set is finished the button is left as content has it; after that it shows only
    // while the reward is unclaimed.
    if (_isFinish) _objButtonClaim->SetActive(!set.IsClaim());
    SetActive(_objButtonClaimReward, !_isFinish && set.RewardType == RewardPiecesType::Skin);
    _txtPiecesCount->SetText(Format("({}/{})", found, total));
}

void UIPiecesButton::ButtonClaim() {
    if (!_isFinish) return;
    _piecesDataAsset->SetIsClaim(true);
    _objButtonClaim->SetActive(false);
}

void UILibraryPieces::Describe(Schema<UILibraryPieces>& schema) {
    schema.Field("_poolerPiecesButton", &UILibraryPieces::_poolerPiecesButton).Required();
}

void UILibraryPieces::Initialization() {
    int index = 0;
    for (const PiecesDataAsset* set : PiecesManager::Instance().ListPiecesDataAsset) {
        // A null entry takes no index, so the cards have no gaps: A, null, B fills cards 0 and 1,
        // and Hide(2) puts away what a longer drawing left.
        if (!set) continue;
        UIPiecesButton& button = _poolerPiecesButton.Spawn(index++);
        button.Initialization(*set);
        button.Object().SetActive(true);
    }
    _poolerPiecesButton.Hide(index);
}

}  // namespace hop
