/*
 * Keeps live colliders in bounding-box trees and brings these up to date in batches. `Add` and
 * `MarkStale` queue a proxy, and `Refresh` places what is queued, so a search before it sees old
 * boxes. `EndRound` closes the step: it forgets the changes, lets the still tree be copied flat,
 * and advances the round that decides whether a returning collider keeps its id.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/physics/CharacterMover.h"

namespace hop {
namespace {

constexpr float kLeeway = 0.25f;  ///< How far a collider can move before its tree has to change.
constexpr int kManyLeaves = 64;
constexpr int kLeavesPairedDirectly = 4;

uintptr_t AncestryOf(const SceneObject& object) {
    uintptr_t ancestry = 0;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        // Overflow merely wraps, as the sum is only compared for equality.
        ancestry += reinterpret_cast<uintptr_t>(above);
    }
    return ancestry;
}

}  // namespace

void ColliderIndex::Add(Proxy& proxy) {
    // A collider on a character that leaves and returns within one round keeps its id, and so its
    // place in the order. `LeftInRound` starts at -1, which no round equals, so a first `Add`
    // gives a new id.
    const bool hasMerelyMoved = proxy.IsOnCharacter && proxy.LeftInRound == _round;
    if (!hasMerelyMoved) proxy.Id = ++_lastId;
    proxy.IsLive = true;
    proxy.Layer = proxy.Owner->Object().Layer();
    proxy.Meeting = Layers::Meeting(proxy.Layer);
    FindCarrier(proxy);
    MarkStale(proxy);
}

void ColliderIndex::Remove(Proxy& proxy) {
    // The leaf goes at once, as it points to the proxy. An entry in the queue stays, with
    // `IsStale` still set, so coming back before `Refresh` does not queue it twice.
    Unplace(proxy);
    proxy.IsLive = false;
    proxy.LeftInRound = _round;
}

void ColliderIndex::MarkStale(Proxy& proxy) {
    if (!std::exchange(proxy.IsStale, true)) _stale.emplace_back(proxy.Owner);
}

void ColliderIndex::Refresh() {
    _newLeaves = 0;
    for (const Collider* collider : _stale) {
        if (!collider) continue;
        Proxy& proxy = Of(*collider);
        proxy.IsStale = false;
        if (proxy.IsLive) Place(proxy);
    }
    _stale.clear();

    // A course added piece by piece from one end makes a tree that is all trunk.
    if (_newLeaves < kManyLeaves) return;
    _still.Balance();
    for (btDbvt& tree : _moving) tree.optimizeTopDown(kLeavesPairedDirectly);
}

void ColliderIndex::EndRound() {
    for (const Collider* collider : _changed) {
        if (collider) Of(*collider).IsChanged = false;
    }
    _changed.clear();
    _still.EndRound();
    ++_round;
}

const std::vector<Proxy*>& ColliderIndex::Obstacles(const Proxy& proxy, const Bounds& area) {
    _obstacles.clear();
    const auto add = [&](Proxy& other) {
        // A leaf's box has skin and leeway in it, and still colliders come from any layer, so both
        // are tested again here.
        if (!other.IsTrigger && proxy.Meets(other) && other.Bounds.Overlaps(area)) _obstacles.push_back(&other);
    };
    Within(area, add, proxy.Meeting);
    std::ranges::sort(_obstacles, {}, &Proxy::Id);
    return _obstacles;
}

void ColliderIndex::FindCarrier(Proxy& proxy) {
    // Has to come first: it finds the old leaf through `Tree`, and a new carrier can mean another
    // tree.
    Unplace(proxy);
    const SceneObject& object = proxy.Owner->Object();
    const auto* mover = dynamic_cast<const CharacterMover*>(proxy.Owner);
    proxy.Skin = mover ? mover->SkinWidth() : 0;
    proxy.Ancestry = AncestryOf(object);
    proxy.Carrier = object.GetInParents<Carrier>();
    proxy.IsOnCharacter = dynamic_cast<const CharacterMover*>(proxy.Carrier) != nullptr;
}

void ColliderIndex::Place(Proxy& proxy) {
    if (proxy.Ancestry != AncestryOf(proxy.Owner->Object())) FindCarrier(proxy);
    proxy.IsTrigger = proxy.Owner->IsTrigger();
    proxy.Shape = proxy.Owner->Shape();
    proxy.Bounds = proxy.Shape.Bounds();
    if (!std::exchange(proxy.IsChanged, true)) _changed.emplace_back(proxy.Owner);

    const Bounds box = proxy.Bounds.Grown(proxy.Skin);
    btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(box.Center), ToBullet(box.Extents));
    if (!proxy.Leaf) {
        ++_newLeaves;
        if (proxy.Carrier) {
            proxy.Tree = &_moving[static_cast<size_t>(proxy.Layer & 31)];
            proxy.Leaf = proxy.Tree->insert(volume, &proxy);
        } else {
            _still.Insert(proxy, volume);
        }
    } else if (proxy.Carrier) {
        proxy.Tree->update(proxy.Leaf, volume, kLeeway);
    } else {
        _still.Update(proxy, volume);
    }
}

void ColliderIndex::Unplace(Proxy& proxy) {
    if (!proxy.Leaf) return;
    if (proxy.Tree) {
        std::exchange(proxy.Tree, nullptr)->remove(std::exchange(proxy.Leaf, nullptr));
    } else {
        _still.Remove(proxy);
    }
}

void ColliderIndex::LaidTree::Insert(Proxy& proxy, const btDbvtVolume& volume) {
    proxy.Leaf = _tree.insert(volume, &proxy);
    Change();
}

void ColliderIndex::LaidTree::Update(const Proxy& proxy, btDbvtVolume& volume) {
    // `update` returns false while the new box still fits in the leaf's old one, and then the flat
    // copy remains valid.
    if (_tree.update(proxy.Leaf, volume, kLeeway)) Change();
}

void ColliderIndex::LaidTree::Remove(Proxy& proxy) {
    _tree.remove(std::exchange(proxy.Leaf, nullptr));
    Change();
}

void ColliderIndex::LaidTree::Balance() {
    _tree.optimizeTopDown(kLeavesPairedDirectly);
    Change();
}

void ColliderIndex::LaidTree::Change() {
    _isLaidOut = false;
    _hasChanged = true;
}

// A tree that changes in every round, as under a still collider that something moves, is searched as it is.
void ColliderIndex::LaidTree::EndRound() {
    // After a change in round 5, the end of that round merely clears the flag; the end of round 6
    // makes the copy if the tree was left alone.
    if (std::exchange(_hasChanged, false) || _isLaidOut) return;
    _laid.clear();
    LayOut(_tree.m_root);
    _isLaidOut = true;
}

void ColliderIndex::LaidTree::LayOut(const btDbvtNode* node) {
    if (!node) return;
    const size_t index = _laid.size();
    _laid.push_back({.Box = {FromBullet(node->volume.Center()), FromBullet(node->volume.Extents())},
                     .Leaf = node->isleaf() ? static_cast<Proxy*>(node->data) : nullptr});
    if (!node->isleaf()) {
        LayOut(node->childs[0]);
        LayOut(node->childs[1]);
    }
    // Set by index and after the children, since their `push_back` may move the vector. A root
    // with two leaves gets the ends 3, 2 and 3: a search that misses the first leaf goes on at 2,
    // and one that misses the root is done.
    _laid[index].End = static_cast<uint32_t>(_laid.size());
}

}  // namespace hop
