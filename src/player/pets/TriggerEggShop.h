#pragma once

#include <vector>

#include "level/TargetZone.h"

namespace hop {

class EggShop;

/// Keeps the HUD's egg button over the nearest of the egg shops that the player touches.
class TriggerEggShop : public TargetZone {
public:
    static void Describe(Schema<TriggerEggShop>& schema);

    /// Of equally near ones the first; null for an empty list.
    static EggShop* GetNearestTransform(Vector3 pointA, const std::vector<Ref<EggShop>>& list);

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Whatever is switched off hears no exit, and enters anew when it returns.
    void OnDisable() override { _listEggShopTrigger.clear(); }
    void PointAtNearest();

    float _delayRefresh = 0.2f;
    std::vector<Ref<EggShop>> _listEggShopTrigger;  ///< A shop is listed once for each of its colliders.
    Ref<EggShop> _currentEggShop;
    float _delay = 0;
};

}  // namespace hop
