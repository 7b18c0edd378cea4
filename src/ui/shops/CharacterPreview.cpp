/*
 * Shows the worn character's model and name, and follows the saved skin by comparing it with the
 * last shown id on each frame. A difference swaps the pooled model, then plays the new character's
 * name sound and raises the change event. Enabling the component swaps the model without either.
 */
#include "ui/shops/CharacterPreview.h"

#include "engine/canvas/Text.h"
#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "toolkit/pools/PoolerManager.h"
#include "toolkit/sound/SoundEvents.h"

namespace hop {

// After this call the caller must drop its old pointer and keep the returned one, even when that
// is null.
RecycleObject* ReplacePreviewModel(RecycleObject* shown, int id, SceneObject& point) {
    PoolerManager& pool = PoolerManager::Instance();
    if (shown) pool.ResetRecycle(*shown);

    RecycleObject* model = pool.Spawn(DataManager::Instance().GetCharacter(id), true);
    if (!model) return nullptr;
    model->Object().SetParent(&point);
    model->Object().SetLocalScale(Vector3(1));
    model->Object().SetPose(point.Position(), point.Rotation());
    return model;
}

void CharacterPreview::Describe(Schema<CharacterPreview>& schema) {
    schema.Field("_pointRender", &CharacterPreview::_pointRender).Required();
    schema.Field("_txtName", &CharacterPreview::_txtName).Required();
    schema.Field("_onChange", &CharacterPreview::_onChange);
}

void CharacterPreview::OnFrame() {
    if (Pref::Skin() == _idShown) return;
    ShowWorn();
    if (const auto worn = DataManager::Instance().GetCharacterData(_idShown))
        EventPlaySound::Trigger(worn->NameSoundCharacter, false);
    _onChange.Invoke();
}

void CharacterPreview::ShowWorn() {
    // Recording the id here makes the next frame's comparison match, so one change gives one sound
    // and one event.
    _idShown = Pref::Skin();
    _objModel = ReplacePreviewModel(_objModel, _idShown, *_pointRender);
    const auto worn = DataManager::Instance().GetCharacterData(_idShown);
    _txtName->SetText(worn ? worn->Name : "");
}

}  // namespace hop
