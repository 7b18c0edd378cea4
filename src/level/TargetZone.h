#pragma once

#include "engine/Core.h"

namespace hop {

/// The collider's object is on one of the mask's layers.
bool IsOnLayers(const Collider& collider, LayerMask mask);

/// Base of whatever reacts only to contacts from the layers of `_targetMask`.
class TargetZone : public Component {
public:
    static void Describe(Schema<TargetZone>& schema) {
        schema.Field("_targetMask", &TargetZone::_targetMask).Required();
    }

protected:
    bool IsTarget(const Collider& other) const { return IsOnLayers(other, _targetMask); }

    /// The `T` on the collider's own object; null when it has none or is no target.
    template <class T>
    T* Target(const Collider& other) const {
        return IsTarget(other) ? ObjectOf(other).template Get<T>() : nullptr;
    }

    /// The same, looking further up the collider's parents too.
    template <class T>
    T* TargetInParents(const Collider& other) const {
        return IsTarget(other) ? ObjectOf(other).template GetInParents<T>() : nullptr;
    }

    static SceneObject& ObjectOf(const Collider& collider);

private:
    LayerMask _targetMask;
};

/// Base of whatever reacts alike to a target that bumps into it and to one that enters it.
class TouchZone : public TargetZone {
protected:
    virtual void OnTouch() = 0;

private:
    void OnTriggerEnter(Collider& other) final;
    void OnCollisionEnter(const Collision& collision) final;
};

}  // namespace hop
