/*
 * Lists the targets inside a zone in the order they came in, and aims at the first that still
 * exists. Each entry or exit that changes the list picks `Target` anew, so a newcomer does not
 * draw the aim from an earlier one.
 */
#include "enemies/trees/ChasingEnemies.h"

namespace hop {

void ChasingEnemies::Describe(Schema<ChasingEnemies>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_isResetInDisable", &ChasingEnemies::_isResetInDisable);
    schema.Field("Target", &ChasingEnemies::Target);
    schema.Field("EventReset", &ChasingEnemies::EventReset);
    schema.Operation("Reset", &ChasingEnemies::Reset);
}

SceneObject* ChasingEnemies::GetTarget() const {
    for (SceneObject* member : _hashsetEnemies) {
        if (member) return member;
    }
    return nullptr;
}

void ChasingEnemies::Reset() {
    // Listeners are called before the list is emptied and can still read the old `Target`.
    EventReset.Invoke();
    _hashsetEnemies.clear();
    Target = nullptr;
}

void ChasingEnemies::OnTriggerEnter(Collider& other) {
    // An object already listed is not added twice, so one `erase` on exit removes it fully.
    if (!IsTarget(other) || std::ranges::count(_hashsetEnemies, &ObjectOf(other), &Ref<SceneObject>::Get) > 0) return;
    _hashsetEnemies.emplace_back(&ObjectOf(other));
    Target = GetTarget();
}

void ChasingEnemies::OnTriggerExit(Collider& other) {
    if (IsTarget(other) && std::erase(_hashsetEnemies, &ObjectOf(other)) > 0) Target = GetTarget();
}

void ChasingEnemies::OnDisable() {
    if (_isResetInDisable) Reset();
}

}  // namespace hop
