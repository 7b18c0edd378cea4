/*
 * Records a picked-up piece as found and plays its slot filling in among those of its set. An
 * event starts one routine, which draws the set as it stood before the pickup, saves the piece,
 * fills the next slot and hides the list after a pause.
 */
#include "ui/pieces/UIReceivePieces.h"

#include "game/data/PiecesCatalog.h"
#include "game/events/GameEvents.h"
#include "toolkit/Switching.h"

namespace hop {
namespace {

constexpr float kWaitBeforeClaim = 0.2f;
constexpr float kFlourishTime = 0.25f;
constexpr float kShowTime = 2;

}  // namespace

void UIPieces::Describe(Schema<UIPieces>& schema) {
    schema.Field("Pieces", &UIPieces::Pieces).Required();
    schema.Field("VfxShow", &UIPieces::VfxShow);
}

void UIPieces::Active(bool isFilled) {
    SetActive(VfxShow, false);  // Left on, it would play again whenever the slot shows.
    Pieces->SetActive(isFilled);
}

Routine UIPieces::Fill() {
    SetActive(VfxShow, true);
    co_await Seconds{kFlourishTime};
    Pieces->SetActive(true);
}

void UIReceivePieces::Describe(Schema<UIReceivePieces>& schema) {
    schema.Field("_objListPieces", &UIReceivePieces::_objListPieces).Required();
    schema.Field("_poolerUIPieces", &UIReceivePieces::_poolerUIPieces).Required();
}

void UIReceivePieces::OnEnable() {
    Listen(&UIReceivePieces::OnReceivePieces);
}

void UIReceivePieces::OnReceivePieces(const EventReceivePieces& event) {
    if (!event.PiecesAsset) return;
    // A second pickup during the show takes over; otherwise the older routine would hide the list
    // in the middle of the newer one.
    _corouShowReceived.Stop();
    _corouShowReceived = Start(ShowReceived(event.PiecesAsset));
}

Routine UIReceivePieces::ShowReceived(const PiecesAsset* piece) {
    _objListPieces->SetActive(true);
    if (const PiecesDataAsset* set = PiecesManager::Instance().GetPieces(piece->ID)) {
        // The count has to come before the save, or the new piece would already be drawn as
        // filled. With 2 of 5 found, slots 0 and 1 start filled and slot 2 gets the flourish.
        const int slots = ShowSlots(*set);
        // Saved ahead of both waits, so stopping the routine during one of them does not lose the
        // piece.
        piece->SetIsFinish(true);
        co_await Seconds{kWaitBeforeClaim};
        // If the whole set was found already, no slot is left to fill.
        if (_finishPieces < slots) _poolerUIPieces.Spawn(_finishPieces).ShowClaim();
    } else {
        _poolerUIPieces.Hide(0);
    }
    co_await Seconds{kShowTime};
    _objListPieces->SetActive(false);
}

int UIReceivePieces::ShowSlots(const PiecesDataAsset& set) {
    _finishPieces = set.CountFound();
    const int slots = set.CountPieces();
    for (int i = 0; i < slots; ++i) {
        UIPieces& slot = _poolerUIPieces.Spawn(i);
        slot.Object().SetActive(true);
        slot.Active(i < _finishPieces);
    }
    _poolerUIPieces.Hide(slots);
    return slots;
}

}  // namespace hop
