/*
 * Advances a 64-bit state by a fixed step and scrambles it into floats and ints; the `Random`
 * functions forward to the current engine's generator, so they share one sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace vantor {

std::uint64_t RandomGenerator::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

float RandomGenerator::Value() {
    // A float holds any 24-bit integer exactly, and dividing by 2^24 - 1 lets the largest draw
    // give exactly 1.
    constexpr int FLOAT_BITS = 24;
    return static_cast<float>(Next() >> (64 - FLOAT_BITS)) / ((1 << FLOAT_BITS) - 1);
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, since the distance between two ints can overflow an int. For Range(3, 7) the
    // count is 4, and a draw of 10 gives 3 + 2 = 5.
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float Random::Value() {
    return Engine::Current().Generator().Value();
}

float Random::Range(float min, float max) {
    return Engine::Current().Generator().Range(min, max);
}

int Random::Range(int min, int maxExclusive) {
    return Engine::Current().Generator().Range(min, maxExclusive);
}

}  // namespace vantor
