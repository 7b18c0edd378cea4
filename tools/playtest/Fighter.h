#pragma once

#include <vector>

#include "playtest/Playtest.h"
#include "playtest/Thumbs.h"

namespace hop {

class BaseBattleZoom;
class Collider;
class MeshRenderer;

/// Beats the robots of the object that a script's line names, by the controls alone. It goes by what a player sees:
/// it keeps off the red marks on the floor, and takes a moment to notice a new one.
class Fighter {
public:
    /// Reads the object's name, and then the option "within SECONDS".
    Fighter(Playtest& test, Line& line);

    void Fight();

private:
    /// A mark on the floor, remembered for a little after it has gone.
    struct Danger {
        Ref<MeshRenderer> Mark;
        Vector3 Center;
        Quaternion Rotation;
        Vector3 Size;
        float FirstSeen = 0;
        float LastSeen = 0;
    };

    Vector3 Position() const;
    const Collider* NearestFoe() const;
    bool IsWon() const;

    void LookForDangers();
    bool IsDangerous(Vector3 point) const;
    bool CanStand(Vector3 point) const;
    /// The shortest way out of danger.
    Vector3 WayOut() const;
    /// A safe direction that brings it nearer; zero if there is none.
    Vector3 WayTo(Vector3 goal) const;

    /// A level-up stops the robots until its reward is claimed.
    void ClaimReward();
    void Act(const Collider* foe);
    void Step();

    Playtest& _test;
    Line& _line;
    Ref<PlayerController> _player;
    Thumbs _thumbs;
    Ref<SceneObject> _place;
    Ref<BaseBattleZoom> _waves;
    Ref<Collider> _zone;  ///< Leaving a boss's would heal the boss.
    float _timeLeft = 120;
    bool _hasMetFoe = false;
    std::vector<Danger> _dangers;
};

}  // namespace hop
