/*
 * Hands the player's component classes to a type registry in one call, grouped by concern: the
 * controller and its helpers, animation, health, abilities, weapons, pets and input. The classes
 * go in as template arguments, so their headers are included here instead of being
 * forward-declared.
 */
#include "player/PlayerTypes.h"

#include "player/AnimState.h"
#include "player/BattleManager.h"
#include "player/Character.h"
#include "player/CharacterData.h"
#include "player/Health.h"
#include "player/HealthBar.h"
#include "player/HitBoxController.h"
#include "player/ModelManager.h"
#include "player/PlayerAnimationEvent.h"
#include "player/PlayerController.h"
#include "player/PlayerMultiTask.h"
#include "player/RangeShadow.h"
#include "player/RobotHealth.h"
#include "player/TriggerMagnet.h"
#include "player/abilities/CharacterGliding.h"
#include "player/abilities/CharacterInteract.h"
#include "player/abilities/CharacterOrientation.h"
#include "player/abilities/CharacterSlide.h"
#include "player/abilities/CharacterSnowBall.h"
#include "player/input/ControlButtons.h"
#include "player/input/PlayerInputManager.h"
#include "player/input/TouchZones.h"
#include "player/input/UIButtonMultiTask.h"
#include "player/input/UICanvasControllerInput.h"
#include "player/pets/CharacterPetManager.h"
#include "player/pets/PetController.h"
#include "player/pets/TriggerEggShop.h"
#include "player/weapons/ComboWeapon.h"
#include "player/weapons/EffectSpeed.h"
#include "player/weapons/MeleeWeapon.h"
#include "player/weapons/PlayerWeapon.h"
#include "player/weapons/Projectile.h"
#include "player/weapons/ShootingWeapons.h"

namespace hop {

void AddPlayerTypes(TypeRegistry& types) {
    types.Add<PlayerController, Character, CharacterData, PlayerMultiTask, HitBoxController, TriggerMagnet>();
    types.Add<AnimState, ModelManager, PlayerAnimationEvent, RangeShadow>();
    // RobotHealth derives from Health and serves the robots, yet it is registered here among the
    // player's types.
    types.Add<Health, RobotHealth, HealthBar, HealthUI, InitHealthBar, UITextHealth, BattleManager>();
    // The base class CharacterAbilities is not in the list. CharacterInteract has no Describe of
    // its own and inherits the base's, while CharacterSnowBall is a plain Component outside that
    // family.
    types.Add<CharacterOrientation, CharacterGliding, CharacterSlide, CharacterSnowBall, CharacterInteract>();
    types.Add<PlayerWeapon, ComboWeapon, MeleeWeapon, ProjectileWeapon, BazokaAim, Projectile, EffectSpeed>();
    types.Add<CharacterPetManager, PetController, TriggerEggShop>();
    // Class and header names differ here: UIVirualButonJetpack, UIVirtualButtonBool and UIButtonPC
    // all belong to ControlButtons.
    types.Add<UICanvasControllerInput, PlayerInputManager, UIVariableJoystick, UIVirtualLook, CameraController,
              UIVirualButonJetpack, UIVirtualButtonBool, UIButtonPC, UIButtonMultiTask>();
}

}  // namespace hop
