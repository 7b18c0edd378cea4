#pragma once

#include "engine/Core.h"
#include "toolkit/pools/PoolerObject.h"

namespace hop {

class PlayerController;
class Snowball;

/// Rolls up a snowball in front of the running character, and launches it when the character stops or jumps.
class CharacterSnowBall : public Component {
public:
    static void Describe(Schema<CharacterSnowBall>& schema);

    void SnowStart();
    /// Launches the ball being rolled, if there is one.
    void AddForce();
    /// Takes the permission back, and launches.
    void ForceStop();

    bool IsCanSnowBall = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void Grow();

    Ref<PlayerController> _controller;
    PoolerObject<Snowball> _poolerSnowBall;  ///< Its place is where the ball is carried.
    float _scaleSpeed = 0;                   ///< Growth per second.
    float _timeDelay = 1;                    ///< From a launch to the next ball.
    float _scaleStart = 10;
    Ref<Snowball> _snowBall;
    bool _isSnow = false;
    float _delay = 0;
};

}  // namespace hop
