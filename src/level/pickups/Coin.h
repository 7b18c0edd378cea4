#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace hop {

class CoinPooler;
class RigidBody;

/// A pooled coin, which stands at a spot or is thrown out of a crate, and flies to the player's magnet. Switching it
/// off hands it back to its pool with its template's value, no spot and at rest.
class Coin : public Component {
public:
    static void Describe(Schema<Coin>& schema);

    void SetCoin(int coin) { _coin = coin; }
    /// It now stands at this spot.
    void Init(CoinPooler* coinPooler, bool isScale);
    /// Grows to its shown scale.
    void Scale();
    /// It will fly to this magnet once that is near enough.
    void InitMagnet(Collider* target);
    /// Pays its value, and goes back to its pool.
    void Claim();
    /// Throws it up and out.
    void JumpPoint(float force);
    Routine DisableRigidbodyAfterDelay(float delay);

    float SpeedMove = 10;  ///< Of its flight to the magnet.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void FlyToMagnet();
    bool IsMagnetNear() const;
    void ComeToRest();

    Vector3 _scale{1};
    int _coin = 0;
    float _fadeIn = 0.2f;
    Ease _easeIn = Ease::Unset;
    Ref<RigidBody> _rg;
    LayerMask _enviromentLayer;
    float _minTimeStopCoin = 3;
    float _maxTimeStopCoin = 5;
    Ref<CoinPooler> _pooler;
    bool _isAddForce = false;  ///< It is being thrown, and ignores the magnet.
    bool _isMove = false;      ///< It is flying to the magnet.
    Ref<Collider> _targetMagnet;
    float _timeStopCoin = 0;
    int _templateCoin = 0;
};

}  // namespace hop
