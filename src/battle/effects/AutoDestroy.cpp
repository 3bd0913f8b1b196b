/*
 * Fixes an end time when the object starts and destroys the whole object once game time reaches
 * it.
 */
#include "battle/effects/AutoDestroy.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/graphics/ParticleSystem.h"

namespace vantor {
namespace {

constexpr float MARGIN = 0.5f;  // seconds after the last particle

}  // namespace

void AutoDestroy::Describe(Fields& fields) {
    fields("_useParticleDuration", _useParticleDuration)("_lifetime", _lifetime);
}

void AutoDestroy::OnStart() {
    const auto* particles = _useParticleDuration ? Sibling<ParticleSystem>() : nullptr;
    // A duration of 1 and a longest particle life of 0.5 give 2 seconds with the margin. Without a
    // particle system `_lifetime` applies, even if `_useParticleDuration` is set.
    _endTime = Time::Now() + (particles ? particles->Duration() + particles->MaxLifetime() + MARGIN : _lifetime);
}

void AutoDestroy::OnUpdate() {
    if (Time::Now() >= _endTime) Object().Destroy();
}

}  // namespace vantor
