/*
 * Joins rows of points into triangles and finishes the mesh that results. `Loft` and `CapEnds`
 * only add triangles, all wound consistently, which `FaceOutwards` relies on to judge the whole
 * surface by one sign. `Weld` redirects triangles to shared points but leaves the unused points in
 * place. `Shade` rebuilds the point list from the triangles, which drops those leftovers and
 * splits points at creases.
 */
#include "engine/graphics/modelling/Surface.h"

#include <algorithm>
#include <tuple>

namespace vantor {
namespace {

// The size of the grid cells to which positions are rounded; points merge when they round to the
// same cell.
constexpr float WELD_STEP = 2e-5f;
// The cosine of about 0.8 degrees.
constexpr float SAME_NORMAL = 0.9999f;
constexpr std::size_t USUAL_VALENCE = 6;

Surface::Triangle MakeTriangle(std::size_t a, std::size_t b, std::size_t c) {
    return {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)};
}

// Unlike `Normalized` it keeps the direction of the tiniest triangles.
Vec3 Direction(Vec3 vector) {
    return SquaredLength(vector) > 0 ? glm::normalize(vector) : UP;
}

}  // namespace

void Surface::Loft(std::size_t rowLength, bool wraps) {
    // Stops before the last row, which has none to join: 12 points in rows of 4 start rows at 0
    // and 4. The number of points must be a multiple of `rowLength`.
    for (std::size_t row = 0; row + rowLength < points.size(); row += rowLength) {
        for (std::size_t i = 0; i < rowLength - (wraps ? 0 : 1); ++i) {
            const std::size_t here = row + i;
            const std::size_t next = row + (i + 1) % rowLength;
            triangles.push_back(MakeTriangle(here, next, here + rowLength));
            triangles.push_back(MakeTriangle(next, next + rowLength, here + rowLength));
        }
    }
}

void Surface::CapEnds(std::size_t rowLength, std::span<const Triangle> cap) {
    std::vector<Triangle> fan;
    // A row of 4 gives (0, 1, 2) and (0, 2, 3). This suits rows where point 0 sees all the others,
    // such as convex ones.
    for (std::size_t i = 1; i + 1 < rowLength; ++i) fan.push_back(MakeTriangle(0, i, i + 1));

    const std::size_t last = points.size() - rowLength;
    for (const auto& [a, b, c] : cap.empty() ? fan : cap) {
        // Reversed at the first row only, so that the two caps face opposite ways and agree with
        // the winding of the loft.
        triangles.push_back({c, b, a});
        triangles.push_back(MakeTriangle(last + a, last + b, last + c));
    }
}

void Surface::Weld() {
    std::vector<std::tuple<float, float, float, std::uint32_t>> cells;
    for (const Point& point : points) {
        const Vec3 cell = glm::round(point.position / WELD_STEP);
        // The index comes last in the tuple, so after sorting the lowest index of each cell leads
        // its run and becomes the keeper.
        cells.emplace_back(cell.x, cell.y, cell.z, static_cast<std::uint32_t>(cells.size()));
    }
    std::ranges::sort(cells);

    std::vector<std::uint32_t> keeper(points.size());
    for (std::size_t i = 0, first = 0; i < cells.size(); ++i) {
        const auto& [x, y, z, index] = cells[i];
        // Borrows the leader's index so that only the three coordinates are compared.
        if (std::tie(x, y, z, std::get<3>(cells[first])) != cells[first]) first = i;
        keeper[index] = std::get<3>(cells[first]);
    }
    for (Triangle& triangle : triangles) {
        for (std::uint32_t& corner : triangle) corner = keeper[corner];
    }
    std::erase_if(triangles, [](const Triangle& t) { return t[0] == t[1] || t[1] == t[2] || t[2] == t[0]; });
}

void Surface::FaceOutwards() {
    if (points.empty()) return;
    const Vec3 origin = points.front().position;
    // Six times the signed volume, summed over tetrahedra from one of the surface's own points,
    // which keeps the numbers small for a form far from the origin. Only the sign matters.
    float volume = 0;
    for (const auto& [a, b, c] : triangles) {
        volume +=
            glm::dot(points[a].position - origin, glm::cross(points[b].position - origin, points[c].position - origin));
    }
    if (volume >= 0) return;
    for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

void Surface::Shade(float creaseDegrees) {
    // Weighted by area, so that a broad face stays flat and its narrow bevel does the turning.
    std::vector<Vec3> areas;
    std::vector<Vec3> facings;
    std::vector<std::vector<std::uint32_t>> around(points.size());
    for (auto& neighbours : around) neighbours.reserve(USUAL_VALENCE);
    for (const Triangle& triangle : triangles) {
        const auto& [a, b, c] = triangle;
        for (const std::uint32_t corner : triangle) around[corner].push_back(static_cast<std::uint32_t>(areas.size()));
        // The cross product's length is twice the triangle's area, so plain sums of these are
        // weighted by area.
        areas.push_back(glm::cross(points[b].position - points[a].position, points[c].position - points[a].position));
        facings.push_back(Direction(areas.back()));
    }

    // From 180 degrees on, -2 lies below any cosine, so that rounding cannot exclude a face.
    const float crease = creaseDegrees < 180 ? std::cos(glm::radians(creaseDegrees)) : -2;
    std::vector<Point> shaded;
    std::vector<Triangle> rejoined = triangles;
    // Each face round a point sums the faces within the crease angle of itself, and faces with
    // nearly equal results share a copy. At a cube's corner a crease of 50 makes three copies, one
    // of 180 a single one.
    for (std::uint32_t point = 0; point < points.size(); ++point) {
        const std::size_t firstCopy = shaded.size();
        for (const std::uint32_t face : around[point]) {
            Vec3 sum{0};
            for (const std::uint32_t other : around[point]) {
                if (other == face || glm::dot(facings[face], facings[other]) >= crease) sum += areas[other];
            }
            const Vec3 normal = Direction(sum);

            // Starts at this point's own copies, so it never joins points that merely have similar
            // normals.
            std::size_t copy = firstCopy;
            while (copy < shaded.size() && glm::dot(shaded[copy].normal, normal) < SAME_NORMAL) ++copy;
            if (copy == shaded.size()) shaded.push_back({points[point].position, points[point].station, normal});
            // Looks in the old triangles, since `rejoined` already mixes in new indices. It finds
            // one corner per face, so a triangle must have three different corners, as it does
            // after `Weld`.
            const auto corner = std::ranges::find(triangles[face], point) - triangles[face].begin();
            rejoined[face][corner] = static_cast<std::uint32_t>(copy);
        }
    }
    points = std::move(shaded);
    triangles = std::move(rejoined);
}

}  // namespace vantor
