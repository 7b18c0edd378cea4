#pragma once

#include <vector>

#include "level/TargetZone.h"
#include "level/pickups/CoinType.h"

namespace hop {

class Coin;

/// A spot that holds a pooled coin while it is switched on, until that coin has been collected.
class CoinPooler : public Component {
public:
    static void Describe(Schema<CoinPooler>& schema);

    void Claim();

    bool IsClaim = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    CoinType _coinType = CoinType::Normal;
    bool _isScaleHighLight = false;  ///< Its coin grows in rather than just being there.
    Ref<Coin> _coin;
};

/// Reveals a row of objects one after another, once.
class CoinSpawnActive : public TargetZone {
public:
    static void Describe(Schema<CoinSpawnActive>& schema);

    void Trigger();

private:
    void OnTriggerEnter(Collider& other) override;
    Routine ShowObject();

    std::vector<Ref<SceneObject>> _arrObject;
    float _delayNextShow = 0;
    bool _isShow = false;
};

/// The coins that burst out of a breakable object. The upper bounds of both counts are excluded.
class BreakCoin : public Component {
public:
    static void Describe(Schema<BreakCoin>& schema);

    /// The full spill.
    void SpawnCoins() { Throw(_coinMin, _coinMax, _coinType); }
    /// A few coins, by chance.
    void DropCoins();

    int CoinValue = 2;

private:
    void Throw(int min, int max, CoinType type) const;

    int _coinMin = 0;
    int _coinMax = 0;
    CoinType _coinType = CoinType::Normal;
    int _coinMinDrop = 1;
    int _coinMaxDrop = 3;
    float _dropRate = 30;  ///< Per cent.
    CoinType _coinTypeDrop = CoinType::Normal;
};

}  // namespace hop
