/*
 * Reads the settings of a particle system and its bursts and checks them against fixed limits.
 * Some checks compare fields with each other, so they must follow the reading of both.
 */
#include "engine/graphics/ParticleSettings.h"

#include "engine/assets/Fields.h"

namespace vantor {
namespace {

constexpr int MOST_PARTICLES = 2000;
constexpr float HIGHEST_RATE = 10'000;
// Keeps durations and lifetimes above zero.
constexpr float SHORTEST_TIME = 0.01f;
constexpr float LONGEST_TIME = 120;

}  // namespace

void ParticleBurst::Describe(Fields& fields) {
    // Bounds the time only by the longest duration allowed; the owning settings compare it with
    // their actual one.
    fields.InRange("time", time, 0, LONGEST_TIME).InRange("count", count, 0, MOST_PARTICLES);
}

void ParticleSettings::Describe(Fields& fields) {
    fields.InRange("duration", duration, SHORTEST_TIME, LONGEST_TIME);
    fields("looping", looping)("playOnEnable", playOnEnable)("prewarm", prewarm);
    fields.InRange("maxParticles", maxParticles, 1, MOST_PARTICLES);

    fields("bursts", bursts);
    for (const ParticleBurst& burst : bursts) {
        // Needs the duration read above. The end itself is excluded: with a duration of 2, a burst
        // at 1.9 passes and one at 2 does not.
        fields.Check(burst.time < duration, "bursts", "must lie within the duration");
    }
    fields.InRange("rate", rate, 0, HIGHEST_RATE).InRange("rateOverDistance", rateOverDistance, 0, HIGHEST_RATE);
    fields("shape", shape)("radius", radius)("angle", angle)("box", box);

    fields("lifetime", lifetime)("speed", speed)("size", size)("rotation", rotation)("spin", spin);
    // x is the least and y the greatest lifetime. Equal values pass, as in (1, 1), while (2, 1)
    // fails. The message repeats the two constants as text, so keep them in step.
    fields.Check(lifetime.x >= SHORTEST_TIME && lifetime.x <= lifetime.y && lifetime.y <= LONGEST_TIME, "lifetime",
                 "must be a rising pair between 0.01 and 120");
    fields("drift", drift)("gravity", gravity)("drag", drag)("flutter", flutter);
    fields.Check(drag >= 0, "drag", "must not be negative");

    fields("sprite", sprite)("colors", colors)("colorOverLife", colorOverLife)("sizeOverLife", sizeOverLife);
    fields("aspect", aspect)("stretch", stretch).InRange("additive", additive, 0, 1)("level", level)("onTop", onTop);
}

}  // namespace vantor
