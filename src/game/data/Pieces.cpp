/*
 * Lets a target pick up a piece by touching it: the trigger shows an effect, raises an event that
 * carries the piece's asset, and hides the object. A piece already saved as collected hides itself
 * at start.
 */
#include "game/data/Pieces.h"

#include "game/data/PiecesCatalog.h"
#include "game/events/GameEvents.h"
#include "toolkit/pools/PoolerManager.h"

namespace hop {

void Pieces::Describe(Schema<Pieces>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("PiecesAsset", &Pieces::PiecesAsset).Required();
    schema.Field("_vfxTrigger", &Pieces::_vfxTrigger);
}

void Pieces::OnStart() {
    if (PiecesAsset->IsFinish()) Object().SetActive(false);
}

void Pieces::OnTriggerEnter(Collider& other) {
    if (!IsTarget(other)) return;

    // The effect is moved before it is activated, so it never shows at an old position. Without an
    // effect the pickup still goes through.
    if (RecycleObject* effect = PoolerManager::Instance().Spawn(_vfxTrigger, false)) {
        effect->Object().SetPosition(Object().Position());
        effect->Object().SetActive(true);
    }
    EventReceivePieces::Trigger(PiecesAsset);
    Object().SetActive(false);
}

}  // namespace hop
