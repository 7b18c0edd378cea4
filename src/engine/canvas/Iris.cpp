#include "engine/canvas/Iris.h"

#include "engine/canvas/CanvasMesh.h"
#include "engine/world/Engine.h"

namespace hop {

void Iris::Draw(CanvasMesh& mesh, const Placement& placement) const {
    const Vector2 screen = Engine::ScreenSize();
    const float reach = Length(screen);
    // Shut, the hole's soft edge must not leave a pinprick.
    const float holeRadius = Ratio(placement.Size.x, screen.x) * reach / 2 - 1;

    // A ring so thick that only its hole shows.
    mesh.Begin({.Origin = placement.Origin, .Clip = {{}, screen}, .Alpha = placement.Alpha}, Alpha());
    mesh.AddPanel(Rect{}.Grown(reach), {.Top = {0, 0, 0, 0},
                                        .Bottom = {0, 0, 0, 0},
                                        .Edge = Color().WithAlpha(1),
                                        .Radius = reach,
                                        .Border = reach - holeRadius});
}

}  // namespace hop
