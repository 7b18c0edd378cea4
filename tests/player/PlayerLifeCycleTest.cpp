/*
 * Takes the player through death, revival, respawn, capture, jetpack flight and contact with
 * tagged objects, and checks what is kept and what is reset. BtnRevive brings the character back
 * near where it died, under a short shield, while Respawn uses the spawn point and also works
 * before the revive offer is up. The offer appears a little under two seconds after a death, so
 * many of the waits are chosen to fall just before or after it.
 */
#include "engine/store/Store.h"
#include "game/Pref.h"
#include "level/movers/MovingPlatform.h"
#include "player/CharacterData.h"
#include "player/PlayerAnimationEvent.h"
#include "player/PlayerRun.h"
#include "player/abilities/CharacterGliding.h"

namespace hop {
namespace {

class PlayerLifeCycle : public PlayerRun {};

TEST_F(PlayerLifeCycle, DiesOnceAndIsRevivedWhereItFellWithFullHitPoints) {
    Play();
    int deaths = 0;
    Player().OnDead.Add(nullptr, [&] { ++deaths; });
    HoldFor(Key::W, 0.5f);
    const Vector3 place = Position();
    Life().TakeDamage(1000, {});
    // A second cause of death right after the first must not count as another death.
    Player().Die();

    // The key is held while dead to show that it moves nothing. The offer is still hidden at 1.6
    // seconds and shown at 1.9.
    HoldFor(Key::W, 1.6f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Position(), place);
    EXPECT_FALSE(Wears("Head"));
    EXPECT_FALSE(Find("Offer").IsActive());
    Wait(0.3f);
    EXPECT_TRUE(Find("Offer").IsActive());

    Game().BtnRevive();
    // The shield from the revive takes this hit, so the hit points stay full. It is still worn 1
    // second after the revive and gone at 2.1, after which the same hit kills.
    Life().TakeDamage(1000, {});
    Wait(1);
    EXPECT_EQ(Life().Value(), Life().MaxValue());
    EXPECT_NEAR(Distance(Position(), place), 0, 0.01f);
    EXPECT_TRUE(Wears("Head") && Wears("Shield"));

    Wait(1.1f);
    EXPECT_FALSE(Wears("Shield"));
    Life().TakeDamage(1000, {});
    EXPECT_EQ(deaths, 2);
}

TEST_F(PlayerLifeCycle, ARevivalNeverLeavesTheCharacterOnAHazardOrOverTheVoid) {
    const auto killAt = [this](Vector3 place) {
        Player().Object().SetPosition(place);
        // Lets the game take in the new place before the death happens there.
        Frames();
        Life().TakeDamage(1000, {});
    };
    struct Death {
        const char* Where;
        std::function<void()> Die;
        // Empty is not the same as Vector3(): empty stands for the ground noted before the death,
        // Vector3() for the origin.
        std::optional<Vector3> Back;  ///< Where it comes back, if not on the last ground that it stood on.
    };
    const Death deaths[] = {
        {"on the bed of the sea",
         [] {
             // No damage is dealt here. The hazard floor itself has to kill, or the wait for the
             // offer fails.
             Player().Object().SetPosition({300, -3.9f, 0});
         },
         {}},
        {"in a pool of lava",
         [&] {
             killAt({0, 0, -20});
         },
         {}},
        {"over the void",
         [&] {
             killAt({-300, 10, 0});
         },
         {}},
        {"over lava",
         [&] {
             killAt({0, 3, -20});
         },
         {}},
        {"in the air over the floor",
         [&] {
             killAt({50, 3, 0});
         },
         Vector3(50, 0, 0)},
        {"after its last ground has gone",
         [&] {
             // The raft's top is at -0.5 + 0.5 = 0. Half a second on it makes it the last ground,
             // and then it vanishes, so the character has to come back at the origin instead.
             Player().Object().SetPosition({-200, 0, 0});
             Wait(0.5f);
             Find("Raft").SetActive(false);
             Wait(0.3f);
             Life().TakeDamage(1000, {});
         },
         Vector3()},
    };
    for (const auto& [where, die, back] : deaths) {
        SCOPED_TRACE(where);
        Restart();
        Play(R"(
- {use: game/hazard-floor, at: [300, -4, 0], size: [100, 100]}
- {use: traps/lava-pool, size: [4, 0, 4], at: [0, 0, -20]}
- {use: blocks/barrier, name: Raft, size: [4, 1, 4], at: [-200, -0.5, 0]})");
        HoldFor(Key::W, 0.5f);
        Wait(0.2f);
        // Taken after the run has come to a halt, so it is a place on firm floor where the
        // character really stood.
        const Vector3 stood = Position();
        die();
        ASSERT_TRUE(WaitUntil([] { return Find("Offer").IsActive(); }));

        Game().BtnRevive();
        // Long past the shield.
        Wait(4);
        // A place that hurts would have killed it again by now, with the shield gone.
        EXPECT_FALSE(Player().IsDead());
        EXPECT_NEAR(Distance(Position(), back.value_or(stood)), 0, 0.2f);
    }
}

TEST_F(PlayerLifeCycle, ComesBackFromACaptureFacingAsTheSpawnPointDoes) {
    Play();
    SpawnPoint().SetPose({20, 0, 0}, Euler(0, 90, 0));
    // Brings about by hand the state in which a capture leaves the player: camera off, dead pose,
    // object switched off. Respawn has to undo all of it.
    Player().PlayerCamera()->SetActive(false);
    Player().Anim()->SetState(PlayerAnimState::dead);
    Player().DeadTrigger();
    Player().Object().SetActive(false);
    Wait(2.5f);
    EXPECT_FALSE(Find("Offer").IsActive());

    Game().Respawn();
    Wait(1);
    HoldFor(Key::W, 1);
    // One second at the running speed of 6 leads from x = 20 to 26. It goes along x because the
    // spawn point is turned by 90 degrees.
    EXPECT_NEAR(Distance(Position(), {26, 0, 0}), 0, 0.3f);
}

TEST_F(PlayerLifeCycle, ARespawnBeforeTheOfferCancelsIt) {
    Play();
    Life().TakeDamage(1000, {});
    Wait(0.5f);
    Game().Respawn();
    // By now 2.5 seconds have passed since the death, well beyond the time at which the offer
    // would have come.
    Wait(2);
    EXPECT_FALSE(Find("Offer").IsActive());
}

TEST_F(PlayerLifeCycle, NothingButARespawnWakesTheDead) {
    Play();
    const std::pair<const char*, Action> disturbances[] = {
        {"the end of its swing", [] { Player().Anim()->Get<PlayerAnimationEvent>()->EndAttack(); }},
        {"a jetpack", [] { Game().JetpackAdsActive(); }},
        {"a level won by a shot still in flight", [] { Player().Get<CharacterData>()->ForceLevel(); }},
    };
    for (const auto& [what, disturb] : disturbances) {
        // Dies in mid-swing, so that the late end of the attack has a state to disturb.
        Player().ChangeState(Player()._onAttackState());
        Life().TakeDamage(1000, {});
        disturb();
        Wait(1);
        EXPECT_EQ(Clip(), "dead") << what;
        Game().Respawn();
        Wait(0.5f);
        EXPECT_NE(Clip(), "dead") << what;
    }
    EXPECT_EQ(Pref::Skin(), 1);
}

TEST_F(PlayerLifeCycle, IceAndPlatformsThatVanishUnderfootAreForgotten) {
    // One object is both ice and moving platform, so a single disappearance tests both. The player
    // does not step off it; it is switched off underfoot.
    Play("- {name: Floe, layer: Ice, tag: MovePlatform, BoxCollider: {size: [4, 0.2, 4]}, MovingPlatform: {}}");
    ASSERT_TRUE(Player().isOnIce && Player().MovingPlatForm);
    Find("Floe").SetActive(false);
    Wait(0.1f);
    EXPECT_FALSE(Player().isOnIce);
    EXPECT_FALSE(Player().MovingPlatForm);
}

TEST_F(PlayerLifeCycle, AnySavedSkinGivesAModel) {
    for (const int id : {-1, 123456}) {
        Restart();
        // Written after the restart and before Play, so that the player is built from this value.
        Store::SetInt("SkinCharacter", id);
        Play();
        EXPECT_TRUE(Player().Anim()) << id;
    }
}

TEST_F(PlayerLifeCycle, TheJetpackIsPutAwayHoweverTheFlightEnds) {
    Play();
    // The first ending lets the flight time run out, the second stops the flight directly.
    const std::function<void()> endings[] = {[&] { Wait(3); },
                                             [] { Find<CharacterGliding>("Player").SetEndGliding(); }};
    for (const auto& end : endings) {
        // The second round also proves that a new flight can start after the first has ended.
        Game().JetpackAdsActive();
        HoldFor(Key::Space, 0.5f);
        const float height = Position().y;
        HoldFor(Key::LeftCtrl, 0.2f);
        // Down at 5 a second for 0.2 seconds makes 1.
        EXPECT_NEAR(height - Position().y, 1, 0.15f);
        EXPECT_TRUE(Wears("Jetpack") && IsShown("Jetpack") && !IsShown("Jump"));

        end();
        EXPECT_EQ(State(), "OnGroundState");
        EXPECT_TRUE(!Wears("Jetpack") && !IsShown("Jetpack") && IsShown("Jump"));
        EXPECT_TRUE(Game().CanStartJetpack());
        ASSERT_TRUE(Lands());
    }
}

TEST_F(PlayerLifeCycle, AFlightSurvivesADeathWithItsTimeRestartedAndItsGearOn) {
    Play();
    Game().JetpackAdsActive();
    Wait(2);
    Life().TakeDamage(1000, {});
    Wait(2);
    Game().Respawn();
    // 2 seconds of flight before the death and 2.5 after make 4.5, longer than a whole flight
    // lasts. It is still flying only because the time starts again.
    Wait(2.5f);
    EXPECT_EQ(State(), "OnJetPackState");
    EXPECT_EQ(Clip(), "fly");
    EXPECT_TRUE(Wears("Jetpack"));

    Player().SetIsShield(true);
    Game().ChangeSkin(Pref::Skin() + 1);
    Frames();
    EXPECT_EQ(Clip(), "fly");
    // The gear has to move over to the new model, which did not have it when it was put on.
    EXPECT_TRUE(Wears("Jetpack") && Wears("Shield")) << "a model put on in mid-flight, under a shield";
}

TEST_F(PlayerLifeCycle, TheHitBoxActsOnTags) {
    Play(R"(
- {tag: Trap, layer: Hazard, at: [0, 1, 2], BoxCollider: {isTrigger: true}}
- {name: Pill, tag: MedicineStun, layer: Pickup, at: [0, 1, 5], BoxCollider: {isTrigger: true}}
- {tag: JetpackTrigger, layer: Trigger, at: [0, 1, 8], BoxCollider: {isTrigger: true}}
- {tag: TrapTele, layer: Hazard, at: [0, 1, 11], BoxCollider: {}})");
    Hold(Key::W);
    ASSERT_TRUE(WaitUntil([] { return Player().IsStun(); }));
    // The trap at z = 2 comes before the pill at z = 5, so by now it has been passed and has cost
    // 25 once.
    EXPECT_EQ(Life().Value(), Life().MaxValue() - 25);
    EXPECT_FALSE(Find("Pill").IsActive());
    EXPECT_TRUE(WaitUntil([] { return Player().IndexJetpack == 1; }));
    EXPECT_TRUE(WaitUntil([] { return Player().IsDead(); }));
}

}  // namespace
}  // namespace hop
