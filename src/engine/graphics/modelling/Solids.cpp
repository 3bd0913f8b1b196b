/*
 * Turns a form into a triangle surface. Most kinds first make a profile or an outline, lay it out
 * as rows of equal length, and let `Loft` and `CapEnds` join the rows by index alone, so each row
 * must hold the same number of points in the same order. Builders may leave coincident points and
 * collapsed triangles, at poles and seams for instance, because `BuildSurface` welds them away. It
 * then orients, tapers, roughens and shades the result, in that order.
 */
#include "engine/graphics/modelling/Solids.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

#include "engine/graphics/modelling/Curves.h"
#include "engine/graphics/modelling/Tube.h"

namespace vantor {
namespace {

constexpr float CREASE = 50;  // degrees
constexpr float NO_CREASE = 180;
// Slightly above zero, so that triangles in one plane still share a normal despite rounding.
constexpr float FLAT_CREASE = 0.5f;
constexpr float ROCK_DETAIL = 0.4f;
constexpr float HILL_FOOT = 0.15f;  // the share of its height over which noise sets in, so that its rim stays down
constexpr float LONGEST_MITRE = 2;  // in bevel widths
constexpr Vec3 NOISE_SEED_STEP{17.31f, 5.77f, 11.13f};

using Profile = std::vector<Vec2>;  // radius and height

float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// A number of sides set on the form wins over both radius and detail.
int SidesOf(const Form& form, float radius, float detail) {
    return form.sides > 0 ? form.sides : CircleSides(radius, detail);
}

// A quarter circle's share of the sides, less one: 16 sides give 3 steps. A radius of 0 gives 0
// steps, which `AddArc` turns into a single point, a sharp edge.
int BevelSteps(float radius, float detail) {
    return radius > 0 ? std::max(CircleSides(radius, detail) / 4 - 1, 1) : 0;
}

// Angles are in whole turns, so -0.25 points down, 0 outwards and 0.25 up. Both ends are included,
// which makes `steps` + 1 points; 0 steps give just the one at `fromTurn`.
void AddArc(Profile& profile, Vec2 center, float radius, float fromTurn, float toTurn, int steps) {
    for (int i = 0; i <= steps; ++i) {
        profile.push_back(center + CirclePoint(Lerp(fromTurn, toTurn, Share(i, std::max(steps, 1)))) * radius);
    }
}

// Staggered rings give a lattice of triangles, which suits rough ground better than one of quads.
Surface Revolve(const Profile& profile, int sides, float boxiness = 0, bool staggered = false) {
    Surface surface;
    for (int ring = 0; ring < std::ssize(profile); ++ring) {
        for (int i = 0; i < sides; ++i) {
            // Half a side of offset turns flat faces, not corners, to the axes: 4 sides start at
            // 1/8 + 1/4 = 0.375 of a turn, on a diagonal. Staggering moves each ring half a side
            // further than the one before.
            const float turn = Share(2 * i + 1 + (staggered ? ring : 0), 2 * sides) + 0.25f;
            const Vec2 point = CirclePoint(turn, boxiness) * profile[ring].x;
            surface.points.push_back({{point.x, profile[ring].y, point.y}});
        }
    }
    surface.Loft(sides);
    return surface;
}

Surface Solid(const Profile& profile, int sides) {
    Surface surface = Revolve(profile, sides);
    surface.CapEnds(sides);
    return surface;
}

Surface Scaled(Surface surface, Vec3 scale) {
    for (Surface::Point& point : surface.points) point.position *= scale;
    return surface;
}

// Moves a surface built upwards from the origin so that it starts at `from` and runs towards `to`,
// which must differ for the axis to have a direction. The reference vector is switched for axes
// nearer z, since a cross product with a parallel vector is zero. The frame is a pure rotation, so
// triangles keep their winding.
Surface AlongAxis(Surface surface, const Form& form) {
    const Vec3 up = glm::normalize(form.to - form.from);
    const Vec3 side = glm::normalize(glm::cross(up, std::abs(up.z) > std::abs(up.y) ? UP : FORWARD));
    const glm::mat3 frame(side, up, glm::cross(side, up));
    for (Surface::Point& point : surface.points) point.position = form.from + frame * point.position;
    return surface;
}

Surface Ellipsoid(const Form& form, float detail) {
    const int sides = SidesOf(form, std::max({form.size.x, form.size.y, form.size.z}) / 2, detail);
    // With 12 sides there are 6 rings, thus 7 profile points from pole to pole.
    const int rings = std::max(sides / 2, 3);
    Profile profile;
    for (int i = 0; i <= rings; ++i) profile.push_back(CirclePoint(Share(i, 2 * rings) - 0.25f, form.boxiness));
    // Exact zeros make the points of each pole coincide, so welding closes the ends and no caps
    // are needed.
    profile.front().x = profile.back().x = 0;
    return Scaled(Revolve(profile, sides, form.boxiness, form.kind == FormKind::Rock), form.size / 2.0f);
}

Surface Hill(const Form& form, float detail) {
    const int sides = SidesOf(form, std::max(form.size.x, form.size.z) / 2, detail);
    const int rings = std::max(sides / 3, 2);
    Profile profile;
    for (int i = 0; i <= rings; ++i) {
        const float inwards = Share(i, rings);
        // `peak` blends a round dome (0) into a hollow-sided point (1): halfway in, the height is
        // 0.71 for the one and 0.375 for the other.
        profile.emplace_back(1 - inwards, Lerp(std::sin(inwards * PI / 2), inwards * (1 + inwards) / 2, form.peak));
    }
    Surface surface = Revolve(profile, sides, 0, true);
    // Only the underside gains a face. The top ring has radius 0, so its cap collapses and is
    // dropped by the weld.
    surface.CapEnds(sides);
    return Scaled(std::move(surface), form.size * Vec3(0.5f, 1, 0.5f));
}

Surface Capsule(const Form& form, float detail) {
    const float length = glm::distance(form.from, form.to);
    const float endRadius = form.endRadius.value_or(form.radius);
    const int sides = SidesOf(form, std::max(form.radius, endRadius), detail);
    // The latitude, in turns, at which one straight cone touches both end spheres, so that the
    // side meets them without a kink. Radii 2 and 1 at a distance of 2 give asin(0.5), or 1/12 of
    // a turn. The clamp keeps `asin` defined when one sphere swallows the other.
    const float tangent = std::asin(std::clamp((form.radius - endRadius) / length, -1.0f, 1.0f)) / (2 * PI);
    Profile profile;
    AddArc(profile, {0, 0}, form.radius, -0.25f, tangent, std::max(sides / 4, 2));
    AddArc(profile, {0, length}, endRadius, tangent, 0.25f, std::max(sides / 4, 2));
    profile.front().x = profile.back().x = 0;
    return AlongAxis(Revolve(profile, sides), form);
}

Surface Cylinder(const Form& form, float detail) {
    const float length = glm::distance(form.from, form.to);
    const float endRadius = form.endRadius.value_or(form.radius);
    // A bevel may take up no more than its end's radius and half the length, so the two never
    // overlap.
    const float lower = std::min({form.round, form.radius, length / 2});
    const float upper = std::min({form.round, endRadius, length / 2});
    Profile profile;
    AddArc(profile, {form.radius - lower, lower}, lower, -0.25f, 0, BevelSteps(lower, detail));
    // Extra rings between the bevels give `Roughen` points to move along the side; 3 adds them at
    // 1/3 and 2/3, 1 adds none.
    for (int i = 1; i < form.rings; ++i) {
        profile.push_back(Lerp(Vec2(form.radius, lower), Vec2(endRadius, length - upper), Share(i, form.rings)));
    }
    AddArc(profile, {endRadius - upper, length - upper}, upper, 0, 0.25f, BevelSteps(upper, detail));
    return AlongAxis(Solid(profile, SidesOf(form, std::max(form.radius, endRadius), detail)), form);
}

Surface Lathe(const Form& form, float detail) {
    Profile profile = form.curved ? SmoothCurve(form.points, form.closed, detail) : form.points;
    if (profile.empty()) return {};
    float widest = 0;
    // Also clamps negative radii to the axis, in the profile itself, while it looks for the
    // widest.
    for (Vec2& point : profile) widest = std::max(widest, point.x = std::max(point.x, 0.0f));
    if (!form.closed) return Solid(profile, SidesOf(form, widest, detail));
    // Repeating the first point lets the loft run back to its start; the weld then merges the
    // doubled ring, so a closed profile needs no caps.
    profile.push_back(profile.front());
    return Revolve(profile, SidesOf(form, widest, detail));
}

Surface Torus(const Form& form, float detail) {
    const Vec2 section = Vec2(form.thickness, form.height.value_or(form.thickness)) / 2.0f;
    const int corners = CircleSides(std::max(section.x, section.y), detail);
    // `sides` counts the steps of a full ring, of which an arc gets its share: 24 sides over 90
    // degrees make 6 steps.
    const int steps = std::max(static_cast<int>(std::ceil(SidesOf(form, form.radius, detail) * form.arc / 360)), 1);
    Surface surface;
    for (int step = 0; step <= steps; ++step) {
        // A full ring's last step wraps to share 0, so it repeats the first row exactly and welds
        // to it. An arc keeps its two ends apart, and they are capped below.
        const float share = Share(form.arc < 360 ? step : step % steps, steps);
        const Vec2 outwards = CirclePoint((share - 0.5f) * form.arc / 360 + 0.25f);
        for (int i = 0; i < corners; ++i) {
            const Vec2 point = CirclePoint(Share(i, corners), form.boxiness) * section + Vec2(form.radius, 0);
            surface.points.push_back({{outwards.x * point.x, point.y, outwards.y * point.x}});
        }
    }
    surface.Loft(corners);
    if (form.arc < 360) surface.CapEnds(corners);
    return surface;
}

// How far each layer of a slab with rounded edges is set in from its side, and where it lies through its depth.
Profile SlabLayers(float depth, float round, int steps) {
    // For depth 4 and round 1 the layers run from (-1, -2) through (0, -1) and (0, 1) to (-1, 2).
    // Without rounding just two remain, at the two faces.
    Profile layers;
    AddArc(layers, {-round, round - depth / 2}, round, -0.25f, 0, steps);
    AddArc(layers, {-round, depth / 2 - round}, round, 0, 0.25f, steps);
    return layers;
}

Surface Box(const Form& form, float detail) {
    const Vec3 half = form.size / 2.0f;
    const float round = std::min({form.round, half.x, half.y, half.z});
    const int steps = BevelSteps(round, detail);
    Surface surface;
    for (const Vec2 layer : SlabLayers(form.size.y, round, steps)) {
        Profile ring;
        for (int quarter = 0; quarter < 4; ++quarter) {
            // The centre of this quarter's rounded corner, drawn in by `round` from the box's own
            // corner.
            const Vec2 corner = glm::sign(CirclePoint(Share(2 * quarter + 1, 8))) * (Vec2(half.x, half.z) - round);
            // The corner shrinks with the layer's inset. At the two outer layers it is set to
            // exactly 0, as rounding in the arc could leave a sliver; the points there coincide
            // and weld into one.
            const float radius = std::abs(layer.y) < half.y * 0.99999f ? round + layer.x : 0;
            AddArc(ring, corner, radius, Share(quarter, 4), Share(quarter + 1, 4), steps);
        }
        for (const Vec2 point : ring) surface.points.push_back({{point.x, layer.y, point.y}});
    }
    surface.Loft(4 * (steps + 1));
    surface.CapEnds(4 * (steps + 1));
    return surface;
}

Surface Extrude(const Form& form, float detail) {
    const Profile outline = ClosedOutline(form.points, form.curved, detail);
    if (outline.empty()) return {};

    const std::size_t count = outline.size();
    // The unit normal of the edge from point i to the next. It points outwards when the outline
    // runs counterclockwise: an edge along (1, 0) gives (0, -1). Neighbouring points must differ.
    const auto outwardsAfter = [&](std::size_t i) {
        const Vec2 edge = glm::normalize(outline[(i + 1) % count] - outline[i % count]);
        return Vec2(edge.y, -edge.x);
    };
    const float round = std::min(form.round, form.depth / 2);
    Surface surface;
    for (const Vec2 layer : SlabLayers(form.depth, round, BevelSteps(round, detail))) {
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 sum = outwardsAfter(i + count - 1) + outwardsAfter(i);
            // Moves a corner so that both its edges shift by the layer's inset: normals (0, -1)
            // and (1, 0) give (1, -1). The lower bound of 1 on the squared sum keeps the mitre
            // within 2 bevel widths at corners sharper than 60 degrees.
            const Vec2 mitre = sum * 2.0f / std::max(glm::dot(sum, sum), 4 / (LONGEST_MITRE * LONGEST_MITRE));
            surface.points.push_back({{outline[i] + mitre * layer.x, layer.y}});
        }
    }
    surface.Loft(count);
    // Triangulated once from the outline before any inset, which works because the cap refers to
    // points by their place in the row. A fan would spill out of a hollow outline.
    surface.CapEnds(count, Triangulate(outline));
    return surface;
}

Surface Sheet(const Form& form) {
    const glm::ivec2 cells(form.cells);
    Surface surface;
    // Rows step along x and hold `cells.y` + 1 points each: 2 by 3 cells make 3 rows of 4.
    for (int row = 0; row <= cells.x; ++row) {
        for (int i = 0; i <= cells.y; ++i) {
            surface.points.push_back({Vec3(Share(row, cells.x) - 0.5f, 0, Share(i, cells.y) - 0.5f) * form.size});
        }
    }
    surface.Loft(cells.y + 1, false);
    return surface;
}

Surface RawSurface(const Form& form, float detail) {
    switch (form.kind) {
        case FormKind::Group:
        case FormKind::Decal: break;
        case FormKind::Ellipsoid: return Ellipsoid(form, detail);
        case FormKind::Box: return Box(form, detail);
        case FormKind::Capsule: return Capsule(form, detail);
        case FormKind::Cylinder: return Cylinder(form, detail);
        case FormKind::Torus: return Torus(form, detail);
        case FormKind::Lathe: return Lathe(form, detail);
        case FormKind::Tube: return SweepTube(form, detail);
        case FormKind::Extrude: return Extrude(form, detail);
        case FormKind::Plane: return Sheet(form);
        // Fewer sides than an ellipsoid of the same size, in the staggered rings that `Ellipsoid`
        // asks for when the kind is a rock.
        case FormKind::Rock: return Ellipsoid(form, detail * ROCK_DETAIL);
        case FormKind::Hill: return Hill(form, detail);
    }
    return {};
}

// Scales x and z about the y axis, from 1 at the lowest point to `taper` at the highest: a taper
// of 0.5 gives 0.75 halfway up. A surface without height is left alone, as the share would divide
// by zero.
void Taper(Surface& surface, Vec2 taper) {
    const auto [lowest, highest] = std::ranges::minmax(surface.points, {}, [](const auto& p) { return p.position.y; });
    const float height = highest.position.y - lowest.position.y;
    if (height <= 0) return;
    for (Surface::Point& point : surface.points) {
        const Vec2 scale = Lerp(Vec2(1), taper, (point.position.y - lowest.position.y) / height);
        point.position *= Vec3(scale.x, 1, scale.y);
    }
}

void Roughen(Surface& surface, const Form& form) {
    // Gives each welded point one normal without splitting it, so the surface moves as a whole and
    // does not tear open at its edges.
    surface.Shade(NO_CREASE);
    // The remainder keeps the offset small enough for floats to stay fine-grained; seeds 0 and
    // 1000 therefore look the same.
    const Vec3 origin = NOISE_SEED_STEP * static_cast<float>(form.seed % 1000 + 1);
    for (Surface::Point& point : surface.points) {
        const Vec3 place = origin + point.position / form.noiseSize;
        // On a hill 10 high the noise is 0 at the ground, half at 0.75 and full from 1.5 upwards.
        const float share = form.kind == FormKind::Hill ? Clamp01(point.position.y / form.size.y / HILL_FOOT) : 1;
        point.position += point.normal * (share * form.noise * (glm::perlin(place) + glm::perlin(place * 2.3f) / 2));
    }
}

bool HasEdges(const Form& form) {
    switch (form.kind) {
        case FormKind::Box:
        case FormKind::Cylinder:
        case FormKind::Lathe:
        case FormKind::Extrude: return true;
        // An unset radius is unequal to 0, so a tube that falls back on the form's radius has
        // edges at its flat ends.
        case FormKind::Tube: return form.cap <= 0 && form.path.back().radius != 0.0f;  // a horn stays smooth
        case FormKind::Torus: return form.arc < 360;
        default: return false;
    }
}

}  // namespace

Surface BuildSurface(const Form& form, float detail, bool flat) {
    Surface surface = RawSurface(form, detail);
    if (surface.points.empty()) return surface;
    // Must precede the other steps: `Roughen` and `Shade` treat points as joined only if triangles
    // share their index. A plane is then left out of the turning, as it encloses nothing.
    surface.Weld();
    if (form.kind != FormKind::Plane) surface.FaceOutwards();
    if (form.taper != Vec2(1)) Taper(surface, form.taper);
    if (form.noise != 0) Roughen(surface, form);

    // A hill's hidden underside must not bend the light on its skirts.
    const float crease = HasEdges(form) ? CREASE : form.kind == FormKind::Hill ? 2 * CREASE : NO_CREASE;
    // Comes last because taper and noise move points and leave earlier normals stale.
    surface.Shade(flat ? FLAT_CREASE : crease);
    return surface;
}

}  // namespace vantor
