/*
 * Measures how the character moves: running, jumping, turning, climbing, sliding, being pushed and
 * being shot from a cannon. Keys are held for a set time and the distance covered is compared with
 * fixed numbers, such as 6 a second for a run, 2 up for a jump and 5 a second for the jetpack.
 * PlayAt restarts the game at another frame rate, and the results have to stay the same. Tests
 * that loop over cases call Restart first, so that no case inherits the state of the one before.
 */
#include "engine/render/Camera.h"
#include "player/PlayerRun.h"
#include "player/abilities/CharacterOrientation.h"

namespace hop {
namespace {

class PlayerMotion : public PlayerRun {
protected:
    struct Reach {
        float Height = 0;
        float Length = 0;
    };

    // Height is the highest point reached, while Length is the last distance seen. Length counts
    // along z only, so the run has to go that way.
    Reach Jump() {
        const Vector3 start = Position();
        Reach reach;
        Press(Key::Space);
        WaitUntil([&] {
            reach = {std::max(reach.Height, Position().y - start.y), Position().z - start.z};
            // Being grounded is not enough: at the take-off the character can still count as
            // grounded while it already moves up. Without the speed check the jump would seem over
            // at once.
            return Player().IsGrounded() && Player().VerticalVelocity() <= 0;
        });
        return reach;
    }

    void PlayAt(float framesPerSecond, std::string_view objects = {}) {
        // Set before the restart, so the new game runs at this rate from its first frame.
        _frameTime = 1 / framesPerSecond;
        Restart();
        Play(objects);
    }
};

TEST_F(PlayerMotion, CoversTheSameGroundAtEveryFrameRate) {
    for (const float rate : {30.f, 60.f, 144.f}) {
        SCOPED_TRACE(rate);
        PlayAt(rate);
        HoldFor(Key::W, 3);
        // 3 seconds at 6 a second make 18. The tolerance of 1.5 percent is 0.27.
        EXPECT_NEAR(Position().z, 18, 18 * 0.015f);

        Hold(Key::W);
        Wait(0.5f);
        const Reach reach = Jump();
        EXPECT_NEAR(reach.Height, 2, 0.02f);
        // 5.1 at 6 a second means about 0.85 seconds in the air.
        EXPECT_NEAR(reach.Length, 5.1f, 5.1f * 0.015f);

        Hold(Key::W, false);
        Wait(0.5f);
        Game().JetpackAdsActive();
        HoldFor(Key::Space, 2);
        // 2 seconds at 5 a second make 10.
        EXPECT_NEAR(Position().y, 10, 10 * 0.015f);
    }
}

TEST_F(PlayerMotion, IsDrawnWithoutJudder) {
    for (const float rate : {60.f, 144.f}) {
        SCOPED_TRACE(rate);
        PlayAt(rate);
        Hold(Key::W);
        Wait(1.5f);
        const auto drawn = [] {
            // Takes the matrix that is drawn, not the object's position, and pairs its z with that
            // of the camera, so that either one stuttering shows up.
            return Vector2(Player().ModelParent()->DrawnMatrix()[3].z, Camera::Main()->Object().Position().z);
        };
        for (int frame = 0; frame < 30; ++frame) {
            const Vector2 before = drawn();
            Frames();
            // Judges every frame by itself: at 60 frames a second a step of 0.1 gives 6. An
            // average would hide a short step followed by a long one.
            const Vector2 speeds = (drawn() - before) * rate;
            ASSERT_NEAR(speeds.x, 6, 0.06f);
            ASSERT_NEAR(speeds.y, 6, 0.06f);
        }
    }
}

TEST_F(PlayerMotion, AJumpPlaysItsClipsInOrderAndCannotBeRepeatedInTheAir) {
    // At this rate a physics step asks for the run in the very frame of the take-off.
    PlayAt(30);
    Hold(Key::W);
    Wait(0.5f);
    std::vector<std::string_view> clips{Clip()};
    Hold(Key::Space);
    float height = 0;
    for (int frame = 0; frame < 45; ++frame) {
        // Lets go of the button in frame 10 and presses it again in frame 11, about 0.37 seconds
        // into the jump and so still in the air. A second jump would go beyond the limit of 2.1
        // below.
        if (frame == 10 || frame == 11) Hold(Key::Space, frame == 11);
        Frames();
        height = std::max(height, Position().y);
        if (Clip() != clips.back()) clips.push_back(Clip());
    }
    EXPECT_EQ(clips, (std::vector<std::string_view>{"run", "jump", "fall", "land", "run"}));
    EXPECT_LT(height, 2.1f);

    // A launch that no button asked for must play the jump clip too.
    Player().AddForce(3);
    Frames(2);
    EXPECT_EQ(Clip(), "jump");
}

TEST_F(PlayerMotion, ACeilingEndsTheJumpWithoutHoldingTheCharacter) {
    // The underside is at 2.9 - 0.5 = 2.4, and the block spans z = 4 to 8. A run of one second
    // ends at about 6, right below it.
    Play("- {use: blocks/barrier, size: [4, 1, 4], at: [0, 2.9, 6]}");
    HoldFor(Key::W, 1);
    Press(Key::Space);
    ASSERT_TRUE(WaitUntil([] { return Position().y > 0.8f; }));
    // A free jump lasts about 0.85 seconds and would still be in the air at this point. Only one
    // that turns back at the ceiling is down already.
    Wait(0.4f);
    EXPECT_LT(Position().y, 0.1f);
}

TEST_F(PlayerMotion, TheStickFollowsTheCameraWhosePitchIsClamped) {
    Play();
    Player().LookInput = {90, 500};
    Frames();
    // One frame of looking is enough. If the input stayed, the camera would go on turning.
    Player().LookInput = {};
    Wait(1);
    EXPECT_NEAR(Find("CameraTarget").EulerAngles().x, 67, 0.5f);
    HoldFor(Key::W, 1);
    // With the camera turned by 90 degrees, forward is now along x. Looking steeply down at 67
    // must not shorten the run, so it still covers 6.
    EXPECT_NEAR(Position().x, 6, 0.3f);
    EXPECT_NEAR(Position().z, 0, 0.1f);
    EXPECT_NEAR(Player().ModelParent()->EulerAngles().y, 90, 1);
}

TEST_F(PlayerMotion, TurnsTheShorterWayRoundToWhereTheStickPoints) {
    Play();
    SceneObject& model = *Player().ModelParent();
    const float camera = Camera::Main()->Object().EulerAngles().y;
    // Starts 10 degrees to the right of the view, with 30 to turn to the left.
    model.SetRotation(Euler(0, camera + 10, 0));
    // 20 degrees left of the view, which is 330 degrees the other way round.
    float yaw = model.EulerAngles().y;
    for (int step = 0; step < 60; ++step) {
        Find<CharacterOrientation>("Player").SetDirection(Euler(0, -20, 0) * kForward);
        // Every step must go left or stay. A single step to the right would mean the long way
        // round.
        ASSERT_LE(DeltaAngle(yaw, model.EulerAngles().y), 0) << step;
        yaw = model.EulerAngles().y;
    }
    EXPECT_NEAR(DeltaAngle(yaw, camera - 20), 0, 0.5f);
}

TEST_F(PlayerMotion, GrabsALadderWithoutAGripFacingIt) {
    // This ladder has no child object, unlike the one in the next test, so the facing has to come
    // from its own rotation of 30 degrees.
    Play("- {layer: Ladder, at: [0, 2, 1.2], rotate: [0, 30, 0], BoxCollider: {size: [2, 4, 0.2]}}");
    Hold(Key::W);
    ASSERT_TRUE(Reaches("OnLadderState"));
    EXPECT_NEAR(Player().ModelParent()->EulerAngles().y, 30, 0.5f);
}

TEST_F(PlayerMotion, ClimbsALadderAndHopsOntoItsTop) {
    Play(R"(
- {use: blocks/barrier, size: [4, 4, 8], at: [0, 2, 7]}
- {layer: Ladder, at: [0.3, 2, 2.9], BoxCollider: {size: [1.2, 4, 0.2]}, children: [{at: [0, 0, -0.55]}]})");
    Hold(Key::W);
    ASSERT_TRUE(Reaches("OnLadderState"));
    // The character came along x = 0 and has been drawn to the middle of the ladder.
    EXPECT_NEAR(Position().x, 0.3f, 0.01f);
    Wait(0.3f);
    Hold(Key::W, false);
    Frames(2);
    const float height = Position().y;
    Wait(0.5f);
    // Exactly equal: without a key it must hang still and not slip even a little.
    EXPECT_EQ(Position().y, height);
    EXPECT_EQ(Clip(), "lader");

    Hold(Key::S);
    EXPECT_TRUE(Reaches("OnGroundState"));
    Hold(Key::S, false);

    Hold(Key::W);
    // The block begins at z = 3 and is 4 high, so standing beyond z = 4 means that the character
    // is on its top and not on the last rung.
    EXPECT_TRUE(WaitUntil([] { return Position().z > 4 && Player().IsGrounded(); }));
    EXPECT_NEAR(Position().y, 4, 0.15f);
    EXPECT_EQ(State(), "OnGroundState");
}

TEST_F(PlayerMotion, TheJumpButtonWorksOnEveryLadder) {
    struct Grab {
        const char* How;
        float From;  ///< How far from the ladder's face the character sets off.
        std::function<void()> Start;
    };
    const Grab grabs[] = {
        {"in mid-air", 3.5f,
         [&] {
             Hold(Key::W);
             Press(Key::Space);
         }},
        {"just after a landing", 0.5f,
         [&] {
             Press(Key::Space);
             ASSERT_TRUE(WaitUntil([] { return !Player().IsGrounded(); }));
             ASSERT_TRUE(WaitUntil([] { return Player().IsGrounded(); }));
             Hold(Key::W);
         }},
    };
    for (const auto& [how, from, start] : grabs) {
        SCOPED_TRACE(how);
        Restart();
        Play(R"(- {layer: Ladder, at: [0, 4, 3.6], BoxCollider: {size: [2, 8, 0.2]}})");
        // The ladder's face is at 3.6 - 0.1 = 3.5, so the two cases set off from z = 0 and z = 3.
        Player().Object().SetPosition({0, 0, 3.5f - from});
        Wait(0.5f);
        start();
        ASSERT_TRUE(Reaches("OnLadderState", 2));
        Wait(0.2f);
        const float height = Position().y;
        Press(Key::Space);
        // W is released together with the jump, so that the character is not steered back into the
        // ladder.
        Hold(Key::W, false);
        EXPECT_EQ(State(), "OnGroundState");
        Wait(0.2f);
        EXPECT_GT(Position().y, height + 1);
    }
}

TEST_F(PlayerMotion, AJumpNeedsGroundThatIsReallyThere) {
    struct TakeOff {
        const char* How;
        std::function<void()> Start;
        float Rise;  ///< Of the take-off itself. A jump would take it 2 up from where the button is pressed.
    };
    const TakeOff takeOffs[] = {
        {"a trampoline's bounce", [] { Player().AddForce(3); }, 3.1f},
        {"the end of a jetpack flight",
         [&] {
             Game().JetpackAdsActive();
             HoldFor(Key::Space, 0.5f);
             // The flight has ended and the state is already the one for the ground, though the
             // character is still high up. The jump must go by real ground and not by the state.
             ASSERT_TRUE(Reaches("OnGroundState"));
         },
         0},
    };
    for (const auto& [how, start, rise] : takeOffs) {
        SCOPED_TRACE(how);
        Restart();
        Play();
        ASSERT_TRUE(Lands());
        start();
        // Measured from where the button is pressed. A jump granted in the air would show as a
        // rise of 2 where the jetpack case allows 0.
        const float from = Position().y;
        float height = from;
        Press(Key::Space);
        WaitUntil([&] {
            height = std::max(height, Position().y);
            return Player().IsGrounded() && Player().VerticalVelocity() <= 0;
        });
        EXPECT_NEAR(height - from, rise, 0.1f);
    }
}

TEST_F(PlayerMotion, SkidsOnIceAndForgetsItWhenTakenAway) {
    // The ice lies 0.05 above the floor, at -0.45 + 0.5, and reaches 30 to each side.
    Play("- {layer: Ice, at: [0, -0.45, 0], BoxCollider: {size: [60, 1, 60]}}");
    HoldFor(Key::W, 2);
    const float releasedAt = Position().z;
    Wait(3);
    EXPECT_NEAR(Position().z - releasedAt, 2.2f, 0.3f);

    // At x = 50 the character is beyond the ice without ever having walked off its edge.
    SpawnPoint().SetPosition({50, 0, 0});
    Game().Teleport(&SpawnPoint());
    Wait(2);
    EXPECT_FALSE(Player().isOnIce);
}

TEST_F(PlayerMotion, PushesLaunchesLocksAndStunsActAsTheLevelExpects) {
    Play();
    Player().ForceDirection = {10, 0, 0};
    Player().AddForce(3);
    Wait(2);
    EXPECT_NEAR(Position().x, 10, 0.6f) << "a launch lasts until the landing";

    Vector3 start = Position();
    Player().IsLockControl = true;
    Press(Key::Space);
    HoldFor(Key::W, 0.3f);
    EXPECT_EQ(Position(), start);
    Player().IsLockControl = false;

    Player().SetIsStun(true);
    // A push of -2 a second for one second moves it by -2 along x, while the held key adds nothing
    // along z.
    Player().SetForceEnviroment({-2, 0, 0});
    HoldFor(Key::W, 1);
    EXPECT_NEAR(Distance(Position(), start - kRight * 2.f), 0, 0.15f) << "stunned, it is pushed but not steered";
    Player().SetForceEnviroment({});
    Wait(0.6f);
    EXPECT_FALSE(Player().IsStun());

    start = Position();
    Player().SetBonusSpeedMap(3);
    Player().SetIsSpeedBonusAds(true);
    HoldFor(Key::W, 1);
    // 15 in a second, against 6 for a plain run.
    EXPECT_NEAR(Position().z - start.z, 15, 0.4f);
    Wait(1.1f);
    EXPECT_FALSE(Player().IsSpeedBonusAds());

    Player().BonusJumpForce = 4;
    // The bonus adds to the height: 2 + 4 is about 6.
    EXPECT_NEAR(Jump().Height, 6.1f, 0.1f);
    EXPECT_TRUE(Find("power-landing").IsActive());

    ASSERT_TRUE(Lands());
    start = Position();
    // 1.2 - 5 is below zero, so there is no launch at all. The run that follows shows that the
    // character is not left waiting for a landing.
    Player().BonusJumpForce = -5;
    Player().AddForce(1.2f);
    HoldFor(Key::W, 0.5f);
    EXPECT_NEAR(Position().y, start.y, 0.01f) << "a jump below the ground is none";
    EXPECT_GT(Position().z, start.z + 0.5f) << "and does not leave the character unable to move";
}

TEST_F(PlayerMotion, ACannonLandsWhereItIsMeantToWhateverThePlayersGravity) {
    for (const float gravity : {-24.f, -12.f, -40.f}) {
        Restart();
        // Added after the restart and before Play, so that the new game starts with this gravity.
        AddFile("constants/player", Format("playerGravity: {}", gravity));
        // The cannon at z = 4 with a reach of 30 and a rise of 5 has to hit the pad at z = 34, y =
        // 5.
        Play("- {use: launchers/cannon, at: [0, 0, 4], reach: 30, rise: 5}\n- {use: blocks/pad, at: [0, 5, 34]}");
        Hold(Key::W);
        EXPECT_TRUE(WaitUntil([] { return Player().IsLockControl; }));
        // Released while the cannon holds the player, so that no steering bends the flight.
        Hold(Key::W, false);
        EXPECT_TRUE(WaitUntil([] { return !Player().IsLockControl; }));
        // Gives the shot time to leave the cannon, so that the ground found next is that of the
        // landing.
        Frames(5);
        EXPECT_TRUE(WaitUntil([] { return Player().IsGrounded(); }));
        EXPECT_NEAR(Position().z, 34, 1) << gravity;
        EXPECT_NEAR(Position().y, 5, 0.1f) << gravity;
    }
}

}  // namespace
}  // namespace hop
