/*
 * Resamples a stroke to a fixed number of evenly spaced points, then shifts and scales them into
 * one flat array. Normalize turns away strokes of fewer than two points first, because Resample
 * reads points[0] and points[1] unchecked.
 */
#include "recognition/GestureNormalizer.h"

#include <algorithm>

namespace vantor::GestureNormalizer {
namespace {

constexpr float NEGLIGIBLE_LENGTH = 1e-6f;

std::array<Vec3, SAMPLE_COUNT> Resample(Stroke points) {
    std::array<Vec3, SAMPLE_COUNT> samples;
    samples.fill(points.front());
    const float total = ArcLength(points);
    if (total < NEGLIGIBLE_LENGTH) return samples;

    // The samples come in order, so one walk along the stroke finds the segment of each.
    std::size_t segment = 0;
    float start = 0;
    float end = glm::distance(points[0], points[1]);
    for (std::size_t i = 0; i < SAMPLE_COUNT; ++i) {
        // 32 samples span 31 gaps, so a stroke 3.1 long is sampled every 0.1 and the last sample
        // falls on its end.
        const float distance = total * static_cast<float>(i) / (SAMPLE_COUNT - 1);
        // The size test keeps segment + 1 a valid index when the last distance reaches the end of
        // the stroke.
        while (end <= distance && segment + 2 < points.size()) {
            ++segment;
            start = end;
            end += glm::distance(points[segment], points[segment + 1]);
        }
        // Repeated points make a segment of no length, which would divide by zero.
        const float fraction = end - start < NEGLIGIBLE_LENGTH ? 0 : (distance - start) / (end - start);
        samples[i] = Lerp(points[segment], points[segment + 1], fraction);
    }
    return samples;
}

}  // namespace

Samples Normalize(Stroke points) {
    Samples flat{};
    if (points.size() < 2) return flat;

    const auto samples = Resample(points);
    const Vec3 size = Extents(samples);
    const float longest = std::max({size.x, size.y, size.z});
    // One scale for all three axes keeps the stroke's proportions.
    const float scale = longest < NEGLIGIBLE_LENGTH ? 1 : longest;

    auto out = flat.begin();
    for (const Vec3& sample : samples) {
        const Vec3 placed = (sample - samples.front()) / scale;
        out = std::ranges::copy(std::array{placed.x, placed.y, placed.z}, out).out;
    }
    return flat;
}

}  // namespace vantor::GestureNormalizer
