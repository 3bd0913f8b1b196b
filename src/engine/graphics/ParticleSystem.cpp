/*
 * Ages, moves and emits particles for each enabled system whenever the effects phase runs.
 * Starting a run only raises flags; the next simulation step notes where the emitter stands,
 * prewarms if asked, and then emits. Each step moves the living particles first, removes the
 * expired ones, and then adds new ones from the steady rates and from timed bursts, which meet in
 * one function that enforces the particle limit. All random draws come from the system's own
 * generator, so the order of draws decides how an effect looks.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Time.h"

namespace vantor {
namespace {

constexpr float PREWARM_STEP = 0.1f;
constexpr float FLUTTER_RATE = 2.6f;  // radians a second
constexpr float BURST_JITTER = 0.7f;  // of the gap between two neighbours on a circle

// Reads evenly spaced keys at `t` with linear blending. With three keys, t = 0.75 gives place 1.5,
// halfway between the second and the third.
template <class T>
T Sample(const std::vector<T>& keys, float t, T fallback) {
    if (keys.size() < 2) return keys.empty() ? fallback : keys.front();
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    // At t = 1 the place is the last index itself. Holding the key one lower keeps `key + 1` in
    // range, and the blend weight becomes 1.
    const std::size_t key = std::min(static_cast<std::size_t>(place), keys.size() - 2);
    return Lerp(keys[key], keys[key + 1], place - static_cast<float>(key));
}

template <class Action>
void ForEachSystem(SceneObject& root, Action act) {
    root.Walk(Search::IncludeInactive, [&](SceneObject& object) {
        if (auto* system = object.Get<ParticleSystem>()) act(*system);
    });
}

}  // namespace

class ParticleSimulation final : public System {
public:
    ParticleSimulation() : System(Phase::Effects) {}

    void Run() override {
        ParticleSystem::ForEachEnabled([](ParticleSystem& system) { system.Simulate(Time::Delta()); });
    }

    // Each system takes one value from here as its own seed when it is created, so systems do not
    // share a sequence.
    RandomGenerator seeds{0};
};

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.BeginRun(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._particles.clear(); });
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.color * Sample(_settings.colorOverLife, particle.age / particle.lifetime, WHITE);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * Sample(_settings.sizeOverLife, particle.age / particle.lifetime, 1.0f);
}

void ParticleSystem::OnCreate() {
    _generator = RandomGenerator(AppState<ParticleSimulation>().seeds.Next());
    _particles.reserve(_settings.maxParticles);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (_settings.playOnEnable) BeginRun();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // Without this, the guard in `BeginRun` would turn away the run that the next `OnEnable` asks
    // for.
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::BeginRun() {
    if (_emitting) return;
    _emitting = true;
    _justBegun = true;
    _runTime = 0;
    _owed = 0;
}

void ParticleSystem::Simulate(float seconds) {
    // Only now is the emitter surely in place: whoever started it may have moved it afterwards.
    if (std::exchange(_justBegun, false)) {
        // Set at the start of every run, so that distance covered between runs leaves no trail.
        _lastPosition = Object().Position();
        // The flag is already cleared, so these nested calls do not warm up again. The emitter
        // counts as standing still meanwhile, so `rateOverDistance` adds nothing.
        for (float warmed = 0; _settings.prewarm && warmed < MaxLifetime(); warmed += PREWARM_STEP) {
            Simulate(PREWARM_STEP);
        }
    }
    if (seconds <= 0) return;

    // This comes before emission because `Emit` already moves each new particle through its own
    // part of the step; the other order would move it twice.
    for (Particle& particle : _particles) Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting) return;

    // A single run streams only up to its end: with a duration of 1 and 0.95 gone, a step of 0.1
    // streams for 0.05 seconds.
    EmitStream(_settings.looping ? seconds : std::min(seconds, Duration() - _runTime));
    EmitBursts(_runTime, _runTime + seconds);
    _runTime += seconds;
    while (_settings.looping && _runTime >= Duration()) {
        // The step ran past the end of the loop, so the bursts at the start of the next one are
        // due as well. From 0.95, a step of 0.1 at duration 1 covers 0.95 to 1.05 and then 0 to
        // 0.05.
        _runTime -= Duration();
        EmitBursts(0, _runTime);
    }
    // A looping run has just been wrapped below its duration and goes on; a single run ends here.
    _emitting = _runTime < Duration();
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    particle.velocity.y -= _settings.gravity * seconds;
    // The exponential makes the loss independent of the step length: two half steps multiply to
    // the same factor as a whole one. Drift is added outside the velocity, so drag never wears it
    // down.
    particle.velocity *= std::exp(-_settings.drag * seconds);
    particle.position += (particle.velocity + _settings.drift) * seconds;
    if (_settings.flutter != 0) {
        const float swing = particle.phase + particle.age * FLUTTER_RATE;
        // The phase enters the cosine twice, so it also varies the shape of the path: at 0 the
        // particle circles, at a quarter turn it swings along a diagonal.
        particle.position += Vec3(std::sin(swing), std::cos(swing + particle.phase), 0) * (_settings.flutter * seconds);
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : _settings.bursts) {
        // The start is included and the end is not, so a burst on the border of two successive
        // steps fires once.
        if (burst.time < from || burst.time >= to) continue;
        const float firstTurn = _generator.Value();
        for (int i = 0; i < burst.count; ++i) {
            // The jitter is less than a whole gap, so neighbours keep their order. With a count of
            // 4, the first lies 0 to 0.175 of a turn past `firstTurn` and the second 0.25 to
            // 0.425.
            const float place = static_cast<float>(i) + _generator.Value() * BURST_JITTER;
            Emit(Object().Position(), firstTurn + place / static_cast<float>(burst.count), 0);
        }
    }
}

// Spreads the particles over the frame's path and time, so that a fast emitter leaves an even trail and not clumps.
void ParticleSystem::EmitStream(float seconds) {
    const Vec3 from = std::exchange(_lastPosition, Object().Position());
    const float wanted = _settings.rate * seconds + _settings.rateOverDistance * glm::distance(from, _lastPosition);
    // Bounds the loop below when the emitter jumps a long way in one step.
    const float due = std::min(wanted, static_cast<float>(_settings.maxParticles));
    // The leftover fraction brings the first particle forward. With 0.6 owed and 0.9 due, one is
    // emitted at 0.4, and 0.5 is owed afterwards. As `_owed` stays below 1, nothing due means no
    // pass through the loop and no division by zero.
    float next = 1 - _owed;
    for (; next <= due; ++next) {
        const float share = next / due;
        Emit(Lerp(from, _lastPosition, share), _generator.Value(), (1 - share) * seconds);
    }
    _owed = std::fmod(_owed + due, 1.0f);
}

void ParticleSystem::Emit(Vec3 origin, float turn, float age) {
    // When the system is full the new particle is dropped; the old ones are never replaced.
    if (std::ssize(_particles) >= _settings.maxParticles) return;
    const Ray launch = Launch(turn);
    const Quat rotation = Object().Rotation();
    const auto& colors = _settings.colors;
    Particle particle{
        .position = origin + rotation * launch.origin,
        .velocity = rotation * launch.direction * Draw(_settings.speed),
        .color = colors.empty() ? WHITE : colors[_generator.Range(0, static_cast<int>(colors.size()))],
        .size = Draw(_settings.size),
        .rotation = Draw(_settings.rotation),
        .spin = Draw(_settings.spin),
        .phase = Draw({0, 2 * PI}),
        .age = 0,
        .lifetime = Draw(_settings.lifetime),
    };
    Move(particle, age);
    _particles.push_back(particle);
}

Ray ParticleSystem::Launch(float turn) {
    const Vec2 round(std::cos(2 * PI * turn), std::sin(2 * PI * turn));
    const Vec3 level(round.x, 0, round.y);
    const float lowest = _settings.shape == EmitterShape::Cone ? std::cos(glm::radians(_settings.angle)) : -1;
    // Heights drawn evenly spread directions evenly over a sphere or its cap, whereas even angles
    // would crowd them at the pole. A cone of 25 degrees draws from about 0.906 to 1.
    const float height = Draw({lowest, 1});
    const Vec3 scattered = level * std::sqrt(std::max(1 - height * height, 0.0f)) + UP * height;

    switch (_settings.shape) {
        case EmitterShape::Circle: return {Vec3(round, 0) * _settings.radius, Vec3(round, 0)};
        case EmitterShape::Ground: return {level * _settings.radius, level};
        case EmitterShape::Cone: return {level * Draw({0, _settings.radius}), scattered};
        case EmitterShape::Box:
            return {Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})} * _settings.box / 2.0f, scattered};
        case EmitterShape::Sphere: break;
    }
    return {scattered * Draw({0, _settings.radius}), scattered};
}

}  // namespace vantor
