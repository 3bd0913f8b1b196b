#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vantor {

class Fields;

/// Where particles start and which way they fly, in the emitter's own space.
enum class EmitterShape {
    Sphere,  // within `radius`, outwards
    Circle,  // on an upright circle of `radius` that faces along z, outwards, a burst evenly spread
    Ground,  // the same on a level circle
    Cone,    // within `radius`, along +y give or take `angle`
    Box,     // within `box`, in any direction
};

/// The cells of the particle sheet, `assets/effects/sprites.svg`, row by row.
enum class ParticleSprite { Dot, Glow, Star, Spark, Ring, Puff, Streak, Burst, Leaf, Petal, Flake, Shard, Swirl, Rays };

struct ParticleBurst {
    void Describe(Fields& fields);

    float time = 0;  // seconds into each run
    int count = 1;
};

/// What a `ParticleSystem` emits. A pair is a range, from which each particle draws a value of its own. Lengths are in
/// world units whatever the emitter's scale, times in game seconds, and angles in degrees.
struct ParticleSettings {
    void Describe(Fields& fields);

    float duration = 1;  // of one run
    bool looping = false;
    bool playOnEnable = true;
    bool prewarm = false;  // starts as if it had been running for a whole lifetime
    int maxParticles = 64;

    std::vector<ParticleBurst> bursts;
    float rate = 0;              // particles a second
    float rateOverDistance = 0;  // particles for each unit that the emitter moves

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};

    Vec2 lifetime{1, 1};
    Vec2 speed{0, 0};
    Vec2 size{0.2f, 0.2f};
    Vec2 rotation{0, 0};
    Vec2 spin{0, 0};  // a second

    Vec3 drift{0};      // a steady velocity in the world, such as wind
    float gravity = 0;  // downward acceleration
    float drag = 0;     // speed falls by a factor of e this many times a second
    float flutter = 0;  // the speed of a meander about the path

    ParticleSprite sprite = ParticleSprite::Dot;
    std::vector<Color> colors;         // each particle takes one; none means white
    std::vector<Color> colorOverLife;  // multipliers, evenly spaced from birth to death
    std::vector<float> sizeOverLife;   // likewise
    float aspect = 1;                  // a sprite's length over its size
    float stretch = 0;                 // above 0 a sprite points along its motion, longer by these seconds of it
    float additive = 0;                // 0 covers what is behind, 1 only brightens it
    bool level = false;                // lies flat instead of facing the camera
    bool onTop = false;                // is never hidden by meshes
};

}  // namespace vantor
