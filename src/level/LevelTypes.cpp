/*
 * Registers the component types of the level code with a TypeRegistry, through one function that
 * makes a run of Add calls. The calls are grouped much as the headers are, by spawners,
 * breakables, doors, hazards, looks, movers, pickups, platforms, switches, tutorial and zones.
 * Nothing is kept here: the registry that the caller passes in receives everything. A new type
 * needs both its header above and its name in a list. The compiler reports a name without a
 * header, but not a header whose types were left out of the lists.
 */
#include "level/LevelTypes.h"

#include "engine/content/ComponentType.h"
#include "level/Spawners.h"
#include "level/breakables/Breakables.h"
#include "level/breakables/Bridges.h"
#include "level/breakables/Glass.h"
#include "level/breakables/Snowball.h"
#include "level/doors/DoorTrigger.h"
#include "level/doors/Doors.h"
#include "level/hazards/BossDetect.h"
#include "level/hazards/Detectors.h"
#include "level/hazards/FireBalls.h"
#include "level/hazards/FireBoss.h"
#include "level/hazards/MoveAttack.h"
#include "level/hazards/TriggerDamageCaused.h"
#include "level/hazards/WaterAttack.h"
#include "level/looks/Billboards.h"
#include "level/looks/CameraShake.h"
#include "level/looks/MaterialEffects.h"
#include "level/looks/Passenger.h"
#include "level/looks/RandomLooks.h"
#include "level/looks/SpawnDeadExplosion.h"
#include "level/movers/ActionScale.h"
#include "level/movers/MoveToPath.h"
#include "level/movers/MovingPlatform.h"
#include "level/movers/PathMove.h"
#include "level/movers/Rotators.h"
#include "level/movers/StraightMovers.h"
#include "level/movers/TweenMovers.h"
#include "level/pickups/Chest.h"
#include "level/pickups/Coin.h"
#include "level/pickups/CoinSources.h"
#include "level/pickups/Offers.h"
#include "level/pickups/TriggerBuyItem.h"
#include "level/platforms/Stair.h"
#include "level/platforms/VanishingPlatforms.h"
#include "level/switches/Drivers.h"
#include "level/switches/GiftLevers.h"
#include "level/switches/InteractEnergy.h"
#include "level/switches/InteractSwitch.h"
#include "level/switches/MoveActions.h"
#include "level/switches/ObjectSavePrefs.h"
#include "level/switches/RotateActions.h"
#include "level/switches/Shake.h"
#include "level/switches/ShowActions.h"
#include "level/switches/Switch.h"
#include "level/tutorial/LineTutorial.h"
#include "level/tutorial/TutorialMarkers.h"
#include "level/tutorial/TutorialUIShopWeapon.h"
#include "level/zones/AbilityZones.h"
#include "level/zones/BonusZones.h"
#include "level/zones/Cannon.h"
#include "level/zones/ForceZones.h"
#include "level/zones/Portal.h"
#include "level/zones/SceneZones.h"
#include "level/zones/TriggerTrack.h"

namespace hop {

// The registry is taken by reference and filled in place, so the caller must keep it alive for as
// long as the types are needed.
void AddLevelTypes(TypeRegistry& types) {
    // The bases TargetZone and TouchZone have no entry in these lists. TouchZone leaves OnTouch
    // pure virtual, so it cannot be created by itself, and a type such as TriggerSpawn brings in
    // the mask field through Extends in its own Describe.
    types.Add<ActionSpawn, TriggerSpawn>();
    // LoosePieces is missing on purpose: it is a plain member of BrigdeBreak and BreakChild, not a
    // Component.
    types.Add<ObjBreak, Destructure, TriggerDestroy, BridgeHidden, BrigdeBreak, TrapBridgeBreak, GlassBreak, BreakChild,
              Snowball>();
    types.Add<DoorTrigger, KeyDoor, DoorAutoOpen>();
    // BossDetect finds players through the ChasingDetect zones it refers to, so a level with a
    // working watcher needs both types.
    types.Add<BossDetect, ChasingDetect, DetectTarget, FireBall, SpawnFireBall, FireBoss, MoveAttack,
              TriggerDamageCaused, WaterAttack>();
    types.Add<FollowCamera, FollowTarget, UILooAt, UIArrowHere, UIAim, CameraShake, TextureScrolling, ChangeMaterial,
              WaterSetFoam, AutoAssignMaterials, PerformanceWithMPB, RandomObject, RandomImage, RandomMaterials,
              SpawnDeadExplosion, Passenger>();
    types.Add<ActionScale, MoveToPath, ObjSpawnMoveToPath, MovingPlatform, PathMove, TrapRotation, RotateAuto,
              ActionRotate, TrapMovement, ActionMove, MoveShuttle, MoveTween, HolderMovingPlatform>();
    types.Add<Chest, Coin, CoinPooler, CoinSpawnActive, BreakCoin, BoosterMap, ShopOpen, TriggerBuyItem>();
    types.Add<Stair, StairTransparent, PlatformHidden>();
    types.Add<ObjectTap, ObjClick, SwitchInitializer, SwitchAuto, TriggerSetup, InteractClaimWeapon, InteractGlinder,
              InteractEnergy, InteractSwitch, InteractMoveNormal, InteractMovePlatform, ObjectSavePrefs, InteractRotate,
              RotatePlatform, RotateAction, Shake, InteractActive, InteractActiveSetup, Switch>();
    types.Add<LineTutorial, TutorialLine, TutorialWeapon, TutorialUIShopWeapon, TriggerTutorialFly>();
    types.Add<TriggerStartGlinder, TriggerEndGlinder, TriggerStartSnowBall, TriggerEndSnowball, HideWeapon,
              TriggerDisarmWeapon, BonusSpeed, BonusJumpForce, RangeJumpForce, TriggerEnergy, Cannon, AddForce,
              AddForceFan, AddForceGlinder, Trampoline, Portal, CollisionSound, PlayBackgroundMusic, TriggerActiveMap,
              TriggerTrack>();
}

}  // namespace hop
