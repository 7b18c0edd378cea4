/*
 * Times how long a navigation surface takes to bake over a long generated course of boxes,
 * cylinders and links. The scene is loaded and settled before the timed loop, so the baking alone
 * is measured.
 */
#include <benchmark/benchmark.h>

#include "BenchmarkRun.h"
#include "engine/Core.h"
#include "engine/navigation/NavSurface.h"

namespace hop {
namespace {

/// A hundred stretches along 1,200 units, swinging from side to side and climbing.
constexpr std::string_view kWindingCourse = R"(
- NavSurface: {}
- repeat: {count: 100}
  at: [$(sin(i * 9) * 50), $(i / 2), $(i * 12)]
  rotate: [0, $(cos(i * 9) * 33), 0]
  children:
    - {at: [0, -1, 0], BoxCollider: {size: [12, 2, 8]}}
    - {at: [0, 0, 7], rotate: [-5, 0, 0], BoxCollider: {size: [3, 0.5, 7]}}
    - {at: [9, 0, 0], CylinderCollider: {radius: 1.5, height: 1}}
    - {at: [-3, 1, 0], BoxCollider: {size: [2, 2, 2]}}
    - NavLink: {start: [5, 0, 0], end: [9, 0.5, 0], isTwoWay: true}
)";

void BakingAWindingCourse(benchmark::State& state) {
    // Has to outlive the loop, since the surface and the roots belong to the scene it loads.
    const BenchmarkRun run(kWindingCourse);
    NavSurface& surface = *Scene::FindFirst<NavSurface>();
    for ([[maybe_unused]] auto _ : state) surface.Bake(Scene::Roots());
}
BENCHMARK(BakingAWindingCourse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hop
