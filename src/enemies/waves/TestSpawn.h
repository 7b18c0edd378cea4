/*
 * Puts a copy of a template at this object's position on demand and hands it the chasing zone.
 */
#pragma once

#include "enemies/trees/AIController.h"
#include "enemies/trees/ChasingEnemies.h"

namespace hop {

/// A developer's button that puts one more enemy here.
class TestSpawn : public Component {
public:
    static void Describe(Schema<TestSpawn>& schema) {
        schema.Field("chasing", &TestSpawn::chasing);
        schema.Field("Spawn", &TestSpawn::Spawn).Required();
        schema.Operation("ButtonSpawn", &TestSpawn::ButtonSpawn);
    }

    void ButtonSpawn() {
        const SceneObject& copy = Spawn.Instantiate(Object().Position(), Quaternion());
        // A copy without an AIController is still placed; it just gets no zone.
        if (auto* controller = copy.Get<AIController>()) controller->SetChasing(chasing);
    }

    Ref<ChasingEnemies> chasing;
    Template<> Spawn;
};

}  // namespace hop
