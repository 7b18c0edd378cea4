#pragma once

#include "engine/Core.h"

namespace hop {

class AIBotMovement;
class AiPoint;
class AIPointManager;

/// Keeps a handful of rivals running the course near the player: it makes them, hands them their route point by
/// point, and fetches back those that have got too far away.
class AIBotManager : public SceneSingleton<AIBotManager> {
public:
    static void Describe(Schema<AIBotManager>& schema);

    /// The player has reached a new checkpoint: bots that are far from it, or finished, come back one by one.
    void Reload();
    /// Adds as many bots again as it started with.
    void AddListBotAi();

private:
    void OnStart() override;

    Routine AddBots();
    void AddBot();
    Routine ReloadBot();
    void Place(AIBotMovement& bot);
    void AssignNearPlayer(AIBotMovement& bot);
    /// Puts the bot at the checkpoint and sends it off. False when the route there has no first point.
    bool StartAt(AIBotMovement& bot, int checkPoint);
    void OnCompleted(int id, int checkPoint);
    void OnRespawn(int id, int checkPoint);
    /// How long a bot that has just been placed waits before it sets off.
    static float _timeDelay() { return Random::Game().Range(0.5f, 1.f); }
    /// Null past the last checkpoint.
    AiPoint* RouteAfter(int checkPoint) const;

    Template<AIBotMovement> _aiTemplates;
    int _maxAi = 5;
    float _timeAddBot = 2;  ///< Before each bot that is added or brought back.
    int _aiIndex = 0;       ///< Bots added since the adding last began.

    std::vector<Ref<AIPointManager>> _listPoints;  ///< By checkpoint.
    std::vector<Ref<AIBotMovement>> _listAiBots;   ///< By id.
    std::vector<Ref<AIBotMovement>> _listAiRespawn;
    RoutineHandle _reload;
};

}  // namespace hop
