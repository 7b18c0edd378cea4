#include <benchmark/benchmark.h>

#include "BenchmarkRun.h"
#include "engine/Core.h"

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

}  // namespace
}  // namespace hop
