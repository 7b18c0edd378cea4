/*
 * Adds a playtest command that watches the bots for as long as its line says, and a report section
 * with the outcome. During the wait the watch looks at the bots in every check, takes in new ones
 * from time to time, fails the line for a bot that stays in one place too long, and counts jumps
 * and climbs through callbacks on their link movers.
 */
#include "enemies/bots/AIBotMovement.h"
#include "enemies/bots/AiPoint.h"
#include "playtest/Commands.h"
#include "playtest/Condition.h"

namespace hop {
namespace {

/// Longer than any rest.
constexpr float kStuckAfter = 10;
constexpr float kProgress = 1;

/// Looks at the bots every frame, and counts what they do.
class BotWatch {
public:
    explicit BotWatch(const Line& line) : _line(line) {}

    void Look() {
        if (Time::FrameCount() % kFramesBetweenCensuses == 0) TakeCensus();
        for (Sighting& sighting : _sightings) {
            const AIBotMovement* bot = sighting.Bot;
            if (!bot) continue;
            const Vector3 position = bot->Object().Position();
            // The position is kept until the bot is more than 1 away from it, so slow steps add
            // up, while pacing within that distance for 10 seconds counts as stuck. A bot that is
            // not live restarts its time.
            if (!bot->IsLive() || Distance(position, sighting.Position) > kProgress)
                sighting = {sighting.Bot, position, Time::Now()};
            if (Time::Now() - sighting.Since < kStuckAfter) continue;
            _line.Fail(Format("{} is stuck at {:.1f} {:.1f} {:.1f} on its way to {}", bot->Object().Name(), position.x,
                              position.y, position.z,
                              bot->CurrentAIPoint ? bot->CurrentAIPoint->Object().Path() : "nowhere"));
        }
    }

    State Tally() const { return {{"bots", _sightings.size()}, {"jumps", _jumps}, {"climbs", _climbs}}; }

private:
    static constexpr int kFramesBetweenCensuses = 60;

    struct Sighting {
        Ref<AIBotMovement> Bot;
        Vector3 Position;
        float Since = 0;
    };

    /// Owns this watch's callbacks, so that they end with it.
    struct Listener : Referable {};

    void TakeCensus() {
        for (AIBotMovement* bot : Scene::FindAll<AIBotMovement>(Search::All)) {
            // A bot met before must not get a second callback, or its jumps would count twice.
            if (std::ranges::any_of(_sightings, [&](const Sighting& known) { return known.Bot == bot; })) continue;
            _sightings.push_back({bot, bot->Object().Position(), Time::Now()});
            bot->Get<AgentLinkMover>()->OnLinkEnd.Add(&_listener, [this](OffMeshLinkMoveMethod method) {
                _jumps += method == OffMeshLinkMoveMethod::Parabola ? 1 : 0;
                _climbs += method == OffMeshLinkMoveMethod::Ladder ? 1 : 0;
            });
        }
    }

    const Line& _line;
    Listener _listener;
    std::vector<Sighting> _sightings;
    int _jumps = 0;
    int _climbs = 0;
};

}  // namespace

void AddBotCommands(Playtest& test) {
    // Shared by the command and the section, which shows an empty state until a watch has
    // finished.
    const auto tally = std::make_shared<State>();
    test.Sections.emplace_back("watched", [tally] { return *tally; });
    test.Commands["watch-bots"] = [&test, tally](Line& line) {
        BotWatch watch(line);
        test.WaitUntil(
            [&] {
                watch.Look();
                // Never fulfilled, so that the wait runs its full time.
                return false;
            },
            line.Number());
        *tally = watch.Tally();
    };
}

}  // namespace hop
