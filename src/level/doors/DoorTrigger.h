#pragma once

#include "engine/Core.h"

namespace hop {

/// The door that a guard keeps. It stands on the guard's object, and goes when the guard dies.
class DoorTrigger : public Component {
public:
    static void Describe(Schema<DoorTrigger>& schema) {
        schema.Field("_door", &DoorTrigger::_door);
        schema.Operation("OpenDoor", &DoorTrigger::OpenDoor);
    }

    void OpenDoor() {
        if (_door) _door->SetActive(false);
    }

private:
    Ref<SceneObject> _door;
};

}  // namespace hop
