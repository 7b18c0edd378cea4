#pragma once

#include <vector>

#include "engine/Core.h"

namespace hop {

class RigidBody;

/// The planks of a bridge or the shards of a pane: rigid bodies that hang still until they are dropped.
class LoosePieces {
public:
    bool IsEmpty() const { return _pieces.empty(); }

    /// Remembers how the children of `whole` lie around it.
    void Record(const SceneObject& whole);
    /// Lets them fall, each with a small random push that is at most `maxRise` upwards.
    void Drop(float maxRise) const;
    /// Puts them back as they lay, around wherever `whole` is now.
    void Restore(const SceneObject& whole) const;

private:
    struct DataChild {
        Ref<RigidBody> ChildObject;
        Vector3 Position;  ///< From the whole, in world directions.
        hop::Quaternion Quaternion;
    };

    std::vector<DataChild> _pieces;
};

}  // namespace hop
