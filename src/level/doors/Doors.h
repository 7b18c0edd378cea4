#pragma once

#include "engine/tween/Ease.h"
#include "level/TargetZone.h"

namespace hop {

/// A door that swings open for a player who has found the key.
class KeyDoor : public Component {
public:
    static void Describe(Schema<KeyDoor>& schema);

    /// Turns the key in the lock, and then the leaf.
    void Open();

private:
    void OnCreate() override { _reverse = _isNegative ? -1 : 1; }
    void SwingLeaf();

    Ref<SceneObject> _key;
    Ref<SceneObject> _door;
    bool _isOpen = false;
    bool _isNegative = false;  ///< It swings the other way.
    int _reverse = 1;
};

/// A door that slides open while a target stands before it.
class DoorAutoOpen : public TargetZone {
public:
    static void Describe(Schema<DoorAutoOpen>& schema);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SlideTo(Vector3 position);

    Ref<SceneObject> _door;
    Vector3 _addForce;  ///< From shut to open, in world directions.
    float _timeOut = 0;
    Ease _ease = Ease::Unset;
    Vector3 _previus;  ///< Where the door is when shut.
};

}  // namespace hop
