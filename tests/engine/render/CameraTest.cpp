/*
 * Runs scenes with real, virtual and chase cameras for a set time and reads where the main
 * camera's object ends up, as the other cameras work by moving it. Positions in the scenes are
 * chosen so that the expected place follows from simple geometry. Most tests change one object,
 * run a single frame to see what happens at once, then wait to see where the camera settles. Sight
 * is tried apart from any camera, by giving it eye points directly.
 */
#include "engine/render/Camera.h"
#include "engine/render/Sight.h"
#include "engine/render/VirtualCamera.h"
#include "support/TestRun.h"

namespace hop {
namespace {

/// Walks along X in physics steps.
class SteadyWalker : public Component {
    // Six units a second, however long a step is.
    void OnPhysicsStep() override { Object().SetPosition(Object().Position() + kRight * (6 * Time::Delta())); }
};

class CameraTest : public TestRun {
protected:
    static Vector3 Eye() { return Camera::Main()->Object().Position(); }
};

TEST_F(CameraTest, ProjectsToPixelsFromTheBottomLeftAndBack) {
    // Turned by 90 degrees, the camera looks along +X, with -Z to its right. The point is 10
    // ahead, 5 up and 10 to the right. At 90 degrees the half height at depth 10 is also 10, which
    // is 360 pixels of 720, so the point lands at 640 + 360 = 1000 and 360 + 180 = 540, with the
    // depth as z.
    Load("[{at: [1, 2, 3], rotate: [0, 90, 0], Camera: {fieldOfView: 90}}]");
    const Camera& camera = *Camera::Main();
    const Vector3 point{11, 7, -7};
    EXPECT_LT(Distance(camera.WorldToScreenPoint(point), Vector3(1000, 540, 10)), 0.01f);
    EXPECT_LT(Angle(camera.ScreenPointToRay({1000, 540}).Direction, point - Eye()), 0.1f);
    // A point behind the camera is told by its negative depth.
    EXPECT_LT(camera.WorldToScreenPoint({-5, 2, 3}).z, 0);
}

TEST_F(CameraTest, BlendsToTheHighestPriorityAndBackWhenThatGoes) {
    Load(R"(
- {Camera: {}}
- {name: High, at: [10, 0, 0], active: false, VirtualCamera: {priority: 20, blendTime: 1}}
- {name: Low, at: [2, 0, 0], VirtualCamera: {}}
)");
    Frames();
    // The first virtual camera is taken up without a blend, hence the exact comparison.
    EXPECT_EQ(Eye().x, 2);
    Find("High").SetActive(true);
    Wait(0.5f);
    // Halfway through the blend of one second from 2 to 10.
    EXPECT_NEAR(Eye().x, 6, 0.3f);
    Wait(0.6f);
    EXPECT_EQ(Eye().x, 10);
    Find("High").Destroy();
    Wait(1);
    EXPECT_EQ(Eye().x, 2);
}

// Under a roof, where rising over the wall cannot help.
TEST_F(CameraTest, PullsInBeforeAWallAtOnceAndBacksOutSlowlyButNeverIntoItsSubject) {
    // The roof's underside is at y 1, so there is no way up. The wall's near face is at z -5.
    Load(R"(
- {Camera: {}}
- {name: Target}
- {ChaseCamera: {follow: /Target, obstacles: Ground}}
- {name: Wall, active: false, layer: Ground, at: [0, 0, -5.5], BoxCollider: {size: [9, 9, 1]}}
- {name: Roof, layer: Ground, at: [0, 1.5, 0], BoxCollider: {size: [20, 1, 20]}}
)");
    Frames();
    EXPECT_NEAR(Eye().z, -7, 0.01f);
    Find("Wall").SetActive(true);
    Frames();
    // One frame must be enough, and the near plane has to clear the wall too, or the view would
    // cut into it.
    EXPECT_GT(Eye().z, -5 + View::kNear);
    Find("Wall").SetActive(false);
    Frames();
    // After a single frame it has not yet gone back to -7.
    EXPECT_GT(Eye().z, -6);
    Wait(2);
    EXPECT_NEAR(Eye().z, -7, 0.05f);
    // Nearer than its shortest boom, it stays beyond the wall, which is drawn see-through meanwhile.
    Find("Wall").SetPosition({0, 0, -2.5});
    Find("Wall").SetActive(true);
    Frames();
    // The wall's far face is at -3, so the camera stands 0.2 beyond it.
    EXPECT_NEAR(Eye().z, -3.2f, 0.05f);
}

TEST_F(CameraTest, RisesOverWhatStandsBehindOrHidesTheSubjectAndLooksPastPosts) {
    Load(R"(
- {Camera: {}}
- {name: Subject, children: [{name: Target, at: [0, 2.3, 0], rotate: [17, 0, 0]}]}
- {ChaseCamera: {follow: /Subject/Target, subject: /Subject, obstacles: Ground}}
- {name: Hedge, active: false, layer: Ground, at: [0, 0, -1.2], BoxCollider: {size: [8, 2.6, 1.2], center: [0, 1.3, 0]}}
- {name: Post, active: false, layer: Ground, at: [0, 0, -3], BoxCollider: {size: [0.6, 6, 0.6], center: [0, 3, 0]}}
- {name: Wall, active: false, layer: Ground, at: [0, 0, -1.5], BoxCollider: {size: [8, 1.6, 0.4], center: [0, 0.8, 0]}}
)");
    Frames();
    const Vector3 behind = Eye();
    const auto gap = [] { return Distance(Eye(), Vector3(0, 1.5f, 0)); };
    // The boom of 7 is tilted by the target's 17 degrees: 7 * cos(17) = 6.69.
    EXPECT_NEAR(behind.z, -6.69f, 0.01f);

    // A hedge just behind: the camera goes up and looks down, as far away as before.
    Find("Hedge").SetActive(true);
    // The boom passes the hedge's near face at a height of 2.48, under its top at 2.6, so it is
    // blocked there.
    Frames();
    EXPECT_GT(Eye().y, 6);
    EXPECT_GT(gap(), 6);
    Find("Hedge").SetActive(false);
    Wait(3);
    EXPECT_LT(Distance(Eye(), behind), 0.05f);

    // A post is looked past.
    Find("Post").SetActive(true);
    Frames();
    EXPECT_LT(Distance(Eye(), behind), 0.05f);

    // A low wall that hides the subject's body, though it stands below the boom.
    Find("Post").SetActive(false);
    Find("Wall").SetActive(true);
    // At the wall the boom is about 2.76 high, well over its top at 1.6, but the line from the
    // camera to the feet is only about 1 high there and is cut.
    Frames();
    EXPECT_GT(Eye().y, behind.y + 0.5f);
    EXPECT_GT(gap(), 5);
}

TEST_F(CameraTest, SceneryInTheWayFadesButWhatTheSubjectStandsOnStays) {
    Load("[{name: Subject}, {name: Sign}, {name: Pad}, {name: Crate}]");
    Sight sight;
    sight.Keep(&Find("Subject"), 1.5f);
    const auto box = [](Vector3 at, Vector3 size) { return glm::scale(glm::translate(Matrix4(1), at), size); };
    struct Case {
        const char* Name;
        Matrix4 Box;
        bool IsFaded;
    };
    const Case cases[] = {
        {"Sign", box({0, 1.5f, -3}, {2, 2, 0.2f}), true},
        {"Pad", box({0, -0.1f, 0}, {3, 0.4f, 3}), false},   // under the feet, its rim a little above them
        {"Crate", box({0, 0.3f, -1.5f}, {1, 1, 1}), true},  // low, but it stands in front of the legs
    };
    for (const Case& test : cases) {
        float opacity = 1;
        // Fading may take several drawings, so ten are made with a frame after each. The address
        // of the case is the key, which differs for each box, so no fade carries over from the one
        // before.
        for (int drawing = 0; drawing < 10; ++drawing) {
            sight.LookFrom({0, 3, -6});
            opacity = sight.OpacityOf(&test, Find(test.Name), Vector4(Vector3(test.Box[3]), 1.6f), test.Box);
            Frames();
        }
        EXPECT_EQ(opacity < 1, test.IsFaded) << test.Name;
    }
}

TEST_F(CameraTest, FollowsPhysicsStepsEvenlyAndDoesNotSmearATeleport) {
    AddTypes<SteadyWalker>();
    Load("[{Camera: {}}, {name: Target, SteadyWalker: {}}, {ChaseCamera: {follow: /Target}}]");
    _frameTime = 1.f / 144;
    Wait(1);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = Eye().x;
        Frames();
        // At 144 frames a second each frame must move the camera by 6 / 144 = 0.042. Following the
        // bare physics steps would show as jumps and halts wherever steps and frames do not
        // coincide.
        EXPECT_NEAR(Eye().x - before, 6 * _frameTime, 0.002f);
    }
    // A jump this long must be covered within one frame, not eased into.
    Find("Target").SetPosition({0, 50, 0});
    Frames();
    EXPECT_NEAR(Eye().y, 50, 0.01f);
}

TEST_F(CameraTest, NoiseShakesTheViewButNotTheHeadingThatSteeringUses) {
    Load("[{Camera: {}}, {VirtualCamera: {}, CameraNoise: {amplitudeGain: 2}}]");
    Wait(0.1f);
    // The shake goes into the view alone. The object's own heading stays exactly forward.
    EXPECT_GT(Angle(Camera::Main()->CurrentView().Forward, kForward), 0.3f);
    EXPECT_EQ(Camera::Main()->Object().Forward(), kForward);
}

}  // namespace
}  // namespace hop
