/*
 * Draws frames into an offscreen window, captures each to a picture file and compares single
 * pixels with the colours the scene should give there. Most objects have a glow of 1 and a pure
 * colour, so that a pixel tells which of them is in front. Pixel only draws, so tests that need
 * time to pass or components to run call Wait or Frames themselves. Some tests call Pixel and drop
 * the result, because what they check depends on an earlier drawing having taken place.
 */
#include <stb/stb_image.h>

#include "engine/canvas/Image.h"
#include "engine/platform/Window.h"
#include "engine/render/Gpu.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "support/TestRun.h"

namespace hop {
namespace {

/// A base, so that it outlives the run.
struct WithWindow {
    Window Display{"test", {1280, 720}, Window::Kind::Offscreen};
};

// Bases are built from left to right and destroyed in reverse. With the two swapped, the window
// would go before the run that draws into it.
class DrawingTest : WithWindow, public TestRun {
protected:
    /// Draws a frame, and reads from its capture the pixel so far right of and above the middle.
    Vector3 Pixel(int right = 0, int up = 0) {
        const std::filesystem::path file = DataFolder() / "shot.png";
        // The request has to come before the drawing it is meant to capture.
        Screen::RequestCapture(file);
        Screen::Draw();
        int width = 0;
        int height = 0;
        // Three channels are asked for whatever the file holds, which the step of 3 below relies
        // on.
        const std::unique_ptr<uint8_t, void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, nullptr, 3),
                                                               stbi_image_free);
        if (!pixels) throw std::runtime_error("nothing was captured");
        // Rows run from the top down, so going up subtracts. In a picture of 1280 by 720,
        // Pixel(140, 140) reads row 220, column 780.
        const uint8_t* pixel = pixels.get() + ((height / 2 - up) * width + width / 2 + right) * 3;
        return Vector3(pixel[0], pixel[1], pixel[2]) / 255.f;
    }

    // Allows for rounding and blending: 0.03 is between 7 and 8 steps of 255.
    static bool IsNear(Vector3 seen, Vector3 expected) { return Distance(seen, expected) < 0.03f; }
};

TEST_F(DrawingTest, ShowsMeshesAsTheyMoveFadeAndSwitchOff) {
    Load(R"(
- {Camera: {}}
- {name: Red, at: [0, 0, -50], MeshRenderer: {color: ff0000, glow: 1}}
- {name: Blue, at: [0, 0, 9], MeshRenderer: {size: [30, 30, 1], color: 0000ff, glow: 1}}
)");
    // Red starts behind the camera, so only the blue wall shows.
    EXPECT_TRUE(IsNear(Pixel(), {0, 0, 1}));
    Find("Red").SetPosition({1, 1, 5});
    EXPECT_TRUE(IsNear(Pixel(140, 140), {1, 0, 0}));
    // Out of sight and back, so that a stale bound would leave it out.
    for (const Vector3& place : {Vector3(0, 0, -50), Vector3(-1, -1, 5)}) {
        Find("Red").SetPosition(place);
        // Drawn for its effect only: each place must have been drawn once before the next move.
        Pixel();
    }
    EXPECT_TRUE(IsNear(Pixel(-140, -140), {1, 0, 0}));
    Find<MeshRenderer>("Red").Material().SetFloat("_Fade", 0.5f);
    // Half of the red over the blue wall gives half of each.
    EXPECT_TRUE(IsNear(Pixel(-140, -140), {0.5f, 0, 0.5f}));
    Find("Red").SetActive(false);
    EXPECT_TRUE(IsNear(Pixel(-140, -140), {0, 0, 1}));
}

TEST_F(DrawingTest, EveryMeshOfAMovedTreeShowsWhereItWent) {
    Load(R"(
- {Camera: {}}
- {at: [0, 0, 9], MeshRenderer: {size: [30, 30, 1], color: 0000ff, glow: 1}}
- name: Tree
  at: [0, 0, -50]
  children:
    - {at: [1, 1, 0], MeshRenderer: {color: ff0000, glow: 1}}
    - {at: [-1, -1, 0], MeshRenderer: {color: ff0000, glow: 1}}
    - {at: [1, -1, 0], MeshRenderer: {color: ff0000, glow: 1}}
)");
    // Draws the tree once while it is behind the camera, so that anything kept from that drawing
    // would be out of date after the move.
    Pixel();
    // Only the root is moved. The three meshes are probed apart, as one could follow while another
    // is left behind.
    Find("Tree").SetPosition({0, 0, 5});
    EXPECT_TRUE(IsNear(Pixel(140, 140), {1, 0, 0}));
    EXPECT_TRUE(IsNear(Pixel(-140, -140), {1, 0, 0}));
    EXPECT_TRUE(IsNear(Pixel(140, -140), {1, 0, 0}));
}

TEST_F(DrawingTest, ALoopOutOfSightWaitsButWhatCanBeSeenOrHasStoppedRunsOn) {
    Load(R"(
- {Camera: {}}
- {name: Ahead, at: [0, 0, 10], ParticleSystem: {loop: true, rate: 20, lifetime: 2}}
- {name: Behind, at: [0, 0, -10], ParticleSystem: {loop: true, rate: 20, lifetime: 2}}
- {name: Comet, at: [0, 0, 10], ParticleSystem: {loop: true, rate: 20, lifetime: 2}}
- {name: Far, at: [0, 0, -10], ParticleSystem: {loop: true, rate: 20, lifetime: 2, ending: Deactivate}}
)");
    const auto count = [&](std::string_view name) { return Find<ParticleSystem>(name).Particles().size(); };
    Wait(0.5f);
    Pixel();
    const size_t behind = count("Behind");
    // Until something has been drawn, nothing counts as out of sight. Half a second at 20 a second
    // gives about 10 particles.
    EXPECT_GT(behind, 5u) << "all runs before the first drawing";
    Wait(0.5f);
    // The drawing above found it behind the camera, so its count stands still while Ahead goes on.
    EXPECT_EQ(count("Behind"), behind);
    EXPECT_GT(count("Ahead"), behind + 5);
    // Back in sight, it makes up for the wait.
    Find("Behind").SetPosition({0, 0, 10});
    // The drawing notices that it is in sight again, and the frame after it lets the system catch
    // up.
    Pixel();
    Frames();
    EXPECT_NEAR(count("Behind"), count("Ahead"), 2);

    // What it left behind is still in sight.
    Find("Comet").SetPosition({0, 0, -10});
    // The emitter is now behind the camera, but the particles it gave off earlier are still in
    // front, so it must keep running.
    Pixel();
    const size_t comet = count("Comet");
    Wait(0.5f);
    EXPECT_GT(count("Comet"), comet + 5);

    // It loops behind the camera, where it would wait. Once stopped it has to age all the same, or
    // its particles would never end and the object would never be switched off. Their lifetime of
    // 2 is over within 2.1.
    Find<ParticleSystem>("Far").Stop();
    Wait(2.1f);
    EXPECT_EQ(count("Far"), 0u);
    EXPECT_FALSE(Find("Far").IsActive());
}

TEST_F(DrawingTest, ABodyWithNoLidShowsTheChecksBelowItAfterWarmingUp) {
    Load(R"(
- {at: [0, 10, 0], rotate: [90, 0, 0], Camera: {}}
- {MeshRenderer: {size: [8, 1, 8], color: ff0000, glow: 1, texture: {pattern: Checks, ink: 0000ff, size: 4}}}
- {at: [0, 2, 0], MeshRenderer: {size: [6, 1, 6], color: 00ff00, glow: 1, lid: false}}
)");
    Screen::WarmUp();
    // Seen from above. Neighbouring checks change colour and diagonal ones match, and no green
    // shows, since the body's top is left out.
    EXPECT_TRUE(IsNear(Pixel(60, 60), {1, 0, 0}));
    EXPECT_TRUE(IsNear(Pixel(-60, 60), {0, 0, 1}));
    EXPECT_TRUE(IsNear(Pixel(-60, -60), {1, 0, 0}));
}

TEST_F(DrawingTest, WhatStandsOutOfSightStillCastsItsShadow) {
    // The roof is at y 8, above and so behind a camera at 5 that looks down. The sun leans 10
    // degrees from the vertical, which shifts the shadow by 7.5 * tan(10) = 1.3 on its way to the
    // floor's top at 0.5. That is why the roof stands 1.3 away from the middle that is probed.
    Load(R"(
- {at: [0, 5, 0], rotate: [90, 0, 0], Camera: {}}
- {Sky: {sun: [80, 0], sunlight: [0.5, 0.5, 0.5], skyLight: [0.4, 0.4, 0.4]}}
- {MeshRenderer: {size: [20, 1, 20]}}
- {name: Roof, at: [0, 8, 1.3], MeshRenderer: {size: [2, 1, 2]}}
)");
    const float shaded = Pixel().x;
    Find("Roof").SetActive(false);
    EXPECT_GT(Pixel().x, shaded + 0.4f);
}

TEST_F(DrawingTest, ImagesShowPortraitsAndWhatACameraSees) {
    AddFile("pictures/booth", "{size: [64, 64]}");
    Load(R"(
- {Camera: {}}
- {at: [0, 0, 9], MeshRenderer: {size: [30, 30, 1], color: 0000ff, glow: 1}}
- {at: [0, -500, 0], Camera: {picture: pictures/booth, far: 10}}
- {name: Sitter, at: [0, -500, 2], MeshRenderer: {color: ff0000, glow: 1}}
- Canvas: {}
  children:
    - at: [-300, 0, 0]
      RectTransform: {size: [200, 200]}
      Image: {sprite: {model: {at: [7, 7, 7], MeshRenderer: {shape: Sphere, color: 00ff00, glow: 1}}}}
    - at: [300, 0, 0]
      RectTransform: {size: [200, 200]}
      Image: {sprite: pictures/booth}
)");
    Frames();
    EXPECT_TRUE(IsNear(Pixel(-300), {0, 1, 0}));
    // The image reaches 100 pixels each way, so this point is inside it but 127 from its middle,
    // outside the sphere. The portrait is clear there and the wall shows through.
    EXPECT_TRUE(IsNear(Pixel(-300 + 90, 90), {0, 0, 1}));
    EXPECT_TRUE(IsNear(Pixel(300), {1, 0, 0}));
    Find("Sitter").SetActive(false);
    Frames();
    // With nobody before its camera the picture is clear, so the wall of the main scene shows
    // through it.
    EXPECT_TRUE(IsNear(Pixel(300), {0, 0, 1}));
}

TEST_F(DrawingTest, TheOverlayShowsEachChangeThoughItIsKeptWhileItStaysTheSame) {
    Load(R"(
- {Camera: {}}
- {at: [0, 0, 9], MeshRenderer: {size: [30, 30, 1], color: 0000ff, glow: 1}}
- Canvas: {}
  children:
    - {name: Patch, RectTransform: {size: [100, 100]}, Image: {color: ff0000}}
)");
    // The first drawing of a change, the one that keeps it, and one that copies what was kept.
    constexpr int kDrawings = 3;
    // The patch is red already, so the first round checks an overlay that stays as loaded, and the
    // second a real change.
    for (const Vector3& color : {Vector3(1, 0, 0), Vector3(0, 1, 0)}) {
        Find<Image>("Patch").SetColor({color.x, color.y, color.z});
        for (int i = 0; i < kDrawings; ++i) {
            EXPECT_TRUE(IsNear(Pixel(), color));
            // Outside the patch, which reaches only 50 pixels, the overlay must let the scene
            // through in every one of the drawings.
            EXPECT_TRUE(IsNear(Pixel(200, 100), {0, 0, 1}));
        }
    }
    Find("Patch").SetActive(false);
    // An overlay that was kept must not bring the patch back later.
    for (int i = 0; i < kDrawings; ++i) EXPECT_TRUE(IsNear(Pixel(), {0, 0, 1}));
}

TEST_F(DrawingTest, ALabelInTheWorldIsLeftOutUnderAButtonAndKeepsAReadableSizeNearTheCamera) {
    Load(R"(
- {Camera: {}}
- {at: [0, 0, 40], MeshRenderer: {size: [80, 80, 1], color: 0000ff, glow: 1}}
- {name: Label, at: [0, 0, 10], Canvas: {space: World, facesCamera: true}, RectTransform: {size: [300, 300]},
   Image: {color: ff0000}}
- Canvas: {}
  children:
    - {name: Key, RectTransform: {size: [100, 100]}, Image: {color: 00ff00}, Button: {}}
)");
    // Each drawing leaves out what lay under the buttons of the one before. The label reaches 93 pixels out, the
    // button 50.
    Pixel();
    // At 80 pixels the point is past the button but within the label, so blue here means the whole
    // label is left out, not merely covered.
    EXPECT_TRUE(IsNear(Pixel(80, 0), {0, 0, 1}));
    // The drawing after this still goes by the button of the one before, so its result is dropped.
    Find("Key").SetActive(false);
    Pixel();
    EXPECT_TRUE(IsNear(Pixel(80, 0), {1, 0, 0}));
    // At 2, it is drawn as large as at 5, 187 pixels out, where it would otherwise reach 467.
    Find("Label").SetPosition({0, 0, 2});
    EXPECT_TRUE(IsNear(Pixel(170, 0), {1, 0, 0}));
    // Between 187 and 467, so this is blue only if the size is held back.
    EXPECT_TRUE(IsNear(Pixel(300, 0), {0, 0, 1}));
}

}  // namespace
}  // namespace hop
