/*
 * Builds a tube in two passes: the path is sampled into sections with a centre and two radii, then
 * a ring of points is placed round each section. A direction called `front` is carried from
 * section to section to keep the rings aligned. Rounded ends are further rings at the first and
 * last section, all with the same number of points, so that one loft joins everything.
 */
#include "engine/graphics/modelling/Tube.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/modelling/Curves.h"

namespace vantor {
namespace {

constexpr float STEPS_ACROSS_A_JOINT = 5;
constexpr float STEPS_FOR_A_SWELL = 2;
constexpr float ALONG_Z = 0.85f;  // the cosine above which a tube counts as starting along z

struct Section {
    Surface::Station station;
    Vec2 radii;
};

// The path needs at least two nodes. Indices beyond its ends are clamped, so the first and last
// node double as their own outer neighbours for the spline.
std::vector<Section> SampleSections(const Form& form, float detail) {
    const auto last = std::ssize(form.path) - 1;
    const auto node = [&](std::ptrdiff_t i) -> const TubeNode& { return form.path[std::clamp(i, {}, last)]; };
    // A node's own radius comes before the form's, and a missing depth equals the radius, which
    // makes the section round.
    const auto radii = [&](std::ptrdiff_t i) {
        const float radius = node(i).radius.value_or(form.radius);
        return Vec2(radius, node(i).depth.value_or(radius));
    };

    std::vector<Section> sections;
    for (std::ptrdiff_t i = 0; i < last; ++i) {
        const std::array centers{node(i - 1).at, node(i).at, node(i + 1).at, node(i + 2).at};
        const std::array widths{radii(i - 1), radii(i), radii(i + 1), radii(i + 2)};
        const Vec3 lengths(distance(centers[0], centers[1]), distance(centers[1], centers[2]),
                           distance(centers[2], centers[3]));

        // A straight stretch may need few steps for its curve, yet more to show a change of width
        // or to bend between two bones. At detail 0.5 a joint still gets ceil(2.5) = 3.
        float fewest = last > 1 && widths[1] != widths[2] ? STEPS_FOR_A_SWELL : 0;
        if (node(i).bone != node(i + 1).bone) fewest = STEPS_ACROSS_A_JOINT;
        const int steps = std::max(SplineSteps(centers, detail), static_cast<int>(std::ceil(fewest * detail)));
        // Only the last segment includes its end, because each other end is the start of the next
        // segment. Two segments of 4 steps make 4 + 5 = 9 sections.
        for (int step = 0; step < steps + (i + 1 == last ? 1 : 0); ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The spline may overshoot between nodes of very different width, hence the floor at 0
            // for the radii.
            sections.push_back({{Spline(centers, lengths, t), static_cast<std::size_t>(i), t},
                                glm::max(Spline(widths, lengths, t), 0.0f)});
        }
    }
    return sections;
}

}  // namespace

Surface SweepTube(const Form& form, float detail) {
    const std::vector<Section> sections = SampleSections(form, detail);
    float widest = 0;
    for (const Section& section : sections) widest = std::max({widest, section.radii.x, section.radii.y});
    const int sides = form.sides > 0 ? form.sides : CircleSides(widest, detail);
    // 16 sides and a cap of 1 give 4 rings, a cap of 0.5 gives 2. A cap above 1 makes the end
    // longer but adds no rings.
    const int capSteps = form.cap > 0 ? std::max(static_cast<int>(sides * std::min(form.cap, 1.0f) / 4), 2) : 0;

    Surface surface;
    Vec3 front{0};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const auto& [station, radii] = sections[i];
        // The direction between the neighbours on either side, or from the section itself at the
        // two ends.
        const Vec3 along = Normalized(sections[std::min(i + 1, sections.size() - 1)].station.center -
                                      sections[i > 0 ? i - 1 : 0].station.center);
        // Starts from an axis that is not close to the tube's direction, as almost nothing would
        // be left of it after the projection below.
        if (i == 0) front = std::abs(along.z) > ALONG_Z ? UP : FORWARD;
        // Takes the previous `front` and removes only the part along the tube. Choosing it afresh
        // for each section could make the rings twist against each other.
        front = Normalized(front - along * glm::dot(front, along));
        const Vec3 side = glm::cross(along, front);

        surface.stations.push_back(station);
        // Cap rings run from the pole at -`capSteps` up to 0 at the start, and from 0 to the other
        // pole at the end; sections between have ring 0 alone.
        const int firstRing = i == 0 ? -capSteps : 0;
        const int lastRing = i + 1 == sections.size() ? capSteps : 0;
        for (int ring = firstRing; ring <= lastRing; ++ring) {
            // Ring 0 is handled apart because `capSteps` may be 0.
            const float latitude = ring == 0 ? 0 : PI / 2 * static_cast<float>(ring) / static_cast<float>(capSteps);
            const Vec3 center = station.center + along * (std::sin(latitude) * form.cap * std::min(radii.x, radii.y));
            // Exactly 0 at the poles, where the cosine would leave a tiny hole; the points there
            // coincide and can be welded.
            const Vec2 reach = std::abs(ring) == capSteps && ring != 0 ? Vec2(0) : radii * std::cos(latitude);
            for (int corner = 0; corner < sides; ++corner) {
                const Vec2 offset =
                    CirclePoint(static_cast<float>(corner) / static_cast<float>(sides), form.boxiness) * reach;
                // Points of a cap belong to its end section; the index matches the station added
                // above.
                surface.points.push_back({center + side * offset.x + front * offset.y, static_cast<int>(i)});
            }
        }
    }
    surface.Loft(sides);
    // Closes flat ends. On rounded ones these triangles collapse at the pole, and welding drops
    // them.
    surface.CapEnds(sides);
    return surface;
}

}  // namespace vantor
