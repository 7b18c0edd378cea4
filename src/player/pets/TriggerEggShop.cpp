/*
 * Tracks the egg shops in touch and hands the nearest to the egg button. Enter and exit edit the
 * list and update the button at once. OnFrame repeats the choice at intervals, because the nearest
 * shop can change while the player walks among several without entering or leaving one.
 */
#include "player/pets/TriggerEggShop.h"

#include "ui/eggs/EggShop.h"
#include "ui/eggs/UIButtonOpenEgg.h"

namespace hop {

void TriggerEggShop::Describe(Schema<TriggerEggShop>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_delayRefresh", &TriggerEggShop::_delayRefresh).Within(0);
}

// Reads the position of each entry when there are several, so the list must hold no null shops.
// PointAtNearest removes them before it calls this.
EggShop* TriggerEggShop::GetNearestTransform(Vector3 pointA, const std::vector<Ref<EggShop>>& list) {
    const auto distance = [&](const EggShop* shop) { return Distance(pointA, shop->Object().Position()); };
    return list.empty() ? nullptr : std::ranges::min_element(list, {}, distance)->Get();
}

void TriggerEggShop::OnFrame() {
    // With a delay of 0.2 and frames of 0.06 seconds, _delay reaches 0.24 in the fourth frame, and
    // the fifth one refreshes.
    if (_delay < _delayRefresh) {
        _delay += Time::Delta();
    } else {
        _delay = 0;
        PointAtNearest();
    }
}

void TriggerEggShop::OnTriggerEnter(Collider& other) {
    auto* shop = Target<EggShop>(other);
    if (!shop) return;
    _listEggShopTrigger.emplace_back(shop);
    PointAtNearest();
}

void TriggerEggShop::OnTriggerExit(Collider& other) {
    const auto listed = std::ranges::find(_listEggShopTrigger, Target<EggShop>(other), &Ref<EggShop>::Get);
    if (listed == _listEggShopTrigger.end()) return;
    // Takes out a single entry. A shop with two colliders is listed twice and stays a candidate
    // until the second exit.
    _listEggShopTrigger.erase(listed);
    PointAtNearest();
}

void TriggerEggShop::PointAtNearest() {
    // A shop that goes with its map section gives no exit.
    std::erase_if(_listEggShopTrigger, [](const EggShop* shop) { return !shop || !shop->Object().IsActive(); });
    _currentEggShop = GetNearestTransform(Object().Position(), _listEggShopTrigger);

    UIButtonOpenEgg* button = UIButtonOpenEgg::Existing();
    if (!button) return;
    if (_currentEggShop) {
        button->Init(_currentEggShop);
    } else {
        button->HideButton();
    }
}

}  // namespace hop
