#pragma once

#include <vector>

#include "engine/physics/ColliderIndex.h"

namespace hop {

/// Keeps track of which colliders touch, and tells their objects. Only pairs of which a side has changed are tested.
class Contacts {
public:
    /// Two solids have met on the way, and count as touching in the next step even if they have parted by then.
    void Bump(const Proxy& one, const Proxy& other);

    void Find(const ColliderIndex& index);
    /// All exits, then all entries, then all stays: who steps from one zone into the next ends up in the second.
    void Tell() const;

private:
    enum class News { Exit, Enter, Stay };

    struct Side {
        /// It has not been switched off since the pair was made.
        bool IsThere() const;

        Ref<hop::Collider> Collider;
        uint64_t Id = 0;
    };

    struct Pair {
        Pair(const Proxy& one, const Proxy& other, bool isPassing);

        auto Key() const { return std::tuple(First.Id, Second.Id, IsTrigger); }
        bool IsThere() const { return First.IsThere() && Second.IsThere(); }

        Side First;
        Side Second;
        bool IsTrigger;
        bool IsPassing;  ///< They met on the way, not where they are now.
    };

    void KeepUnchanged();
    void FindAround(const Proxy& proxy, const ColliderIndex& index);
    void Test(const Proxy& proxy, const Proxy& other);
    static void Tell(News news, const Pair& pair);
    static void Tell(News news, bool isTrigger, SceneObject& object, Collider& other);

    // All but the bumps are sorted by key.
    std::vector<Pair> _pairs;
    std::vector<Pair> _before;
    std::vector<Pair> _bumps;
};

}  // namespace hop
