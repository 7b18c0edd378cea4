/*
 * Turns the first touch by a target into a saved checkpoint, and lights the checkpoint up on
 * request. Contact arrives in `OnTriggerEnter`, which reports to the `GameManager` and remembers
 * the touch in `_isHit`. Lighting is a separate path through `CheckActive`, which brings the
 * meshes to full fade before `StartEffects` enables the two effect components.
 */
#include "game/CheckPoint.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/GameManager.h"
#include "game/Map.h"

namespace hop {
namespace {

constexpr float kFadeInTime = 1;

}  // namespace

void CheckPoint::Describe(Schema<CheckPoint>& schema) {
    schema.Extends<TargetZone>();
    // The start of a level is never reached by contact.
    schema.Field("_targetMask").Optional();
    schema.Field("_pointSpawn", &CheckPoint::_pointSpawn);
    schema.Field("_showMaps", &CheckPoint::_showMaps);
    schema.Field("_listIndexCheckpoint", &CheckPoint::_listIndexCheckpoint);
    schema.Field("_vfxHighlight", &CheckPoint::_vfxHighlight);
    schema.Field("_arrMeshRender", &CheckPoint::_arrMeshRender);
    schema.Field("_moveEffect", &CheckPoint::_moveEffect);
    schema.Field("_rotateAuto", &CheckPoint::_rotateAuto);
    schema.Field("_isShowPopupCheckpoint", &CheckPoint::_isShowPopupCheckpoint);
    schema.Field("_setupAction", &CheckPoint::_setupAction);
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    GameManager* game = GameManager::Instance();
    // Without a manager the touch is not counted, so a later one can still save.
    if (!game || !IsTarget(other)) return;
    // It saves once, but every return to it brings back the sections around it, which a walk back has hidden.
    if (_isHit) {
        game->ShowAround(Id);
        return;
    }
    // Set before the save, so a contact raised during it would already count as a return.
    _isHit = true;
    game->SaveCheckPoint(Id, _isShowPopupCheckpoint);
}

void CheckPoint::CheckActive(bool isForceState) {
    if (_vfxHighlight) _vfxHighlight->SetActive(true);
    if (isForceState) {
        SetFade(1);
        StartEffects();
        return;
    }
    // The highlight is on from the start of the fade; movement and rotation wait until it
    // completes.
    Tween::Value(this, 0, 1, kFadeInTime, [this](float fade) { SetFade(fade); }).OnComplete([this] { StartEffects(); });
}

void CheckPoint::SetFade(float fade) {
    for (MeshRenderer* renderer : _arrMeshRender) {
        if (renderer) renderer->Material().SetFloat("_Fade", fade);
    }
}

void CheckPoint::StartEffects() {
    if (_moveEffect) _moveEffect->SetEnabled(true);
    if (_rotateAuto) _rotateAuto->SetEnabled(true);
}

void RenameCheckpoint::Describe(Schema<RenameCheckpoint>& schema) {
    schema.Operation("Rename", &RenameCheckpoint::Rename);
}

void RenameCheckpoint::Rename() {
    int index = 0;
    // Follows the current child order and overwrites the old names: three children become "0", "1"
    // and "2".
    for (SceneObject* child : Object().Children()) child->SetName(Format("{}", index++));
}

}  // namespace hop
