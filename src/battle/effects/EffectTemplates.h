#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Random.h"

namespace vantor {

/// Variants of one effect. Each carries an `AutoDestroy`, so nobody keeps track of the copies.
using EffectTemplates = std::vector<const Template*>;

/// Copies one variant, picked at random. An empty list or slot gives nothing.
inline void SpawnEffect(const EffectTemplates& variants, Vec3 position) {
    if (const Template* effect = Random::Pick(variants)) effect->Instantiate(position);
}

}  // namespace vantor
