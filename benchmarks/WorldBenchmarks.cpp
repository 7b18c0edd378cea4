#include <benchmark/benchmark.h>

#include "BenchmarkRun.h"
#include "engine/Core.h"
#include "engine/canvas/CanvasWalk.h"

namespace hop {
namespace {

class Spinner : public Component {
    void OnFrame() override { Object().Rotate({0, 90 * Time::Delta(), 0}); }
};

void FrameOfTenThousandSpinners(benchmark::State& state, bool areActive) {
    TypeRegistry types = AllTypes();
    types.Add<Spinner>();
    BenchmarkRun run(Format("[{{Spinner: , active: {}, repeat: {{count: 10000}}}}]", areActive), types);
    for ([[maybe_unused]] auto _ : state) run.Frame();
}
BENCHMARK_CAPTURE(FrameOfTenThousandSpinners, on, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameOfTenThousandSpinners, off, false)->Unit(benchmark::kMillisecond);

// A level of that many coin spots, each of which asks the pool for a coin as it starts. It grows with the count.
void StartingALevelOfManyCoins(benchmark::State& state) {
    const std::string scene = Format(R"(
- {{use: game/sandbox}}
- name: Coins
  children: [{{use: pickups/coin, at: [$(i % 200), 1, $(floor(i / 200) + 5)], repeat: {{count: {}}}}}])",
                                     state.range(0));
    for ([[maybe_unused]] auto _ : state) BenchmarkRun run(scene);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(StartingALevelOfManyCoins)
    ->RangeMultiplier(2)
    ->Range(12500, 50000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A bag of that many pets: its cards are laid out for every drawing, and all go when it closes. Both grow with the
// count.
void GridOfCards(benchmark::State& state) {
    const std::string scene = Format(R"(
- Canvas: {{}}
  Grid: {{cell: [100, 100]}}
  children: [{{name: Card, RectTransform: {{}}, Image: {{}}, repeat: {{count: {}}}}}])",
                                     state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        BenchmarkRun run(scene);
        const Canvas& canvas = *Scene::FindFirst<Canvas>();
        for (int frame = 0; frame < 3; ++frame) {
            run.Frame();
            WalkCanvas(canvas, Pose::Animated, [](SceneObject&, const Placement&) {});
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(GridOfCards)
    ->RangeMultiplier(2)
    ->Range(5000, 20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hop
