#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/content/Schema.h"
#include "engine/render/Gradient.h"

namespace hop {

/// A number picked anew for each particle. Content writes one number, or the least and the most.
struct Spread {
    float Pick() const;

    float Min = 0;
    float Max = 0;
};

void ReadValue(const Value& value, Spread& out);

enum class ParticleLook { Puff, Glow, Spark, Star, Square, Ring, Disc, Streak };

/// Throws small pictures from its object. Playing, stopping and clearing also reach the systems below it.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vector3 Position;  ///< In the world, or relative to the object for a local system.
        Vector3 Velocity;
        hop::Color Color;
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
        float Age = 0;  ///< 0..1
        float Lifetime = 0;
    };

    static void Describe(Schema<ParticleSystem>& schema);

    /// Starts from the beginning, unless it loops and is emitting already.
    void Play();
    /// Emits no more; the living particles run their course.
    void Stop();
    void Clear();
    /// It emits, or has living particles.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    std::span<const Particle> Particles() const { return _particles; }
    /// Spheres in the world that hold what it may show soon: the room of its new particles, and its living ones.
    std::array<Vector4, 2> Reach() const;
    /// A drawing could show it. A loop that the last drawing could not show holds still.
    void MarkSeen(int drawing) { _seenIn = drawing; }
    /// How a particle is drawn at its age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    float SimulationSpeed = 1;
    Gradient StartColor;  ///< Each particle takes a random colour of it.
    int Burst = 0;        ///< Particles thrown at once at the start of each round.

    ParticleLook Look = ParticleLook::Puff;
    bool IsAdditive = false;
    bool IsLocal = false;  ///< The particles move with the object.
    bool IsFlat = false;   ///< They lie level, and do not face the camera.

private:
    /// What becomes of the object once the system and those below it have run out.
    enum class Ending { Stay, Deactivate, Destroy };

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    void Begin();
    void Run(float seconds);
    void Advance(float seconds);
    void EmitOver(float seconds);
    void Emit(int count);
    void Finish();

    bool _playsOnEnable = true;
    bool _loops = false;
    float _duration = 1;
    float _delay = 0;
    float _rate = 0;  ///< Particles a second.
    Spread _lifetime{1, 1};
    Spread _speed{1, 1};
    Spread _size{0.3f, 0.3f};
    Spread _spin;
    Spread _angle{0, 180};  ///< Between a particle's course and the object's up.
    Vector3 _area;          ///< Size of the box in which they are born.
    float _radius = 0;      ///< How far along its course a particle is born.
    float _gravity = 0;
    float _drag = 0;
    float _growth = 0;  ///< Size at the end of life, as a part of the first.
    Gradient _tint;     ///< Over a particle's life.
    Ending _ending = Ending::Stay;

    std::vector<Particle> _particles;
    Vector3 _lowest;  ///< The corners of the box of the living particles, as they were last moved.
    Vector3 _highest;
    int _seenIn = 0;
    float _unseenFor = 0;  ///< How long it has waited out of sight.
    bool _isEmitting = false;
    bool _isBurstDue = false;
    bool _isEndingDue = false;
    float _clock = 0;
    float _owed = 0;  ///< The fraction of a particle that the rate has built up.
};

}  // namespace hop
