/*
 * Adds the script commands that act on the player and the sections of the state that describe it.
 * The movement commands read their line by building a Pilot or a Fighter and then run frames until
 * the move is over, whereas `place` and `hurt` act directly on the player.
 */
#include <nlohmann/json.hpp>

#include "game/GameManager.h"
#include "player/Health.h"
#include "player/PlayerController.h"
#include "playtest/Commands.h"
#include "playtest/Fighter.h"
#include "playtest/Pilot.h"

namespace hop {
namespace {

State PlayerState() {
    const auto* player = Scene::FindFirst<PlayerController>(Search::All);
    // Null stands for no player, or one that has no controller yet, so a dump works in any scene.
    if (!player || !player->Controller()) return nullptr;
    const Vector3 at = player->Object().Position();
    const Health* health = player->Get<Health>();
    return {{"position", {Shortest(at.x), Shortest(at.y), Shortest(at.z)}},
            {"state", player->CurrentState().Name()},
            {"hp", Shortest(health ? health->Value() : 0)},
            {"maxHp", Shortest(health ? health->MaxValue() : 0)},
            {"dead", player->IsDead()},
            {"grounded", player->IsGrounded()},
            {"locked", player->IsLockControl},
            {"shield", player->IsShield()},
            {"stunned", player->IsStun()}};
}

/// Three numbers, or `@Name` for where an object stands.
Vector3 ReadPlace(Line& line) {
    if (!line.Peek().starts_with('@')) return line.Point();
    return Playtest::FindObject(line.Word().substr(1), line).Position();
}

void Place(Playtest& test, Line& line) {
    PlayerController& player = Pilot::FindPlayer(line);
    const Vector3 at = ReadPlace(line);
    // The heading is read in a statement of its own because C++ leaves the order of evaluating
    // arguments open, and the pitch comes after it on the line.
    const std::optional<float> heading = line.IsAtEnd() ? std::nullopt : std::optional(line.Number());
    Pilot::Place(test, player, at, heading, line.IsAtEnd() ? 0 : line.Number());
}

void Hurt(Line& line) {
    const float amount = line.Number();
    // A player without Health takes no damage, and the line still passes.
    if (auto* health = Pilot::FindPlayer(line).Get<Health>()) health->TakeDamage(amount, {});
}

}  // namespace

void AddPlayerCommands(Playtest& test) {
    test.Sections.emplace_back(
        "checkpoints", [] { return State(GameManager::Instance() ? GameManager::Instance()->CountCheckPoint() : 0); });
    test.Sections.emplace_back("player", PlayerState);
    test.Commands["place"] = [&](Line& line) { Place(test, line); };
    test.Commands["hurt"] = Hurt;
    // Each line builds a new Pilot, so the time limit and the measured velocity of the target
    // start afresh.
    test.Commands["goto"] = [&](Line& line) { Pilot(test, line).Goto(); };
    test.Commands["leap"] = [&](Line& line) { Pilot(test, line).Leap(); };
    test.Commands["face"] = [&](Line& line) { Pilot(test, line).Face(); };
    test.Commands["fight"] = [&](Line& line) { Fighter(test, line).Fight(); };
    test.Commands["meet"] = [&](Line& line) { Pilot(test, line).Meet(); };
    test.Commands["let-pass"] = [&](Line& line) { Pilot(test, line).LetPass(); };
}

}  // namespace hop
