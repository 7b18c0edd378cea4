/*
 * Measures a frame of one physics step's length while a character runs along a straight course of
 * ground boxes and trigger spheres. The runner turns round near the ends, so the benchmark can go
 * on for as many passes as it likes.
 */
#include <benchmark/benchmark.h>

#include "BenchmarkRun.h"
#include "engine/Core.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"

namespace hop {
namespace {

constexpr std::string_view kCourse = R"(
- {layer: Ground, at: [0, -1, 0], BoxCollider: {size: [6, 2, 2]}, repeat: {count: 500, step: [0, 0, 2]}}
- layer: Pickup
  repeat: {count: 2000}
  at: [$(noise(i) * 4 - 2), 1, $(i / 2)]
  SphereCollider: {radius: 0.4, isTrigger: true}
- layer: Player
  CharacterMover: {radius: 0.3, height: 1.6, center: [0, 0.8, 0]}
  Runner: {}
  children: [{layer: Magnet, CapsuleCollider: {radius: 3, isTrigger: true}}]
)";

/// Runs up and down the course, probing for the ground as the player does.
class Runner : public Component {
    void OnPhysicsStep() override {
        const Vector3 position = Object().Position();
        // The last ground box is centred at 499 * 2 = 998, so turning at 990 keeps the runner
        // above the boxes. The sign follows from the side it is on, so a second step out of range
        // does not flip it back.
        if (position.z < 0 || position.z > 990) _speed = position.z < 0 ? 6 : -6;
        benchmark::DoNotOptimize(Physics::CheckSphere(position, 0.28f, LayerMask::All(), Triggers::Ignore));
        Get<CharacterMover>()->Move(Vector3(0, -2, _speed) * Time::Delta());
    }

    float _speed = 6;
};

void PhysicsStepAmong2000TriggersAnd500Boxes(benchmark::State& state) {
    // The runner's type has to be added before the run is built, as the run loads the scene in its
    // constructor.
    TypeRegistry types = AllTypes();
    types.Add<Runner>();
    BenchmarkRun run(kCourse, types);
    for ([[maybe_unused]] auto _ : state) run.Frame(Time::kPhysicsStep);
}
BENCHMARK(PhysicsStepAmong2000TriggersAnd500Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hop
