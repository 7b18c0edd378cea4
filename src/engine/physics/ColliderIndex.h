#pragma once

#include <array>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletShape.h"
#include "engine/physics/Carrier.h"
#include "engine/physics/Collider.h"

namespace hop {

/// What the physics knows of a collider.
struct Proxy {
    bool Meets(const Proxy& other) const { return Meeting.Contains(other.Layer) && Carrier != other.Carrier; }

    Collider* Owner = nullptr;
    /// Counts up in the order of enabling, which orders contacts and results. A collider that returns gets a new one.
    uint64_t Id = 0;
    int Layer = 0;
    LayerMask Meeting;
    hop::Carrier* Carrier = nullptr;  ///< Null for a still collider.
    bool IsLive = false;
    bool IsTrigger = false;
    bool IsStale = false;    ///< What follows is out of date.
    bool IsChanged = false;  ///< Since the last step's contacts were found.
    bool IsOnCharacter = false;
    Solid Shape;
    hop::Bounds Bounds;
    float Skin = 0;
    uintptr_t Ancestry = 0;  ///< Changes when its object, or one above, gets a new parent.
    int64_t LeftInRound = -1;
    btDbvtNode* Leaf = nullptr;
    btDbvt* Tree = nullptr;  ///< Of a moving one, that holds its leaf.
};

/// Finds the live colliders by place. Still ones have a tree, since they never meet each other, and moving ones a tree
/// for each layer: a heap of coins, which do not meet each other, then costs each coin only what it meets.
/// What is visited comes in no particular order.
class ColliderIndex {
public:
    static Proxy& Of(const Collider& collider) { return *collider._proxy; }

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    void MarkStale(Proxy& proxy);
    /// Catches up with the transforms. Call it before searching.
    void Refresh();

    const std::vector<Ref<Collider>>& Changed() const { return _changed; }
    /// The step's contacts have been found.
    void EndRound();

    /// Visits the proxies in every box that `reaches(Bounds)` accepts, of the moving ones only those on these layers.
    template <class Reaches, class Visit>
    void Search(Reaches reaches, Visit visit, LayerMask moving = LayerMask::All()) const {
        if (const std::vector<LaidNode>* laid = _still.Laid()) {
            Descend(*laid, reaches, visit);
        } else {
            Descend(_still.Root(), reaches, visit);
        }
        SearchMoving(reaches, visit, moving);
    }

    template <class Visit>
    void Within(const Bounds& area, Visit visit, LayerMask moving = LayerMask::All()) const {
        Search([&](const Bounds& box) { return box.Overlaps(area); }, visit, moving);
    }

    template <class Visit>
    void MovingWithin(const Bounds& area, Visit visit, LayerMask moving = LayerMask::All()) const {
        const auto reaches = [&](const Bounds& box) { return box.Overlaps(area); };
        SearchMoving(reaches, visit, moving);
    }

    /// The solid colliders there that can block this one, by id. Good until the next call.
    const std::vector<Proxy*>& Obstacles(const Proxy& proxy, const Bounds& area);

private:
    struct LaidNode {
        hop::Bounds Box;
        uint32_t End = 0;  ///< Where the nodes below it end.
        Proxy* Leaf = nullptr;
    };

    /// Bullet's tree, which is quick to change, and a copy of it laid out depth first, which is quick to search: the
    /// tree's own nodes lie scattered over the heap. For still colliders, which seldom change. The copy is made after a
    /// round in which the tree did not change, and is only used until it does.
    class LaidTree {
    public:
        void Insert(Proxy& proxy, const btDbvtVolume& volume);
        void Update(const Proxy& proxy, btDbvtVolume& volume);
        void Remove(Proxy& proxy);
        void Balance();
        void EndRound();

        const btDbvtNode* Root() const { return _tree.m_root; }
        /// Null while the tree differs from its copy.
        const std::vector<LaidNode>* Laid() const { return _isLaidOut ? &_laid : nullptr; }

    private:
        void Change();
        void LayOut(const btDbvtNode* node);

        btDbvt _tree;
        std::vector<LaidNode> _laid;
        bool _isLaidOut = false;
        bool _hasChanged = false;  ///< In this round.
    };

    template <class Reaches, class Visit>
    void SearchMoving(Reaches& reaches, Visit& visit, LayerMask layers) const {
        for (size_t layer = 0; layer < _moving.size(); ++layer) {
            if (layers.Contains(static_cast<int>(layer))) Descend(_moving[layer].m_root, reaches, visit);
        }
    }

    template <class Reaches, class Visit>
    static void Descend(const btDbvtNode* node, Reaches& reaches, Visit& visit) {
        if (!node || !reaches(Bounds{FromBullet(node->volume.Center()), FromBullet(node->volume.Extents())})) return;
        if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
        Descend(node->childs[0], reaches, visit);
        Descend(node->childs[1], reaches, visit);
    }

    template <class Reaches, class Visit>
    static void Descend(const std::vector<LaidNode>& nodes, Reaches& reaches, Visit& visit) {
        for (size_t i = 0; i < nodes.size();) {
            const LaidNode& node = nodes[i];
            if (!reaches(node.Box)) {
                i = node.End;
                continue;
            }
            if (node.Leaf) visit(*node.Leaf);
            ++i;
        }
    }

    void FindCarrier(Proxy& proxy);
    void Place(Proxy& proxy);
    void Unplace(Proxy& proxy);

    LaidTree _still;
    std::array<btDbvt, 32> _moving;  ///< By layer.
    std::vector<Ref<Collider>> _stale;
    std::vector<Ref<Collider>> _changed;
    std::vector<Proxy*> _obstacles;
    uint64_t _lastId = 0;
    int64_t _round = 0;
    int _newLeaves = 0;
};

}  // namespace hop
