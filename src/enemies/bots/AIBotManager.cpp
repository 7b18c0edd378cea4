/*
 * Makes the bots, starts each near the player and answers their reports with the next point to run
 * to. The routes are collected once at the start, and a bot's id is its index in the bot list,
 * which is how the callbacks find it. A bot empties its callback lists when it is switched off, so
 * the order is to switch it off, subscribe, and then respawn it, which switches it on.
 */
#include "enemies/bots/AIBotManager.h"

#include "enemies/bots/AIBotMovement.h"
#include "enemies/bots/AiPoint.h"
#include "game/CheckPoint.h"
#include "game/GameManager.h"

namespace hop {
namespace {

int PlayersCheckPoint() {
    return GameManager::Instance() ? GameManager::Instance()->_currentCheckPointIndex() : 0;
}

// The end flag makes the next Reload count the bot as not running and bring it back.
void Park(AIBotMovement& bot) {
    bot.IsEnd = true;
    bot.Object().SetActive(false);
}

}  // namespace

void AIBotManager::Describe(Schema<AIBotManager>& schema) {
    schema.Field("_aiTemplates", &AIBotManager::_aiTemplates);
    schema.Field("_maxAi", &AIBotManager::_maxAi);
    schema.Field("_timeAddBot", &AIBotManager::_timeAddBot).Within(0);
    schema.Operation("AddListBotAi", &AIBotManager::AddListBotAi);
}

void AIBotManager::OnStart() {
    if (!GameManager::Instance()) return;
    for (const CheckPoint* checkPoint : GameManager::Instance()->ListCheckPoints()) {
        auto* route = checkPoint->Object().GetInChildren<AIPointManager>(Search::All);
        if (route) _listPoints.emplace_back(route);
    }
    if (_maxAi != 0) AddListBotAi();
}

void AIBotManager::AddListBotAi() {
    _aiIndex = 0;
    Start(AddBots());
}

// Adding again while it is still adding shares the count, so that the two together stop at `_maxAi`.
Routine AIBotManager::AddBots() {
    // The wait comes before each bot, the first included: with 5 bots and 2 seconds they appear at
    // 2, 4, 6, 8 and 10 seconds.
    do {
        co_await Seconds{_timeAddBot};
        ++_aiIndex;
        AddBot();
    } while (_aiIndex < _maxAi);
}

void AIBotManager::AddBot() {
    // No bot exists without a route, which StartAt depends on: its clamp and its index need a list
    // that is not empty.
    if (!_aiTemplates || _listPoints.empty()) return;
    AIBotMovement& bot = _aiTemplates.Instantiate(&Object());
    // Has to come before Place, since switching off would empty the callbacks that Place adds.
    bot.Object().SetActive(false);
    bot.Id = static_cast<int>(_listAiBots.size());
    bot.Object().SetName(Format("AI_{}", bot.Id));
    _listAiBots.emplace_back(&bot);
    Place(bot);
}

void AIBotManager::Reload() {
    const int player = PlayersCheckPoint();
    _listAiRespawn.clear();
    for (AIBotMovement* bot : _listAiBots) {
        if (!bot) continue;
        // One that is off still waits from the last time, and would otherwise be forgotten.
        const bool isRunning = !bot->IsEnd && bot->Object().IsActiveSelf();
        // With the player at 5, running bots at 4 to 7 stay where they are.
        if (isRunning && bot->CheckPoint >= player - 1 && bot->CheckPoint <= player + 2) continue;
        _listAiRespawn.emplace_back(bot);
        bot->Object().SetActive(false);
    }
    // The earlier round was walking the list that has just been rebuilt, so it must not resume.
    // Bots it had not reached are still off and were collected again above.
    _reload.Stop();
    if (!_listAiRespawn.empty()) _reload = Start(ReloadBot());
}

Routine AIBotManager::ReloadBot() {
    for (const Ref<AIBotMovement> bot : _listAiRespawn) {
        co_await Seconds{_timeAddBot};
        if (bot) Place(*bot);
    }
}

void AIBotManager::Place(AIBotMovement& bot) {
    AssignNearPlayer(bot);
    if (StartAt(bot, bot.CheckPoint)) return;

    Log::Error("Point MOve null??");
    // With no first point here, the bot heads for the next checkpoint's point instead, or is
    // parked when there is none.
    if (AiPoint* next = RouteAfter(bot.CheckPoint)) return bot.SetPosMove(next, 0);
    Park(bot);
    Log::Error("{} spawn NULL", bot.Object().Name());
}

void AIBotManager::AssignNearPlayer(AIBotMovement& bot) {
    const int last = static_cast<int>(_listPoints.size()) - 1;
    // The upper end of the range is excluded, so this picks the player's checkpoint or the one
    // after. With the last route at 7 and the player there, both draws give 7.
    bot.CheckPoint = std::max(std::min(PlayersCheckPoint() + Random::Game().Range(0, 2), last), 0);
    bot.OnCompleted.Add(this, [this](int id, int checkPoint) { OnCompleted(id, checkPoint); });
    bot.OnRespawn.Add(this, [this](int id, int checkPoint) { OnRespawn(id, checkPoint); });
}

bool AIBotManager::StartAt(AIBotMovement& bot, int checkPoint) {
    const AIPointManager& route = *_listPoints[std::clamp(checkPoint, 0, static_cast<int>(_listPoints.size()) - 1)];
    // Respawning comes first: it warps the agent to the start, from which the destination is then
    // set.
    bot.Respawn(route.PointSpawn());
    AiPoint* first = route.PointMove();
    if (!first) return false;
    if (first->IsEnd()) {
        Park(bot);
    } else {
        bot.SetPosMove(first, _timeDelay());
    }
    return true;
}

void AIBotManager::OnCompleted(int id, int checkPoint) {
    AIBotMovement& bot = *_listAiBots[id];
    if (std::abs(checkPoint - PlayersCheckPoint()) > 1) {
        // Switching off empties the callbacks and AssignNearPlayer adds them again, so swapping
        // the two would leave the bot unable to report.
        bot.Object().SetActive(false);
        AssignNearPlayer(bot);
        OnRespawn(id, bot.CheckPoint);
        return;
    }
    AiPoint* next = bot.CurrentAIPoint ? bot.CurrentAIPoint->GetNextPoint() : nullptr;
    if (!next) next = RouteAfter(checkPoint);
    if (!next) return Log::Error("{} End Game", bot.Object().Name());
    bot.SetPosMove(next, 0);
}

void AIBotManager::OnRespawn(int id, int checkPoint) {
    StartAt(*_listAiBots[id], checkPoint);
}

AiPoint* AIBotManager::RouteAfter(int checkPoint) const {
    const int next = std::max(checkPoint + 1, 0);
    return next < std::ssize(_listPoints) ? _listPoints[next]->CheckPoint() : nullptr;
}

}  // namespace hop
