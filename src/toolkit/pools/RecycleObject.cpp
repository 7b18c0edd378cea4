/*
 * Lets a pooled object send itself back to `PoolerManager`, either on request or when it is
 * disabled.
 */
#include "toolkit/pools/RecycleObject.h"

#include "toolkit/pools/PoolerManager.h"

namespace hop {

void RecycleObject::Describe(Schema<RecycleObject>& schema) {
    schema.Field("IsRecycleOnDisable", &RecycleObject::IsRecycleOnDisable);
    schema.Field("Name", &RecycleObject::Name);
    schema.Operation("Recycle", &RecycleObject::Recycle);
}

void RecycleObject::Recycle() {
    if (_isRecycle || Object().IsDestroyed()) return;
    // Set before the call, because switching the object off can lead back here through
    // `OnDisable`.
    _isRecycle = true;
    PoolerManager::Instance().ResetRecycle(*this);
}

const std::string& RecycleObject::KeyName() const {
    if (!Name.empty()) return Name;
    return _organicName.empty() ? Object().Name() : _organicName;
}

void RecycleObject::OnDisable() {
    if (IsRecycleOnDisable) Recycle();
}

}  // namespace hop
