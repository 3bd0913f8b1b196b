#pragma once

#include <cstdint>
#include <iterator>

namespace vantor {

/// A small seeded generator (SplitMix64) that gives the same numbers with every compiler.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();

    /// Uniform in [0, 1], both ends included.
    float Value();

    /// Uniform in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// Uniform in [min, maxExclusive); `min` when that range is empty.
    int Range(int min, int maxExclusive);

private:
    std::uint64_t _state;
};

/// The running app's generator, for whatever decides the game. Main thread only.
namespace Random {

float Value();
float Range(float min, float max);
int Range(int min, int maxExclusive);

/// One element at random; a value-initialised one for an empty list.
template <class List>
auto Pick(const List& list) {
    using Element = std::iter_value_t<decltype(std::begin(list))>;
    return std::empty(list) ? Element{} : list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
}  // namespace vantor
