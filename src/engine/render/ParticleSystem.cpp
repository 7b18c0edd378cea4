/*
 * Emits, moves and ages the particles of a system, and tells within which spheres they may be
 * found. `Begin` only sets flags and the clock; the work is done from `OnAfterFrame`, where `Run`
 * advances the living particles and then emits new ones. What is emitted comes from a burst that
 * falls due and from a fraction owed by the rate. `Advance` and `Emit` both keep the box from
 * `_lowest` to `_highest`, which `Reach` turns into a sphere. Playing, stopping and clearing act
 * on the object and on all below it.
 */
#include "engine/render/ParticleSystem.h"

#include <limits>

#include "engine/base/PerRun.h"
#include "engine/math/Random.h"
#include "engine/render/RenderScene.h"
#include "engine/world/Time.h"

namespace hop {
namespace {

constexpr int kMostParticles = 400;
constexpr float kShortestLife = 0.01f;
constexpr float kCatchUpStep = 1.f / 30;
/// The parts of its life in which a particle swells into being, and fades away.
constexpr float kSwelling = 0.08f;
constexpr float kFading = 0.3f;

/// An evenly spread direction within a range of angles from straight up.
Vector3 PickCourse(Spread angle) {
    Random& random = Random::Looks();
    // Equal steps in height cut equal areas from a sphere, so the cosine is picked evenly, not the
    // angle, which would crowd courses around the pole. For 0 to 60 degrees, y lies evenly between
    // 1 and 0.5.
    const float y =
        Lerp(std::cos(angle.Min * kDegreesToRadians), std::cos(angle.Max * kDegreesToRadians), random.Value());
    const float around = random.Value() * 2 * kPi;
    const float across = std::sqrt(std::max(0.f, 1 - y * y));
    return {across * std::cos(around), y, across * std::sin(around)};
}

bool IsAnyPlaying(const SceneObject& object) {
    const auto* system = object.Get<ParticleSystem>();
    return (system && system->IsPlaying()) ||
           std::ranges::any_of(object.Children(), [](const SceneObject* child) { return IsAnyPlaying(*child); });
}

template <class F>
void ForEachSystem(const SceneObject& object, F visit) {
    if (auto* system = object.Get<ParticleSystem>()) visit(*system);
    for (const SceneObject* child : object.Children()) ForEachSystem(*child, visit);
}

}  // namespace

float Spread::Pick() const {
    return Lerp(Min, Max, Random::Looks().Value());
}

void ReadValue(const Value& value, Spread& out) {
    // A single number serves as both ends, so 3 becomes 3 to 3 and `Pick` has nothing to vary.
    const Vector2 ends = value.IsList() ? value.As<Vector2>() : Vector2(value.As<float>());
    out = {ends.x, ends.y};
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Field("look", &ParticleSystem::Look);
    schema.Field("color", &ParticleSystem::StartColor);
    schema.Field("tint", &ParticleSystem::_tint);
    schema.Field("additive", &ParticleSystem::IsAdditive);
    schema.Field("local", &ParticleSystem::IsLocal);
    schema.Field("flat", &ParticleSystem::IsFlat);
    schema.Field("playOnEnable", &ParticleSystem::_playsOnEnable);
    schema.Field("loop", &ParticleSystem::_loops);
    schema.Field("duration", &ParticleSystem::_duration);
    schema.Field("delay", &ParticleSystem::_delay);
    schema.Field("simulationSpeed", &ParticleSystem::SimulationSpeed);
    schema.Field("burst", &ParticleSystem::Burst);
    schema.Field("rate", &ParticleSystem::_rate);
    schema.Field("lifetime", &ParticleSystem::_lifetime);
    schema.Field("speed", &ParticleSystem::_speed);
    schema.Field("size", &ParticleSystem::_size);
    schema.Field("spin", &ParticleSystem::_spin);
    schema.Field("angle", &ParticleSystem::_angle);
    schema.Field("area", &ParticleSystem::_area);
    schema.Field("radius", &ParticleSystem::_radius);
    schema.Field("gravity", &ParticleSystem::_gravity);
    schema.Field("drag", &ParticleSystem::_drag);
    schema.Field("growth", &ParticleSystem::_growth);
    schema.Field("ending", &ParticleSystem::_ending);
    schema.Operation("Play", &ParticleSystem::Play);
    schema.Operation("Stop", &ParticleSystem::Stop);
    schema.Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // Living particles run their course, and an ending that is due stays due until they are gone.
    ForEachSystem(Object(), [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._particles.clear(); });
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    const float swell = Lerp(0.4f, 1, particle.Age / kSwelling);
    // What grows does so at once, and what shrinks does so late.
    const float rest = 1 - particle.Age;
    // With a growth of 3, half a life gives 1 - 0.25 = 0.75 of the way, so 2.5 times the size;
    // with a growth of 0 it gives 0.25 of the way, so still 0.75 of it.
    return particle.Size * swell * Lerp(1, _growth, _growth > 1 ? 1 - rest * rest : particle.Age * particle.Age);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const Color color = particle.Color * _tint.At(particle.Age);
    // Full until 0.7 of its life, then down to nothing at the end: at an age of 0.85 half the
    // alpha is left.
    return color.WithAlpha(color.A * Clamp01((1 - particle.Age) / kFading));
}

// The first sphere holds what may yet be born at the object's present place, the second what is
// alive already, which a moving object may have left behind.
std::array<Vector4, 2> ParticleSystem::Reach() const {
    const Matrix4 place = Object().DrawnMatrix();
    const float scale = Length(place[0]);
    const float life = _lifetime.Max;
    // The farthest a particle gets without drag: speed 2, gravity 1 and a life of 3 give 6 + 4.5 =
    // 10.5.
    const float travel =
        std::max(std::abs(_speed.Min), std::abs(_speed.Max)) * life + std::abs(_gravity) * life * life / 2;
    const float size = std::max(std::abs(_size.Min), std::abs(_size.Max)) * std::max(_growth, 1.f);
    const Vector4 born(Vector3(place[3]), (Length(_area) / 2 + _radius + travel + size) * scale);
    if (_particles.empty()) return {born, born};

    const Vector3 middle = (_lowest + _highest) / 2.f;
    const float radius = Distance(_lowest, _highest) / 2;
    // Positions are in the world already here, but in the object's own space when local, where the
    // middle must be placed and the radius scaled too.
    if (!IsLocal) return {born, Vector4(middle, radius + size * scale)};
    return {born, Vector4(Vector3(place * Vector4(middle, 1)), (radius + size) * scale)};
}

void ParticleSystem::OnEnable() {
    // Room for two overlapping bursts and a lifetime's worth of the rate, to spare growing later:
    // a burst of 10, a rate of 20 and a life of 1.5 reserve 52.
    const float expected = static_cast<float>(Burst) * 2 + _rate * _lifetime.Max + 2;
    _particles.reserve(std::clamp(ToInt(expected), 0, kMostParticles));
    RenderScene& scene = PerRun<RenderScene>();
    scene.ParticleSystems.push_back(this);
    _seenIn = scene.Drawings;
    if (_playsOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    // The scene holds a bare pointer, which must not outlast the time this is enabled.
    std::erase(PerRun<RenderScene>().ParticleSystems, this);
    _particles.clear();
    _isEmitting = false;
    _isEndingDue = false;
}

void ParticleSystem::OnAfterFrame() {
    const float seconds = Time::Delta() * std::max(SimulationSpeed, 0.f);
    // Out of sight, a loop waits, as nothing comes of it but pictures. What has stopped runs its course, since it may
    // switch its object off at the end. Until the first drawing, everything runs.
    if (_loops && _isEmitting && _seenIn < PerRun<RenderScene>().Drawings) {
        _unseenFor += seconds;
        return;
    }
    // Back in sight, it makes up for as much of the wait as can show, in short steps.
    for (float owed = std::min(std::exchange(_unseenFor, 0.f), _lifetime.Max); owed > 0; owed -= kCatchUpStep) {
        Run(std::min(owed, kCatchUpStep));
    }
    Run(seconds);
    if (_isEndingDue && !IsAnyPlaying(Object())) Finish();
}

void ParticleSystem::Run(float seconds) {
    // Advancing comes first, so that new particles are not aged in the step that bears them. An
    // empty list is skipped, which would leave the box inside out.
    if (!_particles.empty()) Advance(seconds);
    if (_isEmitting) EmitOver(seconds);
}

void ParticleSystem::Begin() {
    // A loop that is emitting carries on undisturbed, while a system that plays once starts over
    // and keeps its living particles.
    if (!IsLive() || (_loops && _isEmitting)) return;
    _isEmitting = true;
    _isBurstDue = true;
    _isEndingDue = _ending != Ending::Stay;
    // Below zero the clock counts off the delay, and `EmitOver` emits nothing.
    _clock = -_delay;
    _owed = 0;
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay makes the drag alike at any frame rate: two half steps slow a particle as
    // much as one whole step.
    const float kept = std::exp(-_drag * seconds);
    _lowest = Vector3(std::numeric_limits<float>::max());
    _highest = -_lowest;
    for (Particle& particle : _particles) {
        particle.Velocity = particle.Velocity * kept - kUp * (_gravity * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds / particle.Lifetime;
        _lowest = glm::min(_lowest, particle.Position);
        _highest = glm::max(_highest, particle.Position);
    }
    // Erased after the box is measured, so the box may still include those that died in this step.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= 1; });
}

void ParticleSystem::EmitOver(float seconds) {
    _clock += seconds;
    if (_clock < 0) return;
    if (std::exchange(_isBurstDue, false)) Emit(Burst);
    _owed += _rate * seconds;
    const int due = ToInt(_owed);
    // The remainder is carried over: a rate of 20 at 60 frames a second owes a third of a particle
    // each step, and so emits one every three steps.
    _owed -= static_cast<float>(due);
    Emit(due);

    if (!_loops) {
        // Without a rate, it is over right after the burst, whatever the duration.
        _isEmitting = _rate > 0 && _clock < _duration;
    } else if (_clock >= _duration) {
        // Back to 0 and not to the delay, which holds up only the first round; the next burst
        // comes with the next step.
        _clock = 0;
        _isBurstDue = true;
    }
}

void ParticleSystem::Emit(int count) {
    // What exceeds the room left is dropped for good, as `EmitOver` has already taken it off the
    // account.
    count = std::min(count, kMostParticles - static_cast<int>(_particles.size()));
    if (count <= 0) return;

    Random& random = Random::Looks();
    const Matrix4 place = IsLocal ? Matrix4() : Object().DrawnMatrix();
    for (int i = 0; i < count; ++i) {
        const Vector3 course = PickCourse(_angle);
        const Vector3 inArea = (Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * _area;
        const float spin = _spin.Pick();
        // The 1 lets the object's position count; the velocity below has 0, so that it is only
        // turned and scaled.
        const Vector3 position = place * Vector4(inArea + course * _radius, 1);
        _particles.push_back({.Position = position,
                              .Velocity = place * Vector4(course * _speed.Pick(), 0),
                              .Color = StartColor.At(random.Value()),
                              .Size = _size.Pick() * Length(place[0]),
                              .Angle = spin == 0 ? 0 : random.Value() * 360,
                              .Spin = spin,
                              .Lifetime = std::max(_lifetime.Pick(), kShortestLife)});
        // The first particle in an empty list starts the box anew, since the old one belongs to
        // particles that are gone.
        const bool isFirst = _particles.size() == 1;
        _lowest = isFirst ? position : glm::min(_lowest, position);
        _highest = isFirst ? position : glm::max(_highest, position);
    }
}

void ParticleSystem::Finish() {
    // `Ending::Stay` does not get here, as `Begin` makes no ending due for it.
    _isEndingDue = false;
    if (_ending == Ending::Destroy) {
        Object().Destroy();
    } else {
        Object().SetActive(false);
    }
}

}  // namespace hop
