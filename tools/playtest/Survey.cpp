// `survey`: how the camera shows the character off the ways that scripts take, where a newcomer wanders.

#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/canvas/Interface.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "game/CheckPoint.h"
#include "game/LevelExits.h"
#include "level/CurrentPlayer.h"
#include "playtest/Bench.h"
#include "playtest/Commands.h"
#include "playtest/Pilot.h"

namespace hop {
namespace {

/// How long the camera is given to settle once the character stands on a spot, in seconds.
constexpr float kSettling = 1;
constexpr int kTriesPerSpot = 50;
/// The character's body, and the steepest ground that it stands on.
constexpr float kBodyRadius = 0.35f;
constexpr float kBodyHeight = 1.5f;
constexpr float kSteepest = 50;
/// The look pitches of the orbit, in degrees: from below the character up to above it.
constexpr float kLowestLook = -35;
constexpr float kHighestLook = 50;
/// The misses that the report lists by place.
constexpr size_t kMissesListed = 30;

LayerMask MaskOf(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        if (const auto layer = Layers::Find(name)) mask.Bits |= LayerMask::Of(*layer).Bits;
    }
    return mask;
}

/// Stands the character on random spots of every stretch of the level in turn, each with a random heading and look
/// pitch, and benches the camera once it has settled there.
class Survey : public Referable {
public:
    Survey(Playtest& test, Line& line)
        : _test(test),
          _line(line),
          _random(Engine::Options().Seed * 104729 + 11),
          _standable(MaskOf({"Ground", "Ice", "Breakable"})),
          _solid(MaskOf({"Ground", "Ice", "Slide", "Breakable", "Hazard", "Enemy"})) {}

    /// Also draws a picture of each spot that it lists, into this folder.
    void TakeShots(std::filesystem::path folder) { _shots = std::move(folder); }

    void Run(int spotsPerStretch) {
        GameManager* game = GameManager::Instance();
        if (!game || game->CountCheckPoint() == 0) _line.Fail("'survey' needs a level with checkpoints");
        PlayerController& player = Pilot::FindPlayer(_line);
        player.OnDead.Add(this, [this] { _hasDied = true; });
        Bench bench(_test, 0);
        int spots = 0;
        for (int stretch = 0; stretch < game->CountCheckPoint(); ++stretch) {
            ComeTo(*game, stretch);
            const std::vector<Ref<Collider>> grounds = Grounds(*game->ListCheckPoints()[stretch]);
            for (int spot = 0; spot < spotsPerStretch; ++spot) spots += Visit(*game, stretch, grounds, bench);
        }
        player.OnDead.Remove(this);
        State report = bench.Report();
        report["scene"] = Scene::Name();
        report["spots"] = spots;
        report["deaths"] = _deaths;
        report["misses"] = _misses;
        _test.LastBench = std::make_unique<State>(report);
        std::cout << Print(report) << std::endl;
    }

private:
    /// Comes to the stretch as by a skip, so that it and its neighbours show.
    void ComeTo(GameManager& game, int stretch) {
        game._currentCheckPointIndex(stretch);
        game.Respawn();
        _test.Wait(kSettling);
        GetBackToSteering();
    }

    /// Closes what has opened over the board, as a player who wants to go on would.
    void GetBackToSteering() {
        constexpr float kGlance = 0.1f;
        constexpr int kMostGlances = 300;
        for (int glance = 0; glance < kMostGlances && !Thumbs::CanSteer(); ++glance) {
            if (Interface::TappableButtonFor(Key::Escape)) {
                Input::SendKey(Key::Escape, true);
                _test.Frame();
                Input::SendKey(Key::Escape, false);
            }
            Thumbs::TapPopupCloses();
            // Caught or dead, it goes back to the checkpoint.
            for (const char* button : {"GuiManager.ButtonReplayFromDeadPopup", "GuiManager.ButtonNoThank",
                                       "GuiManager.ButtonNoThankRevive"}) {
                const auto buttons = Interface::TappableButtons(button);
                if (!buttons.empty()) Input::SendTap(buttons.front().Position);
            }
            // The context button ends the tutorial that slows time.
            const auto context = Interface::TappableButtons("UIButtonMultiTask.OnClick");
            if (!context.empty() && Time::Scale() < 1) Input::SendTap(context.front().Position);
            _test.Wait(kGlance);
        }
    }

    /// The solid colliders of the stretch on which a character may stand, by the area of their tops.
    std::vector<Ref<Collider>> Grounds(const CheckPoint& checkPoint) {
        const SceneObject* section = checkPoint.Object().Parent();
        std::vector<Ref<Collider>> grounds;
        for (Collider* collider : (section ? *section : checkPoint.Object()).GetAllInChildren<Collider>()) {
            if (!collider->IsTrigger() && collider->IsEnabled() && _standable.Contains(collider->Object().Layer()))
                grounds.emplace_back(collider);
        }
        _areas.clear();
        float total = 0;
        for (const Collider* ground : grounds) {
            const Vector3 size = ground->Bounds().Extents * 2.f;
            total += std::max(size.x * size.z, 0.01f);
            _areas.push_back(total);
        }
        return grounds;
    }

    /// One spot, or none when none was found or the character died there. 1 when one was benched.
    int Visit(GameManager& game, int stretch, const std::vector<Ref<Collider>>& grounds, Bench& bench) {
        PlayerController& player = Pilot::FindPlayer(_line);
        for (int tries = 0; tries < kTriesPerSpot; ++tries) {
            const auto spot = FindSpot(grounds);
            if (!spot) continue;
            const float heading = std::round(_random.Range(0.f, 360.f));
            const float pitch = std::round(_random.Range(kLowestLook, kHighestLook));
            _hasDied = false;
            StandOn(player, *spot, heading, pitch);
            if (GameManager::Instance() != &game)
                _line.Fail(Format("the level ended on stretch {} at {:.1f} {:.1f} {:.1f}", stretch, spot->x, spot->y,
                                  spot->z));
            if (_hasDied || player.IsDead() || !player.Object().IsActive()) {
                ++_deaths;
                Log::Info("survey: died on stretch {} at {:.1f} {:.1f} {:.1f}", stretch, spot->x, spot->y, spot->z);
                ComeTo(game, stretch);
                continue;
            }
            // As a script would put it there again.
            const std::string place = Format("checkpoint {}, place {:.2f} {:.2f} {:.2f} {:.0f} {:.0f}", stretch,
                                             spot->x, spot->y, spot->z, heading, pitch);
            const auto reading = bench.MeasureFrame(place);
            if (!reading) continue;
            if ((reading->Seen < 0.5f || reading->Gap < 2) && _misses.size() < kMissesListed) {
                _misses.push_back(Format("{}: seen {:.2f}, gap {:.2f}", place, reading->Seen, reading->Gap));
                if (!_shots.empty()) Picture(Format("{}-{}.png", stretch, _misses.size()));
            }
            return 1;
        }
        return 0;
    }

    /// A place on the top of one of the grounds, with room for the body, and out of the level's ways out.
    std::optional<Vector3> FindSpot(const std::vector<Ref<Collider>>& grounds) {
        if (grounds.empty()) return std::nullopt;
        const float pick = _random.Range(0.f, _areas.back());
        const auto index = static_cast<size_t>(std::ranges::lower_bound(_areas, pick) - _areas.begin());
        const Collider* ground = grounds[std::min(index, grounds.size() - 1)].Get();
        // Some break, or vanish, while the survey goes on.
        if (!ground || !ground->IsLive()) return std::nullopt;
        const Bounds bounds = ground->Bounds();
        const Vector3 low = bounds.Min();
        const Vector3 high = bounds.Max();
        const Vector3 above{_random.Range(low.x, high.x), high.y + 0.1f, _random.Range(low.z, high.z)};
        const auto hit = Physics::Raycast(above, -kUp, high.y - low.y + 0.2f, _solid, Triggers::Ignore);
        if (!hit || !_standable.Contains(hit->Collider->Object().Layer())) return std::nullopt;
        if (hit->Normal.y < std::cos(kSteepest * kDegreesToRadians)) return std::nullopt;

        const Vector3 feet = hit->Point + kUp * 0.05f;
        const Vector3 hips = feet + kUp * (kBodyRadius + 0.02f);
        const Vector3 head = feet + kUp * (kBodyHeight - kBodyRadius);
        if (Physics::CheckSphere(hips, kBodyRadius, _solid, Triggers::Ignore) ||
            Physics::CheckSphere(head, kBodyRadius, _solid, Triggers::Ignore))
            return std::nullopt;
        if (IsAtExit(feet)) return std::nullopt;
        return feet;
    }

    /// A level's way out would end the survey: a doorway, a rocket, a cable car or the end of the game.
    bool IsAtExit(Vector3 feet) {
        std::array<Collider*, 16> room{};
        const Vector3 middle = feet + kUp * (kBodyHeight / 2);
        const Vector3 half{kBodyRadius + 0.3f, kBodyHeight / 2, kBodyRadius + 0.3f};
        for (const Collider* near :
             Physics::OverlapBox(middle, half, Quaternion(), room, LayerMask::All(), Triggers::Include)) {
            for (const SceneObject* object = &near->Object(); object;
                 object = object == &near->Object() ? object->Parent() : nullptr) {
                if (object->Get<TriggerLoadScene>() || object->Get<Rocket>() || object->Get<PlayerCutSceneAnim>() ||
                    object->Get<EndGame>())
                    return true;
            }
        }
        return false;
    }

    void Picture(const std::string& name) const {
        std::error_code ignored;
        std::filesystem::create_directories(_shots, ignored);
        Screen::Draw();
        if (!Screen::Save(_shots / name)) _line.Fail(Format("cannot write {}", (_shots / name).string()));
    }

    void StandOn(PlayerController& player, Vector3 feet, float heading, float pitch) {
        Pilot::Place(_test, player, feet, heading, pitch);
        _test.Wait(kSettling);
        // A shop or an offer may have opened where it stands.
        if (Thumbs::CanSteer()) return;
        GetBackToSteering();
        _test.Wait(kSettling);
    }

    Playtest& _test;
    Line& _line;
    Random _random;
    LayerMask _standable;
    LayerMask _solid;
    std::vector<float> _areas;  ///< Running totals of the grounds' areas, to pick one by its share.
    std::vector<std::string> _misses;
    int _deaths = 0;
    bool _hasDied = false;  ///< Since it was set down on the spot.
    std::filesystem::path _shots;
};

}  // namespace

void AddSurveyCommand(Playtest& test) {
    test.Commands["survey"] = [&](Line& line) {
        Survey survey(test, line);
        const int spots = ToInt(line.Number());
        if (spots < 1) line.Fail("'survey' needs a count of 1 or more");
        if (line.Take("shots")) survey.TakeShots(line.Rest());
        survey.Run(spots);
    };
}

}  // namespace hop
