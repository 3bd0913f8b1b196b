/*
 * Reads a shape's geometry through a Fields object and checks its limits, so that the code that
 * builds surfaces can rely on them. The kind is read first, because it decides which other fields
 * exist and what they are called. Then come the fields of that kind, and last those that all kinds
 * but Group share. That order matters for Rock and Hill, which set defaults that the shared fields
 * may replace.
 */
#include "engine/graphics/modelling/Form.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace vantor {
namespace {

constexpr int MOST_DIVISIONS = 128;
constexpr float LARGEST = 1e4f;
constexpr float SMALLEST = 1e-4f;
constexpr float ROCK_NOISE = 0.22f;  // of its least size, as are the next two
constexpr float HILL_NOISE = 0.1f;
constexpr float NOISE_SIZE = 0.6f;

}  // namespace

void TubeNode::Describe(Fields& fields) {
    fields.Required("at", at)("radius", radius)("depth", depth)("bone", bone);
    // An unset radius counts as 0 here and passes; the tube's own is used for it.
    fields.Check(radius.value_or(0) >= 0, "radius", "must not be negative");
    fields.Check(depth.value_or(0) >= 0, "depth", "must not be negative");
}

void Form::Describe(Fields& fields) {
    fields("shape", kind);
    if (kind == FormKind::Group) return;
    DescribeOwnFields(fields);

    fields.InRange("sides", sides, 0, MOST_DIVISIONS);
    // 0 is let through because it leaves the number to be chosen by the radius; 1 and 2 enclose no
    // area.
    fields.Check(sides == 0 || sides >= 3, "sides", "must be at least 3");
    fields("taper", taper)("noise", noise).InRange("noiseSize", noiseSize, SMALLEST, LARGEST)("seed", seed);
}

void Form::DescribeOwnFields(Fields& fields) {
    switch (kind) {
        case FormKind::Group: break;
        case FormKind::Ellipsoid:
            DescribeSize(fields);
            fields.InRange("boxiness", boxiness, 0, 1);
            break;
        case FormKind::Box:
            DescribeSize(fields);
            fields.InRange("round", round, 0, LARGEST);
            break;
        case FormKind::Capsule: DescribeAxis(fields); break;
        case FormKind::Cylinder:
            DescribeAxis(fields);
            fields.InRange("round", round, 0, LARGEST).InRange("rings", rings, 1, MOST_DIVISIONS);
            break;
        case FormKind::Torus:
            fields.InRange("radius", radius, SMALLEST, LARGEST).InRange("thickness", thickness, SMALLEST, LARGEST);
            fields("height", height).InRange("arc", arc, 1, 360).InRange("boxiness", boxiness, 0, 1);
            break;
        case FormKind::Lathe:
            // Lathe, Extrude and Decal all keep their points in the one field, under the name that
            // suits the kind.
            fields.Required("profile", points)("curved", curved)("closed", closed);
            fields.Check(points.size() >= 2, "profile", "needs at least 2 points");
            break;
        case FormKind::Tube:
            fields.Required("path", path).InRange("radius", radius, 0, LARGEST);
            fields.InRange("cap", cap, 0, LARGEST).InRange("boxiness", boxiness, 0, 1);
            fields.Check(path.size() >= 2, "path", "needs at least 2 nodes");
            // Only neighbours are compared, since two equal nodes in a row give a stretch without
            // direction. A path may still come back to an earlier point, as A, B, C, A does.
            fields.Check(std::ranges::adjacent_find(path, {}, &TubeNode::at) == path.end(), "path", "repeats a point");
            break;
        case FormKind::Extrude:
            fields.Required("outline", points)("curved", curved);
            fields.InRange("depth", depth, SMALLEST, LARGEST).InRange("round", round, 0, LARGEST);
            fields.Check(points.size() >= 3, "outline", "needs at least 3 points");
            break;
        case FormKind::Plane:
            fields("size", size)("cells", cells);
            // The message spells out the limit, so it has to change along with MOST_DIVISIONS.
            fields.Check(std::min(cells.x, cells.y) >= 1 && std::max(cells.x, cells.y) <= MOST_DIVISIONS, "cells",
                         "must be between 1 and 128");
            break;
        case FormKind::Decal: DescribeDecal(fields); break;
        case FormKind::Rock:
        case FormKind::Hill:
            DescribeSize(fields);
            // Both conditionals must test the same kind, so that the name and the field it fills
            // stay together.
            fields.InRange(kind == FormKind::Rock ? "boxiness" : "peak", kind == FormKind::Rock ? boxiness : peak, 0,
                           1);
            // Only while loading, or the form's own noise would be overwritten whenever its fields
            // are visited for another purpose.
            if (!fields.IsLoading()) break;
            // A rock of size 2, 1, 3 gets noise 0.22 and noiseSize 0.6, both from its least side,
            // 1. Describe reads "noise" and "noiseSize" afterwards, so values given there win.
            noise = std::min({size.x, size.y, size.z}) * (kind == FormKind::Rock ? ROCK_NOISE : HILL_NOISE);
            noiseSize = std::max(std::min({size.x, size.y, size.z}) * NOISE_SIZE, SMALLEST);
            break;
    }
}

void Form::DescribeDecal(Fields& fields) {
    // The outline may be left out; the decal is then the oval given by center and radii.
    fields("outline", points)("curved", curved)("center", center)("radii", radii).InRange("boxiness", boxiness, 0, 1);
    fields.InRange("layer", layer, 0, MOST_DIVISIONS).InRange("raise", raise, 0, LARGEST);
    fields.Check(points.empty() || points.size() >= 3, "outline", "needs at least 3 points");

    // Its triangles are split until they are small, which takes for ever when it winds round and round its host.
    const auto isWithinATurn = [](Vec2 angles) { return std::max(std::abs(angles.x), std::abs(angles.y)) <= 360; };
    fields.Check(std::ranges::all_of(points, isWithinATurn), "outline", "must keep within 360 degrees each way");
    fields.Check(isWithinATurn(center), "center", "must keep within 360 degrees each way");
    // Doubled so that the same test limits the full width: a radius of 180 spans 360 degrees and
    // just passes.
    fields.Check(isWithinATurn(radii * 2.0f), "radii", "must be at most 180 degrees");
}

void Form::DescribeSize(Fields& fields) {
    fields("size", size);
    fields.Check(std::min({size.x, size.y, size.z}) > 0, "size", "must be positive");
}

void Form::DescribeAxis(Fields& fields) {
    fields("from", from)("to", to).InRange("radius", radius, 0, LARGEST)("endRadius", endRadius);
    // The axis takes its direction from these two points, so they must lie measurably apart, not
    // merely be unequal.
    fields.Check(glm::distance(from, to) > SMALLEST, "to", "must differ from \"from\"");
    fields.Check(endRadius.value_or(0) >= 0, "endRadius", "must not be negative");
}

}  // namespace vantor
