#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/ParticleSettings.h"

namespace vantor {

/// In world space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float rotation;  // degrees
    float spin;
    float phase;  // of its flutter, in radians
    float age;
    float lifetime;
};

/// Emits and moves particles on game time, whether or not anything draws them. Its fields are those of
/// `ParticleSettings`. It draws on a generator of its own, so effects never change the course of a game.
/// Disabling it drops its particles.
class ParticleSystem final : public Drawable<ParticleSystem> {
public:
    void Describe(Fields& fields) override { _settings.Describe(fields); }

    /// These three also act on the systems of all objects below. `Play` starts a run unless one is going on; after
    /// `Stop` the particles already emitted live out their time; `Clear` removes them.
    void Play();
    void Stop();
    void Clear();

    bool IsEmitting() const { return _emitting; }
    float Duration() const { return _settings.duration; }
    float MaxLifetime() const { return _settings.lifetime.y; }

    const ParticleSettings& Settings() const { return _settings; }

    /// Oldest first.
    std::span<const Particle> Particles() const { return _particles; }

    /// As the particle looks at its present age.
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

private:
    friend class ParticleSimulation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void BeginRun();
    void Simulate(float seconds);
    void Move(Particle& particle, float seconds) const;
    void EmitBursts(float from, float to);
    void EmitStream(float seconds);

    /// `turn` is the particle's place round a circular emitter, from 0 to 1.
    void Emit(Vec3 origin, float turn, float age);
    Ray Launch(float turn);
    float Draw(Vec2 range) { return _generator.Range(range.x, range.y); }

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    RandomGenerator _generator{0};
    Vec3 _lastPosition{0};
    float _runTime = 0;
    float _owed = 0;  // the fraction of a particle that the rates have left over
    bool _emitting = false;
    bool _justBegun = false;
};

}  // namespace vantor
