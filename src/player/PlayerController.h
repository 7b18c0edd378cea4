#pragma once

#include <optional>

#include "engine/Core.h"
#include "player/states/PlayerStates.h"

namespace hop {

class AnimState;
class Character;
class CharacterData;
class CharacterMover;
class CharacterOrientation;
class Health;
class ModelManager;
class MovingPlatform;
class ParticleSystem;
class PlayerWeapon;
class RangeShadow;
class Shake;
class TriggerMagnet;
struct EventButtonClick;

/// The player's character. It runs the current movement state, turns input and the pushes of the level into one
/// displacement of its mover per step, orbits the camera, and dies and comes back.
/// Everyone reaches it through `GameManager::Player`.
class PlayerController : public Component {
public:
    static void Describe(Schema<PlayerController>& schema);

    // Its parts.

    /// Both belong to the model being worn, and are null until there is one.
    AnimState* Anim() const { return _anim; }
    ModelManager* Model() const { return _modelManager; }
    SceneObject* ModelParent() const { return _model; }
    SceneObject* PlayerCamera() const { return _followCamera; }
    CharacterMover* Controller() const { return _controller; }

    Ref<TriggerMagnet> Magnet;

    // States (PlayerController.cpp).

    OnGroundState& _onGroundState() { return _states->Ground; }
    OnLadderState& _onLadderState() { return _states->Ladder; }
    OnAttackState& _onAttackState() { return _states->Attack; }
    OnJetPackState& _onJetPackState() { return _states->JetPack; }
    OnInteractState& _onInteractState() { return _states->Interact; }
    hop::OnSlideState& OnSlideState() { return _states->Slide; }
    hop::OnGliderState& OnGliderState() { return _states->Glider; }

    const PlayerStateMachine& CurrentState() const { return *_currentState; }
    bool IsStateEqual(const PlayerStateMachine& state) const { return _currentState == &state; }
    bool IsGlinder() const { return IsStateEqual(_states->Glider); }
    void ChangeState(PlayerStateMachine& newState);
    void BackToPreviusState();

    // Input (PlayerController.cpp).

    Vector2 MoveInput;     ///< x right, y forward, each -1..1.
    Vector2 LookInput;     ///< Degrees of yaw and pitch in this frame.
    int JetpackInput = 0;  ///< 1 up, -1 down.

    void UpdateMoveInput(Vector2 value) { MoveInput = value; }
    void UpdateLookInput(Vector2 value) { LookInput = value; }
    void UpdateJetpackInput(int value) { JetpackInput = value; }
    void RegisterInput();
    void UnsubscribeInput();

    // What the level does to the character (PlayerMotion.cpp). Velocities are in units per second.

    Vector3 ForceDirection;    ///< A level launch velocity, which lasts until the character lands.
    float BonusJumpForce = 0;  ///< Extra height of every jump. Above 0 it makes a power jump.
    bool IsLockControl = false;
    bool isOnIce = false;
    LayerMask iceLayer;
    Ref<SceneObject> ObjDirectionForces;  ///< The fan that pushes just now.
    Ref<MovingPlatform> MovingPlatForm;

    /// A push that lasts until it is set back to zero. An upward one ends a fall.
    Vector3 ForceEnviroment() const { return _forceEnviroment; }
    void SetForceEnviroment(Vector3 push);
    float BonusSpeedMap() const { return _speedBonusMap; }
    void SetBonusSpeedMap(float bonus);
    /// A jump of this height, from wherever the character is.
    void AddForce(float force);
    void ResetVerticalVelocity() { _verticalVelocity = 0; }

    // Motion, for the states and abilities (PlayerMotion.cpp, PlayerProbes.cpp).

    float MoveSpeed() const { return _moveSpeed; }
    float SpeedBonusAds() const { return _isBonusSpeedAds ? 2 : 1; }
    /// A base speed with the booster and the map's bonus on top.
    float Boosted(float speed) const { return _speedBonusMap + speed * SpeedBonusAds(); }
    float VerticalVelocity() const { return _verticalVelocity; }
    bool IsGrounded() const { return _isGrounded; }
    LayerMask GroundLayers() const { return _groundLayers; }
    /// The jump button would be heeded now: on a ladder, or on ground that the probe has really found.
    bool CanJump() const;
    /// Seconds until a button jump comes down so much higher than it left; 0 when it does not get that high.
    float FlightTime(float rise) const;
    /// Where the stick points as the camera sees it (x right, z forward). Zero at rest.
    Vector3 InputDirection() const { return Normalized(Vector3(MoveInput.x, 0, MoveInput.y)); }
    /// Where the stick points in the world, or last pointed.
    Vector3 _directionMove();

    void Move();
    void Move(Vector3 move);
    void LadderMove();
    void JetpackMove();
    void JumpAndGravity();
    void GroundedCheck();
    void TopHeadCheck();
    void LadderCheck();

    // The camera (PlayerCamera.cpp).

    float SpeedRotate = 15;  ///< Share of the remaining turn that the camera makes per second.

    void CameraRotation();
    static float ClampAngle(float lfAngle, float lfMin, float lfMax);

    // Life and death (PlayerLifeCycle.cpp).

    CallbackList<> OnDead;
    int IndexJetpack = 0;  ///< 1 once the jetpack has been offered since the last checkpoint.

    bool IsDead() const { return _isDead; }
    /// It has a model, and that model is not playing dead.
    bool IsAnimated() const;
    /// Wears the saved skin and weapon.
    void Init();
    /// A dead character only saves the choice, and comes back in it.
    void ChangeSkin(int id, bool IsSpawnWeapon);
    void Respawn(const SceneObject& spawnPos);
    /// Brings the character back where it died.
    void Revive();
    /// Teleports it.
    void InitPos(const SceneObject& point);
    /// Death by damage, which ends in the offer to revive.
    void Die();
    /// Death by capture: the captor does all the showing.
    void DeadTrigger();
    /// The same, and takes the character and its camera out of the scene until it comes back.
    void Capture();
    void ResetIndexDead() { IndexJetpack = 0; }
    void ShowVFXLevelUp();

    // Timed effects (PlayerEffects.cpp). Setting one restarts its time.

    bool IsShield() const { return _isShield; }
    void SetIsShield(bool isShield);
    bool IsSpeedBonusAds() const { return _isBonusSpeedAds; }
    void SetIsSpeedBonusAds(bool isOn);
    bool IsStun() const { return _isStun; }
    void SetIsStun(bool isStun);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override { CameraRotation(); }
    void OnEvent(const EventButtonClick& event);

    /// In one of the states that last for one animation: attacking, or working a switch.
    bool IsActing() const;
    void TryJump();
    void ToggleGlider();
    void RidePlatform();
    void ShowGroundMotion();
    void Land(Vector3 point);
    void EndPowerJump();
    void GrabLadder(const SceneObject& ladder, Vector3 normal);
    void TakeOff(float height);
    /// Counts down the rest between two jumps, while something holds the character.
    void RestBeforeJump();

    void InitCamera();
    Quaternion ViewRotation() const;
    void ResetOrbit();
    Quaternion OrbitRotation();

    void Wear(SceneObject& model);
    void ResetForces();
    void Place(Vector3 position, Quaternion rotation);
    void ResumeControl();
    /// Drops into the ground state without the exit step, which would turn the character back.
    void AbandonState();
    void FinishReturn();
    /// Where it died, if that is ground, or else the last ground that it stood on.
    Vector3 RevivalPlace() const;
    /// The first ground below the feet, within `depth`, holds the character, and no hazard lies between.
    bool IsSafeGround(Vector3 feet, float depth) const;
    Routine IEDie();

    void TickBoosters();
    void TickStun();

    // Tuning.
    float _moveSpeed = 2;
    float _ladderSpeed = 2;
    float _speedJetPack = 2;
    float _jumpHeight = 1.2f;
    float _jumpHeightLadder = 1.2f;  ///< Of the hop at a ladder's top.
    float _jumpBonus = 1;            ///< Multiplies every jump's height.
    float _gravity = -15;
    float _terminalVelocity = 53;
    float _jumpTimeCheckGround = 0.15f;  ///< The ground probe rests so long after a take-off.
    float _jumpTimeout = 0.5f;           ///< On the ground, between two jumps.
    float _fallTimeout = 0.15f;          ///< In the air, before it shows as a fall.
    float iceInertia = 0.05f;            ///< Share of the wanted velocity let in per step.
    float iceFriction = 0.95f;           ///< Share of the last velocity kept per step.
    float _timeStun = 1;

    // Probes, measured from the model's origin.
    float _groundedOffset = -0.14f;  ///< Downwards.
    float _groundedRadius = 0.28f;
    LayerMask _groundLayers;
    LayerMask _hazardLayers;  ///< What kills whoever stands on it or in it.
    float _ladderOffset = 0.14f;
    float _ladderDistance = 0.1f;
    LayerMask _laderMask;
    float _topHeadOffset = 0.14f;
    float _topHeadRadius = 0.28f;
    LayerMask _topHeadLayers;

    // The camera.
    Ref<SceneObject> _mainCamera;
    Ref<SceneObject> _followCamera;
    Ref<SceneObject> _cameraPosInit;  ///< Its yaw is the orbit's after a respawn or teleport.
    Ref<SceneObject> _cameraTarget;
    float _topClamp = 89;
    float _bottomClamp = -89;
    bool _lockCameraPosition = false;
    float _cameraAngleOverride = 0;  ///< The authored pitch, from which the orbit's is counted.
    float _cameraTargetYaw = 0;
    float _cameraTargetPitch = 0;

    // Looks.
    Ref<SceneObject> _model;
    Template<> _templateSmokeLand;
    Template<> _jumpPowerFX;
    Ref<RangeShadow> _jumpPowerRangeShadow;
    Ref<Shake> _shakeJumpPower;
    Ref<ParticleSystem> _respawnFX;
    Ref<SceneObject> _dieFX;
    Ref<SceneObject> _energyFX;
    Ref<SceneObject> _stunFX;
    Ref<SceneObject> _vfxLevelUp;

    // Found at creation, or with each skin.
    Ref<CharacterMover> _controller;
    Ref<CharacterOrientation> _orientation;
    Ref<Character> _character;
    Ref<PlayerWeapon> _playerWeapon;
    Ref<CharacterData> _playerData;
    Ref<Health> _health;
    Ref<SceneObject> _modelCharacter;
    Ref<AnimState> _anim;
    Ref<ModelManager> _modelManager;
    int _currentIdSkin = -1;  ///< -1 makes the next skin change build a model, whichever is asked for.

    std::optional<PlayerStates> _states;
    PlayerStateMachine* _currentState = nullptr;
    PlayerStateMachine* _previusState = nullptr;

    // Motion.
    Vector3 moveDirection;  ///< The level velocity of the last ground step.
    Vector3 outside;        ///< The velocity of the platform underfoot.
    Vector3 _forceEnviroment;
    float _speedBonusMap = 0;
    float _speed = 0;
    float _targetRotation = 0;
    float _verticalVelocity = 0;
    float _jumpTimeCheck = 0;
    float _jumpTimeoutDelta = 0;
    float _fallTimeoutDelta = 0;
    bool _isGrounded = false;
    bool _isFalling = false;
    bool _isLadder = false;
    bool _isTopHead = false;
    bool _isCanJump = false;
    bool _jumpPower = false;
    std::optional<Vector3> _lastGround;  ///< Where it last stood on still ground that does no harm.

    bool _isDead = false;
    bool _isShield = false;
    bool _isBonusSpeedAds = false;
    bool _isStun = false;
    float _timeShield = 0;
    float _timeSpeed = 0;
    float _timeStunDistance = 0;
};

}  // namespace hop
