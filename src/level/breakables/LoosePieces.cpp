/*
 * Remembers the resting poses of an object's rigid children, lets them fall, and puts them back.
 * Record has to come first, since Drop and Restore work through its list.
 */
#include "level/breakables/LoosePieces.h"

#include "engine/physics/RigidBody.h"

namespace hop {

void LoosePieces::Record(const SceneObject& whole) {
    for (const SceneObject* child : whole.Children()) {
        if (auto* body = child->Get<RigidBody>()) {
            // The offset is not turned with the whole. A child at x 12 of a whole at x 10 is
            // stored as 2, and returns to x 52 when the whole is at 50.
            _pieces.push_back({body, child->Position() - whole.Position(), child->Rotation()});
        }
    }
}

void LoosePieces::Drop(float maxRise) const {
    Random& random = Random::Game();
    for (const DataChild& piece : _pieces) {
        if (!piece.ChildObject) continue;
        piece.ChildObject->UseGravity = true;
        piece.ChildObject->Velocity = {random.Range(-1.f, 1.f), random.Range(-1.f, maxRise), random.Range(-1.f, 1.f)};
    }
}

void LoosePieces::Restore(const SceneObject& whole) const {
    for (const DataChild& piece : _pieces) {
        RigidBody* body = piece.ChildObject;
        if (!body) continue;
        body->UseGravity = false;
        body->Velocity = {};
        body->Object().SetPose(whole.Position() + piece.Position, piece.Quaternion);
        body->Object().SkipInterpolation();
    }
}

}  // namespace hop
