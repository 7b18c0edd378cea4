/*
 * Works out which colliders touch and tells their objects what has changed since the time before.
 * Find makes the new list out of the bumps reported since the last call, the old pairs of which
 * neither side has changed, and fresh tests round each changed collider. Tell then compares the
 * new list with the old one by binary search, so it needs both sorted by key, as Find leaves them.
 * Pairs remember the ids of their sides, so that one switched off in the meantime is passed over.
 */
#include "engine/physics/Contacts.h"

#include "engine/physics/RigidBody.h"

namespace hop {
namespace {

constexpr float kRestingGap = 0.03f;  ///< Solids this close lie against each other.
constexpr float kMostSamples = 128;

Vector3 TravelOf(const Proxy& proxy) {
    return proxy.Carrier ? proxy.Carrier->Travel() : Vector3();
}

/// Looks back along the way in strides of half the traveller's thickness, between which nothing fits.
bool MetOnTheWay(const Solid& traveller, Vector3 travel, const Solid& other) {
    // A thickness of 1 and a travel of 3 give 6 samples, so strides of 0.5. The cap bounds the
    // cost of a very long travel, whose strides then grow longer.
    const float samples = std::ceil(std::min(Ratio(2 * Length(travel), traveller.Thickness()), kMostSamples));
    // Neither end is tested: 0 would be where the traveller is now, which Test has tried already,
    // and the last where it set out.
    for (int i = 1; i < static_cast<int>(samples); ++i) {
        if (other.Touches(traveller.MovedBy(travel * (-static_cast<float>(i) / samples)))) return true;
    }
    return false;
}

/// The object of the rigid body whose shape this collider is, if that is another than its own.
SceneObject* BodyAbove(const Collider& collider) {
    const auto* body = dynamic_cast<const RigidBody*>(ColliderIndex::Of(collider).Carrier);
    return body && !body->IsKinematic && &body->Object() != &collider.Object() ? &body->Object() : nullptr;
}

}  // namespace

bool Contacts::Side::IsThere() const {
    // Being live is not enough: it must still have the id that the pair was made with.
    return Collider && ColliderIndex::Of(*Collider).IsLive && ColliderIndex::Of(*Collider).Id == Id;
}

Contacts::Pair::Pair(const Proxy& one, const Proxy& other, bool isPassing)
    : First{one.Owner, one.Id},
      Second{other.Owner, other.Id},
      IsTrigger(one.IsTrigger || other.IsTrigger),
      IsPassing(isPassing) {
    // The lower id comes first, so 7 meeting 3 and 3 meeting 7 have the same key.
    if (Second.Id < First.Id) std::swap(First, Second);
}

void Contacts::Bump(const Proxy& one, const Proxy& other) {
    const Pair pair(one, other, true);
    if (std::ranges::find(_bumps, pair.Key(), &Pair::Key) == _bumps.end()) _bumps.push_back(pair);
}

void Contacts::Find(const ColliderIndex& index) {
    std::swap(_pairs, _before);
    _pairs.assign(_bumps.begin(), _bumps.end());
    _bumps.clear();
    // Reads _before, so it must come after the swap.
    KeepUnchanged();
    for (const Collider* collider : index.Changed()) {
        // The list of changes can hold nulls and colliders that are no longer live.
        if (collider && ColliderIndex::Of(*collider).IsLive) FindAround(ColliderIndex::Of(*collider), index);
    }

    // Of a pair that was found twice, the lasting one counts.
    std::ranges::sort(_pairs, {}, [](const Pair& pair) { return std::tuple(pair.Key(), pair.IsPassing); });
    const auto isSame = [](const Pair& a, const Pair& b) { return a.Key() == b.Key(); };
    // False sorts before true, so the lasting pair stands first among equals, and unique keeps the
    // first.
    _pairs.erase(std::unique(_pairs.begin(), _pairs.end(), isSame), _pairs.end());
}

void Contacts::KeepUnchanged() {
    const auto isChanged = [](const Side& side) { return ColliderIndex::Of(*side.Collider).IsChanged; };
    for (const Pair& pair : _before) {
        // A passing pair is not carried over: unless it is found again, its exit follows at the
        // next Find. IsThere has to come before isChanged, which follows the reference.
        if (pair.IsPassing || !pair.IsThere()) continue;
        if (!isChanged(pair.First) && !isChanged(pair.Second)) _pairs.push_back(pair);
    }
}

void Contacts::FindAround(const Proxy& proxy, const ColliderIndex& index) {
    if (proxy.Meeting.Bits == 0) return;
    // Swept back along the travel, so that triggers met on the way are found too.
    const Bounds area = proxy.Bounds.Swept(-TravelOf(proxy)).Grown(proxy.Skin + kRestingGap);
    const auto test = [&](const Proxy& other) {
        if (proxy.Meets(other)) Test(proxy, other);
    };
    if (proxy.Carrier) {
        index.Within(area, test, proxy.Meeting);
    } else {
        index.MovingWithin(area, test, proxy.Meeting);
    }
}

void Contacts::Test(const Proxy& proxy, const Proxy& other) {
    const bool isTrigger = proxy.IsTrigger || other.IsTrigger;
    // Triggers need a real touch, while solids may be apart by both skins and the resting gap:
    // skins of 0.01 each allow 0.05.
    if (proxy.Shape.Touches(other.Shape, isTrigger ? 0 : proxy.Skin + other.Skin + kRestingGap)) {
        _pairs.emplace_back(proxy, other, false);
    } else if (isTrigger && MetOnTheWay(proxy.Shape, TravelOf(proxy), other.Shape)) {
        _pairs.emplace_back(proxy, other, true);
    }
}

void Contacts::Tell() const {
    const auto isIn = [](const std::vector<Pair>& pairs, const Pair& pair) {
        // The key holds IsTrigger, so a pair that turns from solid to trigger counts as one that
        // ended and another that began.
        return std::ranges::binary_search(pairs, pair.Key(), {}, &Pair::Key);
    };
    for (const Pair& pair : _before) {
        if (!isIn(_pairs, pair)) Tell(News::Exit, pair);
    }
    for (const Pair& pair : _pairs) {
        if (!isIn(_before, pair)) Tell(News::Enter, pair);
    }
    for (const Pair& pair : _pairs) {
        if (pair.IsTrigger && isIn(_before, pair)) Tell(News::Stay, pair);
    }
}

void Contacts::Tell(News news, const Pair& pair) {
    // No exit is told for a pair of which a side has been switched off.
    if (!pair.IsThere()) return;
    // The second hears of the first even if that has answered by switching itself off.
    for (const auto& [own, other] : {std::pair(pair.First, pair.Second), std::pair(pair.Second, pair.First)}) {
        if (!own.IsThere()) continue;
        // Looked up before the first call, as its handlers may switch the collider off.
        SceneObject* body = pair.IsTrigger ? nullptr : BodyAbove(*own.Collider);
        Tell(news, pair.IsTrigger, own.Collider->Object(), *other.Collider);
        if (body) Tell(news, false, *body, *other.Collider);
    }
}

void Contacts::Tell(News news, bool isTrigger, SceneObject& object, Collider& other) {
    if (!isTrigger) {
        // Solids tell only of their entry. Their exits end here.
        if (news != News::Enter) return;
        object.Visit(Step::Collision, [&](Component& component) { component.OnCollisionEnter({other}); });
    } else if (news == News::Enter) {
        object.Visit(Step::TriggerEnter, [&](Component& component) { component.OnTriggerEnter(other); });
    } else if (news == News::Stay) {
        object.Visit(Step::TriggerStay, [&](Component& component) { component.OnTriggerStay(other); });
    } else {
        object.Visit(Step::TriggerExit, [&](Component& component) { component.OnTriggerExit(other); });
    }
}

}  // namespace hop
