/*
 * Drives the player by keys and direct calls through gliding, sliding, snowballs, levers and
 * attacks, and checks which state the character ends up in. A typical test starts a scene with
 * `Play`, grants an ability by setting its flag, brings about the situation and waits for a state
 * by name. Much of it concerns actions that are cut short by death, respawn or another action,
 * which must leave no lock, dust or stale event behind. `OnGroundState` is also the state of a
 * character that falls or lies dead, so it says nothing about touching the ground.
 */
#include "level/breakables/Snowball.h"
#include "level/switches/Switch.h"
#include "player/AnimState.h"
#include "player/PlayerAnimationEvent.h"
#include "player/PlayerRun.h"
#include "player/abilities/CharacterGliding.h"
#include "player/abilities/CharacterSnowBall.h"

namespace hop {
namespace {

class PlayerAbilities : public PlayerRun {
protected:
    // Throws the player up with the glider allowed, and returns once the rise is over, so that
    // callers begin at the top of the arc, about 10 units up.
    void StartGliding() {
        Find<CharacterGliding>("Player").IsCanGliding = true;
        Player().AddForce(10);
        ASSERT_TRUE(Reaches("OnGliderState", 0.1f));
        WaitUntil([] { return Player().VerticalVelocity() < 0; });
    }

    static bool IsLocked() { return Player().Anim()->Get<Animator>()->GetBool("IsLock"); }

    static constexpr std::string_view kLever = R"(
- {name: Lever, layer: Interact, at: [0, 1, 3], BoxCollider: {isTrigger: true, size: [2, 2, 2]}, Switch: {_id: lever}})";
};

TEST_F(PlayerAbilities, TheGliderOpensByItselfSinksSteadilyAndObeysItsButton) {
    Play();
    StartGliding();
    EXPECT_TRUE(Wears("Glider") && IsShown("Context/Button"));
    const Vector3 top = Position();
    EXPECT_NEAR(top.y, 10, 0.3f);
    HoldFor(Key::W, 1);
    EXPECT_NEAR(Distance(Position() - top, {0, -2.2f, 7.5f}), 0, 0.3f);

    // The first press closes the glider and the second is ignored. Although `IsCanGliding` is
    // still set, it takes a later press to open it again.
    Press(Key::E);
    Press(Key::E);
    Wait(0.3f);
    EXPECT_EQ(State(), "OnGroundState") << "the second press came too soon, and it does not reopen by itself";
    EXPECT_FALSE(Wears("Glider"));
    Press(Key::E);
    EXPECT_EQ(State(), "OnGliderState");

    ASSERT_TRUE(Lands());
    Frames(2);
    EXPECT_FALSE(Wears("Glider"));
    // On the ground the same key attacks again, so the glider has given the button back.
    Press(Key::E);
    EXPECT_EQ(State(), "OnAttackState");
}

TEST_F(PlayerAbilities, TheGliderStillOpensAfterADeathInFlight) {
    Play();
    StartGliding();
    // The flag is not set again after the revival: the permission has to survive the death.
    Life().TakeDamage(1000, {});
    Wait(2);
    Game().BtnRevive();
    EXPECT_TRUE(Reaches("OnGliderState", 0.1f));
    EXPECT_TRUE(Wears("Glider"));
}

TEST_F(PlayerAbilities, TheGliderOpensAgainAtTheEndOfASlideItLandedOn) {
    _frameTime = 1.f / 10;  // Several physics steps to a frame.
    Play("- {layer: Slide, at: [30, 8, 0], rotate: [10, 0, 0], BoxCollider: {size: [20, 1, 20]}}");
    StartGliding();
    // Puts the open glider just above the slide, away from the starting place, so that landing
    // there interrupts the flight.
    Player().Object().SetPosition({30, 10, 0});
    ASSERT_TRUE(Reaches("OnSlideState"));
    EXPECT_TRUE(Reaches("OnGliderState"));
}

TEST_F(PlayerAbilities, SlidesDownASlopeSteeringAndCoastsToAStop) {
    Play("- {layer: Slide, at: [0, 4.5, 30], rotate: [20, 0, 0], BoxCollider: {size: [20, 1, 32]}}");
    Player().Object().SetPosition({0, 10.5f, 17});
    ASSERT_TRUE(Reaches("OnSlideState"));
    const Vector3 start = Position();
    HoldFor(Key::D, 1);
    EXPECT_EQ(Clip(), "slide");
    // Steering carries the character about 6 units sideways in a second while the slope takes it
    // 11.6 forwards.
    EXPECT_NEAR(Position().x, 6, 0.3f);
    EXPECT_NEAR(Position().z - start.z, 11.6f, 0.5f);

    ASSERT_TRUE(Reaches("OnGroundState"));
    Wait(1);
    // The slab is 32 long and tilted by 20 degrees, so its lower end is near z = 30 + 16 * cos 20
    // = 45. The character has coasted beyond it.
    EXPECT_GT(Position().z, 45);
    EXPECT_EQ(State(), "OnGroundState");
    EXPECT_EQ(Clip(), "idle");
    EXPECT_FALSE(Find("SlideDust").IsActive());
}

TEST_F(PlayerAbilities, RollsUpASnowballAndLaunchesItOnStopping) {
    Play("- {name: Wall, layer: Breakable, at: [0, 1, 35], BoxCollider: {size: [4, 2, 1]}, Health: {_hp: 100}}");
    Find<CharacterSnowBall>("Player").IsCanSnowBall = true;
    HoldFor(Key::W, 4);
    // The pointer stays valid after the hit because a used ball is switched off, not destroyed.
    const Snowball* ball = Scene::FindFirst<Snowball>();
    ASSERT_TRUE(ball);
    EXPECT_NEAR(ball->Object().Scale().x, ball->MaxScale(), 1e-4f);
    // Letting go of W launched the ball, and it goes inactive on reaching the wall. The damage
    // grows with its size, 30 for each unit of scale.
    ASSERT_TRUE(WaitUntil([&] { return !ball->Object().IsActive(); }));
    EXPECT_NEAR(Find<Health>("Wall").Value(), 100 - 30 * ball->MaxScale(), 0.01f);

    Hold(Key::S);
    Wait(1);
    // The same object is used again, but it starts small and lies on the side the character now
    // faces.
    EXPECT_EQ(Scene::FindFirst<Snowball>(), ball);
    EXPECT_LT(ball->Object().Scale().x, 1);
    EXPECT_LT(ball->Object().Position().z, Position().z);
}

TEST_F(PlayerAbilities, WorksALeverOnceByWalkingUpToIt) {
    Play(kLever);
    Hold(Key::W);
    ASSERT_TRUE(Reaches("OnInteractState"));
    const Vector3 place = Position();
    // The lever turns between 0.4 s and 0.6 s into the clip, not at its start. W is still held,
    // yet the character must not move meanwhile.
    Wait(0.4f);
    EXPECT_FALSE(Find<Switch>("Lever").IsOn());
    Wait(0.2f);
    EXPECT_TRUE(Find<Switch>("Lever").IsOn());
    EXPECT_EQ(Position(), place);
    EXPECT_TRUE(Reaches("OnGroundState", 0.5f)) << "the clip's event ends it, long before the safety exit";

    // Walking on for a second and then back past the lever must not work it again.
    Wait(1);
    Hold(Key::W, false);
    HoldFor(Key::S, 1.5f);
    EXPECT_EQ(Logged("Alooo"), 1);
}

TEST_F(PlayerAbilities, ALeverLeftBeforeTheHandIsOnItStaysOff) {
    Play(kLever);
    Hold(Key::W);
    ASSERT_TRUE(Reaches("OnInteractState"));
    Hold(Key::W, false);
    // Takes the lever away after the clip has begun but before the moment at which it would turn.
    Find("Lever").SetPosition({0, 1, 30});
    Wait(1.5f);
    EXPECT_FALSE(Find<Switch>("Lever").IsOn());
    EXPECT_EQ(State(), "OnGroundState");
}

TEST_F(PlayerAbilities, ALeverReachedInMidSwingIsWorkedAndTheCharacterIsFreeAfterwards) {
    Play(kLever);
    Hold(Key::W);
    Press(Key::E);
    ASSERT_TRUE(Reaches("OnInteractState"));
    // Proves that the lever cut the swing short. Had the swing ended first, the log would show a
    // change to another state.
    ASSERT_EQ(Logged("OnAttackState_ Change state__OnInteractState"), 1);
    EXPECT_TRUE(Reaches("OnGroundState"));
    EXPECT_TRUE(Find<Switch>("Lever").IsOn());
}

TEST_F(PlayerAbilities, ACaptureAtALeverDoesNotCostTheAttackButton) {
    Play(kLever);
    HoldFor(Key::W, 0.4f);
    ASSERT_EQ(State(), "OnInteractState");
    // Cuts the interaction off by a death and by switching the object off, so its clip cannot
    // finish in the usual way.
    Player().DeadTrigger();
    Player().Object().SetActive(false);
    Wait(1);
    Game().Respawn();
    Wait(1);
    EXPECT_TRUE(IsShown("Context/Button"));
}

TEST_F(PlayerAbilities, AnActionWhoseClipNeverEndsIsLeftAfterThreeSeconds) {
    Play();
    Player().ChangeState(Player()._onAttackState());
    // With the animation frozen, the clip's end event cannot arrive and the time limit alone can
    // end the state: still attacking at 2.8 s, free by 3.1 s.
    Player().Anim()->SetSpeed(0);
    HoldFor(Key::W, 2.8f);
    EXPECT_EQ(State(), "OnAttackState");
    // The character keeps walking during the swing, so W has to carry it this far.
    EXPECT_GT(Position().z, 16);
    EXPECT_TRUE(Reaches("OnGroundState", 0.3f));
    EXPECT_EQ(Logged("OnAttackState_ Change state__OnGroundState"), 1);
    EXPECT_FALSE(IsLocked()) << "or the character could not be seen to jump or fall again";

    Player().ChangeState(Player()._onInteractState());
    Player().Anim()->SetSpeed(0);
    EXPECT_TRUE(Reaches("OnGroundState", 3.1f));
    EXPECT_FALSE(IsLocked());
}

TEST_F(PlayerAbilities, TheEndOfASwingThatWasCutShortLeavesWhatFollowedAlone) {
    Play();
    Player().ChangeState(Player()._onAttackState());
    Game().JetpackAdsActive();
    ASSERT_EQ(State(), "OnJetPackState");
    // Stands for the event of the interrupted clip arriving late. It may end an attack, but not
    // the jetpack that replaced it.
    Player().Anim()->Get<PlayerAnimationEvent>()->EndAttack();
    EXPECT_EQ(State(), "OnJetPackState");
}

TEST_F(PlayerAbilities, ARespawnLeavesNeitherThePoseNorTheDustOfWhatItCut) {
    Play("- {layer: Slide, at: [0, 4.5, 30], rotate: [20, 0, 0], BoxCollider: {size: [20, 1, 32]}}");
    Player().ChangeState(Player()._onInteractState());
    ASSERT_TRUE(IsLocked());
    Game().Respawn();
    EXPECT_FALSE(IsLocked());

    Player().Object().SetPosition({0, 10.5f, 17});
    ASSERT_TRUE(Reaches("OnSlideState"));
    ASSERT_TRUE(Find("SlideDust").IsActive());
    Game().Respawn();
    Wait(1);
    EXPECT_FALSE(Find("SlideDust").IsActive());
}

TEST_F(PlayerAbilities, TheDeadNeitherGlideNorRollSnowNorWorkLevers) {
    struct Temptation {
        const char* What;
        // The glider needs height to open, so that death happens in the air. At z = -10 the lever
        // is out of reach until it is brought to the player.
        Vector3 DiesAt;
        Action Tempt;
        std::function<bool()> IsResisted;
    };
    const Temptation temptations[] = {
        {"a glider",
         {0, 5, -10},
         [] { Find<CharacterGliding>("Player").IsCanGliding = true; },
         [] { return State() == "OnGroundState"; }},
        {"snow",
         {0, 0, -10},
         [] { Find<CharacterSnowBall>("Player").IsCanSnowBall = true; },
         [] { return !Scene::FindFirst<Snowball>(); }},
        {"a lever",
         {0, 0, -10},
         [] { Find("Lever").SetPosition(Position() + kUp); },
         [] { return !Find<Switch>("Lever").IsOn(); }},
    };
    for (const auto& [what, diesAt, tempt, isResisted] : temptations) {
        SCOPED_TRACE(what);
        Restart();
        Play(kLever);
        Player().Object().SetPosition(diesAt);
        Wait(0.1f);
        // Held through the death, since walking is what would roll up snow or work a lever.
        Hold(Key::W);
        Frames();
        Life().TakeDamage(1000, {});
        // Comes after the death, so the living character had no chance to give in.
        tempt();
        Wait(1);
        Hold(Key::W, false);
        EXPECT_TRUE(isResisted());
        EXPECT_EQ(Clip(), "dead");
    }
}

}  // namespace
}  // namespace hop
