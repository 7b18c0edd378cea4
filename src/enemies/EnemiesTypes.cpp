/*
 * Registers the enemies' component classes with a registry that the caller owns. A scene names a
 * component by its class, as the physics benchmark does with its runner, so a new enemy component
 * needs its header included here and its name in one of the lists.
 */
#include "enemies/EnemiesTypes.h"

#include "enemies/bots/AIBotManager.h"
#include "enemies/bots/AIBotMovement.h"
#include "enemies/bots/AiPoint.h"
#include "enemies/bots/BotNames.h"
#include "enemies/bots/PathDisplayer.h"
#include "enemies/brain/AIActions.h"
#include "enemies/brain/AIDecisions.h"
#include "enemies/robots/BattlePlayer.h"
#include "enemies/robots/BotController.h"
#include "enemies/robots/Chasing.h"
#include "enemies/robots/RobotParts.h"
#include "enemies/trees/AIController.h"
#include "enemies/trees/AIWeapon.h"
#include "enemies/trees/ChasingEnemies.h"
#include "enemies/trees/EnemyTasks.h"
#include "enemies/waves/BattleZoom.h"
#include "enemies/waves/TargetSpawner.h"
#include "enemies/waves/TestSpawn.h"

namespace hop {

void AddEnemiesTypes(TypeRegistry& types) {
    // AiHitBox shares a header with AIBotMovement but is a component in its own right, found on an
    // object below the bot, so it needs an entry of its own.
    types.Add<AIBotManager, AIBotMovement, AiHitBox, AiPoint, AIPointManager, UINameBot, AgentLinkMover,
              PathDisplayer>();
    // Add takes any number of classes as template arguments, so each has to be a complete type at
    // this point.
    types.Add<AIBrain, AIAnimation, AIOrientation, AIActionBackToPatrol, AIActionDoNothing, AIActionEnterAnim,
              AIActionEnterEvent, AIActionPathFinding, AIDecisionCheckTarget, AIDecisionDetectTarget,
              AIDecisionDistance, AIDecisionDistancePatrol, AIDecisionExitTime>();
    types.Add<AIController, ChasingEnemies, AISkillManager, AIHandleWeapon, AIWeapon, AIMeleeWeapon, AIActionAttack,
              AIActionUseSkill, AISeek, KnockbackTask>();
    types.Add<BotController, BotMeleeAttack, Chasing, BotAttack, ExplosionSkill, BotEventAttack, BotDamageCount,
              BattlePlayer, PimAnimationSynchronizer>();
    types.Add<BattleZoom, BaseBattleZoom, TargetSpawner, TestSpawn>();
}

}  // namespace hop
