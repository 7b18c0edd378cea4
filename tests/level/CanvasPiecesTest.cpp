/*
 * Tests two level pieces that live on a canvas: a fire button with a reload dial and a cross hair
 * that gives an aiming ray. Both are loaded from scene text in which "." refers to the object
 * itself.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "level/hazards/FireBoss.h"
#include "level/looks/Billboards.h"
#include "support/TestRun.h"

namespace hop {
namespace {

class LevelCanvasPieces : public TestRun {};

TEST_F(LevelCanvasPieces, FireButtonIgnoresShotsUntilItsDialHasRunDown) {
    Load(R"(
- Canvas: {}
  children:
    - {name: Fire, RectTransform: {}, Image: {fill: Radial}, Button: {},
       FireBoss: {_eventFireTrigger: ., _fireReloadFill: ., _timeReload: 2}}
)");
    Find<FireBoss>("Fire").Shoot();
    Wait(0.5f);
    Find<FireBoss>("Fire").Shoot();
    Wait(1);
    // Of the 2 seconds, 1.5 have passed since the first shot, which leaves 0.25. Had the second
    // shot started the dial again, it would stand at 0.5.
    EXPECT_NEAR(Find<Image>("Fire").FillAmount(), 0.25f, 0.02f);
    EXPECT_FALSE(Find<Button>("Fire").IsEnabled());
    Wait(0.6f);
    EXPECT_TRUE(Find<Button>("Fire").IsEnabled());
}

TEST_F(LevelCanvasPieces, FirstCrossHairAimsThroughItsPlaceOnTheScreen) {
    Load(R"(
- {at: [0, 3, 0], rotate: [0, 90, 0], Camera: {}}
- Canvas: {}
  children:
    - {name: High, at: [0, 200, 0], RectTransform: {}, UIAim: {_pointShoot: .}}
    - {name: Middle, RectTransform: {}, UIAim: {_pointShoot: .}}
)");
    Frames();
    EXPECT_LT(Distance(Find<UIAim>("Middle").GetRay().Direction, kRight), 0.001f);
    ASSERT_TRUE(UIAim::Instance());
    // The shared instance is High, the first in the scene, as its ray points upwards.
    EXPECT_GT(UIAim::Instance()->GetRay().Direction.y, 0.1f);
}

}  // namespace
}  // namespace hop
