/*
 * Expands a placement into one matrix per copy. Copies nests the repeat and grid inside the copies
 * placed by hand, then gives every place its scattered poses. The pose itself enters in Scattered,
 * even when there is just one copy. MeshBuilder counts on the order of the list, where a mirror
 * image comes right after its original.
 */
#include "engine/graphics/modelling/Placement.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

namespace vantor {
namespace {

constexpr int MOST_COPIES = 2000;
constexpr int SCATTER_TRIES = 64;

using Matrices = std::vector<Mat4>;

// Every one of `inner` within every one of `outer`.
Matrices Nest(const Matrices& outer, const Matrices& inner) {
    Matrices nested;
    for (const Mat4& parent : outer) {
        for (const Mat4& child : inner) nested.push_back(parent * child);
    }
    return nested;
}

Matrices Cells(const Placement::Grid& grid) {
    const glm::ivec3 count(grid.count);
    Matrices cells;
    for (int i = 0; i < count.x * count.y * count.z; ++i) {
        // x runs fastest: with 2 by 2 by 1 cells, number 3 is cell (1, 1, 0). The line below
        // centres them, so 3 cells at step 2 stand at -2, 0 and 2.
        const Vec3 cell(i % count.x, i / count.x % count.y, i / count.x / count.y);
        cells.push_back(Transform{.position = (cell - Vec3(count - 1) / 2.0f) * grid.step}.ToMatrix());
    }
    return cells;
}

Matrices Steps(const Placement::Repeat& repeat) {
    const Mat4 step = Transform{repeat.step, repeat.turn, Vec3(repeat.scale)}.ToMatrix();
    // The first step stays in place and each later one builds on the last, so turns and scales add
    // up: scale 0.5 gives 1, 0.5, 0.25.
    Matrices steps{Mat4(1)};
    while (std::ssize(steps) < repeat.count) steps.push_back(step * steps.back());
    return steps;
}

}  // namespace

void Placement::Pose::Describe(Fields& fields) {
    fields("position", position)("rotation", rotation)("scale", scale);
    fields.Check(scale.x * scale.y * scale.z != 0, "scale", "must not be zero");
}

void Placement::Scatter::Describe(Fields& fields) {
    fields.InRange("count", count, 1, MOST_COPIES)("area", area)("clear", clear);
    fields("turn", turn)("scale", scale)("seed", seed);
    fields.Check(scale.x > 0 && scale.y > 0, "scale", "must be positive");
}

void Placement::Grid::Describe(Fields& fields) {
    fields("count", count)("step", step);
    fields.Check(std::min({count.x, count.y, count.z}) >= 1 && count.x * count.y * count.z <= MOST_COPIES, "count",
                 "must be at least 1 each way and at most 2000 in all");
}

void Placement::Repeat::Describe(Fields& fields) {
    fields.InRange("count", count, 1, MOST_COPIES)("step", step)("turn", turn)("scale", scale);
    fields.Check(scale > 0, "scale", "must be positive");
}

void Placement::Describe(Fields& fields) {
    pose.Describe(fields);
    fields("scatter", scatter)("grid", grid)("repeat", repeat)("copies", copies)("mirror", mirror);
}

double Placement::CopyCount() const {
    const double byHand = std::max(static_cast<double>(copies.size()), 1.0);
    // The double comes first, so the whole product is worked out in double; limits of 2000 each
    // would overflow an int.
    return byHand * scatter.count * grid.count.x * grid.count.y * grid.count.z * repeat.count * (mirror ? 2 : 1);
}

std::vector<Placement::Copy> Placement::Copies(std::uint64_t seed) const {
    Matrices byHand;
    for (const Pose& copy : copies) byHand.push_back(copy.ToMatrix());
    if (byHand.empty()) byHand.emplace_back(1);

    const Mat4 flip = Transform{.scale = {-1, 1, 1}}.ToMatrix();
    RandomGenerator seeds(seed + static_cast<std::uint64_t>(scatter.seed));
    std::vector<Copy> all;
    for (const Mat4& place : Nest(byHand, Nest(Steps(repeat), Cells(grid)))) {
        for (int i = 0; i < scatter.count; ++i) {
            // Each copy has a seed of its own, so the number of tries one needs does not shift the
            // next.
            const Mat4 matrix = place * Scattered(seeds.Next()).ToMatrix();
            all.push_back({matrix, false});
            // The flip is applied last, across x = 0 of the parent's space.
            if (mirror) all.push_back({flip * matrix, true});
        }
    }
    return all;
}

Transform Placement::Scattered(std::uint64_t seed) const {
    RandomGenerator random(seed);
    // Braces fix the order of the three draws, which plain function arguments would not.
    const auto spread = [&] { return Vec3{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)}; };

    Vec3 offset{0};
    for (int i = 0; i < SCATTER_TRIES; ++i) {
        offset = spread() * scatter.area / 2.0f;
        // Clear is a rectangle in x and z around the middle. If all tries fall inside, the last is
        // kept.
        if (std::abs(offset.x) >= scatter.clear.x / 2 || std::abs(offset.z) >= scatter.clear.y / 2) break;
    }
    return {pose.position + offset, FromEuler(spread() * scatter.turn) * pose.rotation,
            pose.scale * random.Range(scatter.scale.x, scatter.scale.y)};
}

}  // namespace vantor
