/*
 * Creates a model of the current skin on enabling and gives it back through Recycle on disabling.
 */
#include "level/looks/Passenger.h"

#include "game/Pref.h"
#include "game/data/DataManager.h"
#include "toolkit/pools/RecycleObject.h"

namespace hop {

void Passenger::OnEnable() {
    const Template<RecycleObject> model = DataManager::Instance().GetCharacter(Pref::Skin());
    if (!model) return;
    _model = &model.Instantiate(Object().Position(), Object().Rotation(), &Object());
    _model->Object().SetLocalScale(Vector3(1));
    _model->Object().SetActive(true);
}

void Passenger::OnDisable() {
    // The model may have been destroyed already. Clearing the reference afterwards keeps a later
    // disabling from recycling it again when the enabling before it found no model.
    if (_model && !_model->Object().IsDestroyed()) _model->Recycle();
    _model = nullptr;
}

}  // namespace hop
