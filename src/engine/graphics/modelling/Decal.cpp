/*
 * Turns an outline of yaw and pitch angles into a patch of triangles that lies on another surface.
 * ProjectDecal drives it: OutlineOf gives the border in degrees, AngleMesh fills and refines it
 * while it is still flat, and PointOn casts a ray for each mesh point to find its place and
 * normal. Refining comes before casting because only corners are cast; the triangles between them
 * stay flat. A raised decal ends with AddRim, which closes the gap around its border.
 */
#include "engine/graphics/modelling/Decal.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/intersect.hpp>
#include <map>

#include "engine/graphics/modelling/Curves.h"

namespace vantor {
namespace {

constexpr float LONGEST_EDGE = 22;   // degrees; on a head, such a chord sags by less than the clearance
constexpr float CLEARANCE = 0.008f;  // metres, as is the next
constexpr float LAYER_STEP = 0.003f;
constexpr float OVAL_METRES_PER_DEGREE = 0.008f;  // for choosing the number of its sides
constexpr float RAISED_COARSENESS = 1.5f;
constexpr float RIM_FLARE = 1.2f;
constexpr Vec3 OFF_THE_SEAMS{2.3e-4f, 1.3e-4f, 0.7e-4f};  // so that no ray slips between two of the host's triangles

using Edge = std::pair<std::uint32_t, std::uint32_t>;

// Triangles over an outline of [yaw, pitch] angles, small enough to follow a curved surface.
class AngleMesh {
public:
    AngleMesh(std::vector<Vec2> outline, float longestEdge) : _points(std::move(outline)) {
        for (const auto& [a, b, c] : Triangulate(_points)) Add(a, b, c);
        do {
            while (FlipAnEdge()) {
            }
        } while (SplitLongestEdge(longestEdge));
    }

    const std::vector<Vec2>& Points() const { return _points; }

    std::vector<Surface::Triangle> Triangles() const {
        std::vector<Surface::Triangle> triangles;
        // Each triangle is stored under its three directed edges, and only the one starting at its
        // lowest index passes. Triangle 2, 5, 9 is emitted at edge 2-5 and skipped at 5-9 and 9-2.
        for (const auto& [edge, apex] : _apexes) {
            if (edge.first < std::min(edge.second, apex)) triangles.push_back({edge.first, edge.second, apex});
        }
        return triangles;
    }

private:
    void Add(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        _apexes[{a, b}] = c;
        _apexes[{b, c}] = a;
        _apexes[{c, a}] = b;
    }

    // Degrees of yaw grow shorter towards the poles.
    float Length(std::uint32_t from, std::uint32_t to) const {
        const Vec2 a = _points[from], b = _points[to];
        // The pitch on the edge that is closest to 0, where a degree of yaw is widest, so that the
        // length is not underrated. From pitch 60 to 80, 20 degrees of yaw count as 20 * cos 60 =
        // 10; an edge that crosses 0 counts all 20.
        const float nearestToLevel = std::clamp(0.0f, std::min(a.y, b.y), std::max(a.y, b.y));
        return glm::length((b - a) * Vec2(std::cos(glm::radians(nearestToLevel)), 1));
    }

    bool TurnsLeft(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
        return SignedArea(std::array{_points[a], _points[b], _points[c]}) > 0;
    }

    // Exchanges the diagonal of two triangles for a shorter one, which keeps them from being slivers.
    bool FlipAnEdge() {
        // Copied, not referenced, because the erase below destroys the entry while its corners are
        // still needed.
        for (const auto [edge, c] : _apexes) {
            const auto [a, b] = edge;
            const auto twin = _apexes.find({b, a});
            if (twin == _apexes.end()) continue;
            const std::uint32_t d = twin->second;
            // Only a strictly shorter diagonal counts, so the total length keeps falling and the
            // flipping ends. Both new triangles must turn left, which fails where the four corners
            // form a dent.
            if (Length(c, d) >= Length(a, b) || !TurnsLeft(a, d, c) || !TurnsLeft(d, b, c)) continue;
            _apexes.erase({a, b});
            _apexes.erase({b, a});
            Add(a, d, c);
            Add(d, b, c);
            return true;
        }
        return false;
    }

    bool SplitLongestEdge(float limit) {
        const auto length = [this](const auto& entry) { return Length(entry.first.first, entry.first.second); };
        const auto longest = std::ranges::max_element(_apexes, {}, length);
        if (longest == _apexes.end() || length(*longest) <= limit) return false;

        const auto [a, b] = longest->first;
        const auto middle = static_cast<std::uint32_t>(_points.size());
        _points.push_back((_points[a] + _points[b]) / 2.0f);
        // An inner edge has a triangle on both sides, and both are halved at the same middle
        // point, which leaves no crack. A border edge has just one.
        for (const Edge side : {Edge{a, b}, Edge{b, a}}) {
            const auto half = _apexes.extract(side);
            if (!half) continue;
            Add(side.first, middle, half.mapped());
            Add(middle, side.second, half.mapped());
        }
        return true;
    }

    std::vector<Vec2> _points;
    std::map<Edge, std::uint32_t> _apexes;  // the third corner of the triangle to the left of each edge
};

std::vector<Vec2> OutlineOf(const Form& form, float detail) {
    if (!form.points.empty()) return ClosedOutline(form.points, form.curved, detail);
    const int sides = form.sides > 0
                          ? form.sides
                          : CircleSides(std::max(form.radii.x, form.radii.y) * OVAL_METRES_PER_DEGREE, detail);
    std::vector<Vec2> oval;
    for (int i = 0; i < sides; ++i) {
        oval.push_back(form.center +
                       CirclePoint(static_cast<float>(i) / static_cast<float>(sides), form.boxiness) * form.radii);
    }
    return oval;
}

// Where a ray from the origin leaves the host.
Surface::Point PointOn(const Surface& host, Vec2 angles) {
    const Vec3 ray = glm::normalize(FromEuler({-angles.y, angles.x, 0}) * FORWARD + OFF_THE_SEAMS);
    // Returned as it stands if nothing is hit: the origin, with the ray as its normal.
    Surface::Point hit{.position = Vec3(0), .normal = ray};
    // The farthest hit wins, so on a host that folds over itself the decal lands on the outermost
    // layer. Starting at 0 also drops hits behind the origin.
    float farthest = 0;
    for (const auto& [i, j, k] : host.triangles) {
        const Surface::Point &a = host.points[i], &b = host.points[j], &c = host.points[k];
        Vec2 shares;
        float distance = 0;
        if (!glm::intersectRayTriangle(Vec3(0), ray, a.position, b.position, c.position, shares, distance)) continue;
        if (distance <= farthest) continue;
        farthest = distance;
        hit.position = ray * distance;
        hit.normal = glm::normalize(a.normal * (1 - shares.x - shares.y) + b.normal * shares.x + c.normal * shares.y);
    }
    return hit;
}

// Joins the open edges of a raised decal to the host, `height` below them.
void AddRim(Surface& surface, float height) {
    std::vector<Edge> edges;
    // Two triangles that wind alike run along their shared edge in opposite directions, so an edge
    // without its reverse lies on the border.
    for (const auto& [a, b, c] : surface.triangles) edges.insert(edges.end(), {{a, b}, {b, c}, {c, a}});
    std::ranges::sort(edges);
    std::vector<Edge> open;
    std::ranges::copy_if(edges, std::back_inserter(open), [&](Edge edge) {
        return !std::ranges::binary_search(edges, Edge{edge.second, edge.first});
    });

    std::map<std::uint32_t, Vec3> outwards;
    for (const auto& [a, b] : open) {
        const Vec3 along = surface.points[b].position - surface.points[a].position;
        for (const std::uint32_t end : {a, b}) {
            // Points away from a triangle that winds counter-clockwise about its normal. A corner
            // sums this over its open edges, so its foot moves out between them.
            outwards[end] += Normalized(glm::cross(along, surface.points[end].normal));
        }
    }
    std::map<std::uint32_t, std::uint32_t> feet;
    for (const auto& [index, direction] : outwards) {
        const Surface::Point top = surface.points[index];
        const Vec3 out = Normalized(direction);
        feet[index] = static_cast<std::uint32_t>(surface.points.size());
        // Down by the full height, back to the host's level, and out by half of it: a height of
        // 0.02 gives 0.01 outwards.
        surface.points.push_back(
            {top.position + (out / 2.0f - top.normal) * height, 0, Normalized(out * RIM_FLARE + top.normal / 4.0f)});
    }
    for (const auto& [a, b] : open) {
        // From b to a, against the open edge, so that the rim winds like the triangle it joins.
        surface.triangles.push_back({b, a, feet[a]});
        surface.triangles.push_back({b, feet[a], feet[b]});
    }
}

}  // namespace

Surface ProjectDecal(const Form& form, const Surface& host, float detail) {
    const std::vector<Vec2> outline = OutlineOf(form, detail);
    if (outline.empty() || host.triangles.empty()) return {};

    // A raised decal stands clear of its host, and so can do with larger triangles.
    const AngleMesh mesh(outline, LONGEST_EDGE * (form.raise > 0 ? RAISED_COARSENESS : 1) / std::max(detail, 1.0f));
    const float height = CLEARANCE + form.raise + LAYER_STEP * static_cast<float>(form.layer);
    Surface surface;
    for (const Vec2 angles : mesh.Points()) {
        Surface::Point point = PointOn(host, angles);
        point.position += point.normal * height;
        surface.points.push_back(point);
    }
    surface.triangles = mesh.Triangles();
    surface.Weld();
    // AddRim matches edges by point index, not by position, so the indices must be final by now.
    if (form.raise > 0) AddRim(surface, height);
    return surface;
}

}  // namespace vantor
