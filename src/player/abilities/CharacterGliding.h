#pragma once

#include "player/abilities/CharacterAbilities.h"

namespace hop {

class CharacterOrientation;
class PlayerMultiTask;

/// The glider. Where it is allowed it opens as soon as the character leaves the ground.
class CharacterGliding : public CharacterAbilities {
public:
    static void Describe(Schema<CharacterGliding>& schema);

    void OnEnter() override;
    void OnExit() override;
    void HandleGlider();
    /// A push, in units per second, that dies away.
    virtual void AddForce(Vector3 direction) { _directionAddForce = direction; }
    /// Closes the glider and takes the permission back.
    void SetEndGliding();
    /// Forgets a flight that a respawn or revive has cut short. The permission stays.
    void ResetFlight();

    bool IsCanGliding = false;
    float MoveSpeed = 0;
    float Gravity = -5;  ///< A steady vertical speed, not an acceleration.

protected:
    virtual void MoveGlider();

private:
    void Initialization() override;
    void OnFrame() override;
    void ShowGlider(bool isShow);
    void WithdrawButton();

    bool _isGliding = false;
    bool _isShowActiveGliderBtn = false;  ///< It has opened by itself once in this flight.
    float _speed = 0;
    Vector3 _directionAddForce;
    float _smooth = 1;  ///< Share of the push lost per second.
    Ref<PlayerMultiTask> _playerMultiTask;
    Ref<CharacterOrientation> _orientation;
};

}  // namespace hop
