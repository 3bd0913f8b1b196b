/*
 * Builds geometry from small JSON meshes and measures the result: volumes, normals, colours,
 * bounds and edges. The fixture's Build wraps one shape into a mesh and hands it to Load, which
 * writes it as an asset and loads it through Resources. The free helpers reduce a Geometry to a
 * figure or a set that a test can compare. Wrong input is expected to throw an AssetError that
 * names the field at fault.
 */
#include "engine/graphics/Mesh.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Guard.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

class MeshTest : public EngineTest {
protected:
    /// `members` are those of the file, without the braces and the type.
    const Mesh& Load(const std::string& members) {
        // A new name for each call, the first being Mesh1, so that a test can hold several
        // geometries at once without one file replacing another.
        const std::string path = "Mesh" + std::to_string(++_written);
        WriteAsset(path + ".json", R"({"type": "Mesh", )" + members + "}");
        return Resources::Load<Mesh>(path);
    }

    // Builds a mesh of a single shape named It, which is why the faults expected further down
    // begin with "It.".
    const Geometry& Build(const std::string& shape) {
        return Load(R"("shapes": {"It": {)" + shape + "}}").GetGeometry();
    }

private:
    int _written = 0;
};

// Each colour appears once and in rising order of its bytes, the order in which the expectations
// must list them.
std::set<Bytes> ColorsOf(const Geometry& geometry) {
    std::set<Bytes> colors;
    for (const Geometry::Vertex& vertex : geometry.vertices) colors.insert(vertex.color);
    return colors;
}

// Measured from a point far off, so that a hole or a triangle facing inwards spoils the figure.
float VolumeOf(const Geometry& geometry) {
    const auto corner = [&](std::size_t i) { return geometry.vertices[geometry.indices[i]].position - Vec3(7, 9, 5); };
    float volume = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        // The signed volume of the tetrahedron between the far point and the triangle. Triangles
        // that face away from the point add and those that face it subtract, so that for a closed
        // surface just the inside remains.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 6;
    }
    return volume;
}

// Counts the triangles whose winding disagrees with the normals of their corners.
int NormalsFacingInwards(const Geometry& geometry) {
    int count = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto vertex = [&](std::size_t corner) { return geometry.vertices[geometry.indices[i + corner]]; };
        const Vec3 facing =
            glm::cross(vertex(1).position - vertex(0).position, vertex(2).position - vertex(0).position);
        // The small allowance lets a triangle without area pass, and the negated comparison also
        // counts a normal that is not a number.
        count += !(glm::dot(facing, vertex(0).normal + vertex(1).normal + vertex(2).normal) > -1e-7f);
    }
    return count;
}

TEST_F(MeshTest, EverySolidIsClosedFacesOutwardsAndHasItsVolume) {
    // The volumes follow from the usual formulas. The capsule is 2 long with a radius of 0.5, so
    // its cylinder holds PI / 2 and its two half balls PI / 6. The torus has a tube radius of half
    // its thickness: 2 * PI * PI * 2 * 0.25 = PI * PI, and an arc of 90 degrees leaves a quarter.
    // The box of 2 with a round of 5 must stop at a ball of radius 1. The mirrored box counts
    // twice, and its negative scale must not turn it inside out.
    const std::pair<const char*, float> cases[] = {
        {R"("shape": "Ellipsoid", "size": [2, 1, 1])", PI / 3},
        {R"("shape": "Box", "size": [1, 2, 3])", 6},
        {R"("shape": "Box", "size": [2, 2, 2], "round": 5)", 4 * PI / 3},
        // A cube of 1 grown by 0.5 all round: its faces, its edges as quarter cylinders, its corners as a ball.
        {R"("shape": "Box", "size": [2, 2, 2], "round": 0.5)", 1 + 3 + 3 * PI / 4 + PI / 6},
        {R"("shape": "Box", "taper": [0, 0])", 1.0f / 3},
        {R"("shape": "Box", "scale": [-1, 1, 1], "position": [2, 0, 0], "mirror": true)", 2},
        {R"("shape": "Capsule", "from": [1, 0, 0], "to": [1, 0, -2])", PI / 2 + PI / 6},
        {R"("shape": "Cylinder", "to": [0, -3, 0], "radius": 1, "endRadius": 0)", PI},
        {R"("shape": "Torus", "radius": 2, "thickness": 1)", PI * PI},
        {R"("shape": "Torus", "radius": 2, "thickness": 1, "arc": 90)", PI * PI / 4},
        {R"("shape": "Lathe", "profile": [[1, 2], [1, 0]])", 2 * PI},
        {R"("shape": "Lathe", "profile": [[1, 0], [2, 0], [2, 1], [1, 1]], "closed": true)", 3 * PI},
        {R"("shape": "Tube", "path": [{"at": [0, 0, 0]}, {"at": [0, 0, 2]}])", PI / 2 + PI / 6},
        {R"("shape": "Tube", "path": [{"at": [0, 0, 0]}, {"at": [0, 0, 2]}], "cap": 0)", PI / 2},  // cut off flat
        {R"("shape": "Extrude", "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2)", 6},
        {R"("shape": "Extrude", "outline": [[0, 0], [0, 2], [0, 2], [2, 2], [2, 0]], "depth": 1)",
         4},  // a corner twice
        // Edges rounded by 0.2 take about 0.06 from a unit cube, from within its outline.
        {R"("shape": "Extrude", "outline": [[0, 0], [0, 1], [1, 1], [1, 0]], "depth": 1, "round": 0.2)", 1 - 0.0625f},
        {R"("shape": "Hill", "size": [2, 1, 2], "noise": 0)", 1.45f},
    };
    for (const auto& [shape, volume] : cases) {
        SCOPED_TRACE(shape);
        const Geometry& geometry = Build(shape);
        // Flat triangles only approach a curved surface, hence the allowance of a twentieth.
        EXPECT_NEAR(VolumeOf(geometry), volume, volume * 0.05f);
        EXPECT_EQ(NormalsFacingInwards(geometry), 0);
    }
}

// A tube that swells between two points bulges on its way there rather than running straight as a cone, even where
// its path has no bend to call for rings of its own.
TEST_F(MeshTest, ATubeSwellsRoundlyAlongAStraightPath) {
    const Geometry& geometry = Build(R"("shape": "Tube", "cap": 0,
        "path": [{"at": [0, 0, 0], "radius": 0.2}, {"at": [0, 0, 1], "radius": 0.5}, {"at": [0, 0, 2], "radius": 0.2}])");
    float widestBetween = 0;  // halfway up to the widest point, where a cone would be 0.35 round
    for (const Geometry::Vertex& vertex : geometry.vertices) {
        // Keeps away from the path's own points at 0 and 1, so that only rings added between them
        // are measured.
        if (vertex.position.z > 0.3f && vertex.position.z < 0.7f) {
            // The radius of a cone from 0.2 at z = 0 to 0.5 at z = 1.
            const float straight = 0.2f + 0.3f * vertex.position.z;
            widestBetween = std::max(widestBetween, glm::length(Vec2(vertex.position)) - straight);
        }
    }
    EXPECT_GT(widestBetween, 0.01f);
}

// Where the rings of a round solid close, at its seam and its poles, it is lit as one smooth skin.
TEST_F(MeshTest, ARoundSolidShowsNoSeam) {
    // The rock is told not to be flat, since facets give one place several normals.
    for (const char* shape : {R"("shape": "Ellipsoid")", R"("shape": "Capsule")", R"("shape": "Torus")",
                              R"("shape": "Rock", "flat": false)"}) {
        SCOPED_TRACE(shape);
        std::map<std::array<float, 3>, Vec3> normalAt;
        for (const Geometry::Vertex& vertex : Build(shape).vertices) {
            // Rounded to a ten-thousandth, so that the vertices doubled at a seam or a pole fall
            // on the same key.
            const Vec3 place = glm::round(vertex.position * 1e4f);
            const auto [known, isNew] = normalAt.try_emplace({place.x, place.y, place.z}, vertex.normal);
            // The first vertex at a place sets the normal that later ones there must share.
            ASSERT_TRUE(isNew || glm::distance(known->second, vertex.normal) < 1e-3f)
                << place.x << ", " << place.y << ", " << place.z;
        }
    }
}

TEST_F(MeshTest, AFlatShapeHasNoHeightToTaper) {
    const Geometry& plain = Build(R"("shape": "Plane")");
    const Geometry& tapered = Build(R"("shape": "Plane", "taper": [0.5, 0.5])");
    ASSERT_EQ(tapered.vertices.size(), plain.vertices.size());
    for (std::size_t i = 0; i < plain.vertices.size(); ++i) {
        // Compared exactly: a taper that divided by the plane's height of zero would give
        // positions that are not numbers, and those equal nothing.
        EXPECT_EQ(tapered.vertices[i].position, plain.vertices[i].position) << i;
    }
}

// Each end of an extrusion covers its outline once, facing away from the other end, even where a corner of the outline
// lies on the line between two others.
TEST_F(MeshTest, AnExtrusionsEndsCoverItsOutlineOnceAndFaceOutwards) {
    // The outline covers 3 in its lowest row, 1 in the middle and 2 at the top, so 6 in all. Its
    // corner at 1, 1 lies on the line between 2, 1 and 0, 1.
    const Geometry& geometry = Build(R"("shape": "Extrude", "depth": 1,
        "outline": [[0, 0], [3, 0], [3, 1], [2, 1], [2, 3], [0, 3], [0, 2], [1, 2], [1, 1], [0, 1]])");
    std::map<float, float> covered;  // by the depth of the end
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return geometry.vertices[geometry.indices[i + k]].position; };
        // A triangle of an end has all its corners at one depth, while one of the sides joins both
        // ends and is passed over.
        if (corner(0).z != corner(1).z || corner(0).z != corner(2).z) continue;
        const float facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z;
        // The ends lie at -0.5 and 0.5, so facing outwards means that the normal's z has the sign
        // of the depth.
        EXPECT_GE(facing * corner(0).z, 0) << "a triangle of an end faces into the solid";
        // Adds areas without their sign, so that triangles which overlap push the sum above 6
        // rather than cancel out.
        covered[corner(0).z] += std::abs(facing) / 2;
    }
    EXPECT_THAT(covered, testing::ElementsAre(testing::Pair(-0.5f, testing::FloatNear(6, 1e-4f)),
                                              testing::Pair(0.5f, testing::FloatNear(6, 1e-4f))));
}

// A rock is rough and faceted unless told otherwise, and its seed gives it its own shape.
TEST_F(MeshTest, ARockIsRoughAndFacetedByDefaultAndOtherSolidsOnlyWhenTold) {
    struct Case {
        const char* shape;
        bool rough, faceted;
    };
    const Case cases[] = {
        {R"("shape": "Ellipsoid")", false, false},
        {R"("shape": "Ellipsoid", "noise": 0.1)", true, false},
        {R"("shape": "Ellipsoid", "noise": 0.1, "flat": true)", true, true},
        {R"("shape": "Rock")", true, true},
        {R"("shape": "Rock", "noise": 0, "flat": false)", false, false},
    };
    for (const auto& [shape, rough, faceted] : cases) {
        SCOPED_TRACE(shape);
        // A ball of radius 1 before any noise.
        const Geometry& geometry = Build(std::string(shape) + R"(, "size": [2, 2, 2])");
        const auto [nearest, farthest] = std::ranges::minmax(
            geometry.vertices, {}, [](const Geometry::Vertex& vertex) { return glm::length(vertex.position); });
        const float spread = glm::length(farthest.position) - glm::length(nearest.position);
        EXPECT_EQ(spread > 0.05f, rough) << spread;
        // The two limits leave a gap between them: a spread of 0.01 is neither rough nor smooth
        // and fails whichever is expected.
        EXPECT_EQ(spread < 1e-4f, !rough) << spread;

        // Faces that meet at less than the flat crease still share their normals.
        std::size_t smoothTriangles = 0;
        for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
            const auto normal = [&](std::size_t k) { return geometry.vertices[geometry.indices[i + k]].normal; };
            // Counts a triangle as smooth if its corners have different normals, as on a curved
            // skin.
            smoothTriangles += glm::distance(normal(0), normal(1)) + glm::distance(normal(0), normal(2)) > 1e-3f;
        }
        // Faceted means that fewer than a fifth of the triangles are smooth: of 100 triangles, at
        // most 19.
        EXPECT_EQ(smoothTriangles * 5 < geometry.indices.size() / 3, faceted) << smoothTriangles;
    }

    const auto rock = [&](int seed) {
        return Build(R"("shape": "Rock", "size": [2, 2, 2], "seed": )" + std::to_string(seed)).bounds;
    };
    const Bounds first = rock(1);
    const Bounds second = rock(2);
    // One differing corner of the bounds is enough to show that the seeds gave different shapes.
    EXPECT_TRUE(first.min != second.min || first.max != second.max);
}

TEST_F(MeshTest, AHillIsRoughAboveItsFootRoundOnTheGroundAndFacetedInTrianglesOnItsSlopes) {
    const Geometry& smooth = Build(R"("shape": "Hill", "size": [4, 1, 4], "noise": 0)");
    const Geometry& rough = Build(R"("shape": "Hill", "size": [4, 1, 4])");
    // The default noise must move the top, while the checks below hold the foot in place.
    EXPECT_GT(std::abs(rough.bounds.max.y - smooth.bounds.max.y), 0.02f);
    int rim = 0;
    for (const Geometry::Vertex& vertex : rough.vertices) {
        ASSERT_GE(vertex.position.y, -1e-4f);
        // Looks at vertices on the ground and at least 1 from the middle, which must then lie on
        // the rim at half the size, 4 / 2 = 2.
        if (vertex.position.y > 1e-4f || glm::length(Vec2(vertex.position.x, vertex.position.z)) < 1) continue;
        EXPECT_NEAR(glm::length(Vec2(vertex.position.x, vertex.position.z)), 2, 1e-3f);
        ++rim;
    }
    EXPECT_GT(rim, 8);

    // Each ring is turned half a step from the one below, so that the slopes are triangles rather than columns.
    std::map<float, std::vector<float>> turnsAt;
    // Uses the hill without noise, whose rings are level, so that the vertices of a ring share one
    // height as their key.
    for (const Geometry::Vertex& vertex : smooth.vertices) {
        const Vec2 across(vertex.position.x, vertex.position.z);
        // The summit lies on the axis and has no direction to compare.
        if (glm::length(across) > 0.01f) turnsAt[vertex.position.y].push_back(std::atan2(across.y, across.x));
    }
    // Also keeps the loop below valid, as it steps past the first ring before it looks for the
    // end.
    ASSERT_GT(turnsAt.size(), 2u);
    int aboveAnother = 0;
    // Walks up the hill in pairs of neighbouring rings, since the map is sorted by height.
    for (auto below = turnsAt.begin(), above = std::next(below); above != turnsAt.end(); below = above++) {
        for (const float turn : above->second) {
            aboveAnother +=
                std::ranges::any_of(below->second, [&](float other) { return std::abs(turn - other) < 1e-3f; });
        }
    }
    EXPECT_EQ(aboveAnother, 0);
}

TEST_F(MeshTest, APillarTurnedWithinThePictureKeepsAFacetTowardsTheCamera) {
    for (const char* axis : {"[0, 2, 0]", "[2, 0, 0]", "[-2, 0, 0]", "[1.4, 1.4, 0]", "[2, -0.1, 0]"}) {
        SCOPED_TRACE(axis);
        const Geometry& pillar = Build(R"("shape": "Cylinder", "sides": 6, "to": )" + std::string(axis));
        // A hexagon of radius 0.5 reaches 0.5 * cos(30 degrees), about 0.433, at the middle of a
        // side and 0.5 at a corner. The smaller reach shows that a side, not an edge, points along
        // z, whichever way the axis leans.
        EXPECT_NEAR(pillar.bounds.min.z, -0.5f * std::cos(PI / 6), 1e-4f);
        EXPECT_NEAR(pillar.bounds.max.z, 0.5f * std::cos(PI / 6), 1e-4f);
    }
}

// The rings between a cylinder's ends carry its noise and its band, as a crag's rough side does.
TEST_F(MeshTest, ACylinderHasItsRingsBetweenItsEnds) {
    const Geometry& pillar = Build(R"("shape": "Cylinder", "to": [0, 4, 0], "radius": 1, "rings": 4, "flat": true)");
    std::set<float> heights;
    // Rounded to a thousandth, so that a height slightly off through arithmetic is still found as
    // 1, 2 or 3.
    for (const Geometry::Vertex& vertex : pillar.vertices) heights.insert(std::round(vertex.position.y * 1000) / 1000);
    for (const float ring : {1.0f, 2.0f, 3.0f}) EXPECT_TRUE(heights.contains(ring)) << ring;
}

TEST_F(MeshTest, ChunksHoldEveryTriangleOnceAndWithinTheirBounds) {
    const Geometry& geometry = Resources::Load<Mesh>("meshes/Sampler").GetGeometry();
    ASSERT_GT(geometry.chunks.size(), 4u);

    // One counter for each index: 0 at the end means a triangle that no chunk draws, and 2 one
    // that is drawn twice.
    std::vector<int> uses(geometry.indices.size());
    for (const auto& [first, count, bounds] : geometry.chunks) {
        for (std::uint32_t i = first; i < first + count; ++i) {
            // A chunk that runs past the last index throws here instead of writing beyond the
            // counters.
            ++uses.at(i);
            const Vec3 position = geometry.vertices.at(geometry.indices[i]).position;
            // Clamping leaves a position unchanged only if it lies within the bounds, their faces
            // included.
            ASSERT_EQ(glm::clamp(position, bounds.min, bounds.max), position);
        }
    }
    EXPECT_THAT(uses, testing::Each(1));
}

TEST_F(MeshTest, CopiesMultiplyAndAScatterKeepsItsMiddleClear) {
    // 3 * 1 * 2 boxes in the grid, repeated twice, make 12 of volume 1. The grid is centred, with
    // boxes at x = -2, 0 and 2 and at z = -2 and 2, so it reaches 2.5 each way. The repeat starts
    // at the shape itself and goes up by 5, hence heights from -0.5 to 5.5.
    const Geometry& lattice = Build(R"("shape": "Box", "grid": {"count": [3, 1, 2], "step": [2, 0, 4]},
                                       "repeat": {"count": 2, "step": [0, 5, 0]})");
    EXPECT_NEAR(VolumeOf(lattice), 12, 0.01f);
    EXPECT_EQ(lattice.bounds.min, Vec3(-2.5f, -0.5f, -2.5f));
    EXPECT_EQ(lattice.bounds.max, Vec3(2.5f, 5.5f, 2.5f));

    const Geometry& scattered =
        Build(R"("shape": "Box", "scatter": {"count": 60, "area": [20, 0, 20], "clear": [11, 11]})");
    EXPECT_GT(scattered.bounds.Size().x, 18);
    bool besideTheClearing = false;
    for (const auto& vertex : scattered.vertices) {
        // The clearing reaches 11 / 2 = 5.5 from the middle, and a box centred at its border
        // extends 0.5 back into it.
        ASSERT_GE(std::max(std::abs(vertex.position.x), std::abs(vertex.position.z)), 5);
        // If both coordinates had to clear the middle, no vertex could come within 4 of an axis.
        besideTheClearing |= std::min(std::abs(vertex.position.x), std::abs(vertex.position.z)) < 4;
    }
    EXPECT_TRUE(besideTheClearing) << "copies lie along the clearing's sides, not only off its corners";
}

TEST_F(MeshTest, TheOutermostPaletteWinsUnlessAShapeHasItsOwn) {
    WriteAsset("Hat.json", R"({"type": "Mesh", "palette": {"cloth": "#010101", "band": "#020202"}, "shapes": {
        "Crown": {"shape": "Box", "color": "cloth"}, "Band": {"shape": "Box", "color": "band*2"}}})");
    // Hat takes the cloth of this mesh, 16, and Spare its own, 48. Neither palette has a band, so
    // Hat.json's 2 stands for both and is doubled to 4.
    const Mesh& mesh = Load(R"("palette": {"cloth": "#101010"}, "shapes": {
        "Hat": {"mesh": "Hat"}, "Spare": {"mesh": "Hat", "palette": {"cloth": "#303030"}}})");

    EXPECT_THAT(ColorsOf(mesh.GetGeometry()),
                testing::ElementsAre(Bytes{4, 4, 4, 255}, Bytes{16, 16, 16, 255}, Bytes{48, 48, 48, 255}));
    // A palette passed in lies further out than the mesh's: the cloth of Hat turns white and the
    // band black, while Spare keeps its 48.
    EXPECT_THAT(ColorsOf(mesh.GetGeometry({{"cloth", WHITE}, {"band", BLACK}})),
                testing::ElementsAre(Bytes{0, 0, 0, 255}, Bytes{48, 48, 48, 255}, Bytes{255, 255, 255, 255}));
}

// As the boss's arena dresses its props in its own colours.
TEST_F(MeshTest, ARenderersPaletteColoursItsMeshNearAndFar) {
    WriteAsset("Flag.json", R"({"type": "Mesh", "palette": {"cloth": "#101010"}, "shapes": {
        "Cloth": {"shape": "Box", "color": "cloth"}}})");
    const MeshRenderer& flag =
        *Spawn(R"({"components": {"MeshRenderer": {"mesh": "Flag", "palette": {"cloth": "#D82A3A"}}}})")
             .Get<MeshRenderer>();
    // The palette must reach the geometry of each fineness, or the flag would change colour with
    // distance.
    for (const Fineness near : {Fineness::Full, Fineness::Distant}) {
        EXPECT_THAT(ColorsOf(flag.Look().GetGeometry(near)), testing::ElementsAre(Bytes{216, 42, 58, 255}));
    }
}

TEST_F(MeshTest, PatchesHaveTheSizeThatTheShapeOrItsGroupGives) {
    const auto pond = [&](const std::string& own, const std::string& group) {
        const std::string plane = R"("shape": "Plane", "size": [4, 0, 4], "cells": [8, 8], "color": "#204080",
                                     "patches": "#80C0FF")";
        // Opens four braces that the return line closes, so that own lands within the pond and
        // group within its parent.
        const std::string members = R"("shapes": {"Group": {)" + group + R"("shapes": {"Pond": {)" + plane + own;
        return ColorsOf(Load(members + "}}}}").GetGeometry());
    };
    const std::set<Bytes> own = pond(R"(, "patchSize": 0.3)", "");
    // The size must make a difference at all, or the equality that follows would prove nothing.
    EXPECT_NE(own, pond("", ""));
    EXPECT_EQ(own, pond("", R"("patchSize": 0.3, )"));
}

// A shape's gradient runs from its colour to its top across its band of heights only, as a snow line does.
TEST_F(MeshTest, AGradientRunsAcrossTheShapesBandAndIsEvenAboveAndBelowIt) {
    const Geometry& geometry =
        Build(R"("shape": "Ellipsoid", "size": [2, 2, 2], "color": "#000000", "top": "#FFFFFF", "band": [0.5, 0.75])");
    int between = 0;
    for (const Geometry::Vertex& vertex : geometry.vertices) {
        // The height as a share of the whole shape, from 0 at the bottom to 1 at the top, which is
        // how the band is given.
        const float height = (vertex.position.y - geometry.bounds.min.y) / geometry.bounds.Size().y;
        // The limits here stand a little off 0.5 and 0.75, so that a vertex right at an edge of
        // the band is not judged.
        if (height < 0.49f) {
            EXPECT_EQ(vertex.color, (Bytes{0, 0, 0, 255})) << height;
        } else if (height > 0.76f) {
            EXPECT_EQ(vertex.color, (Bytes{255, 255, 255, 255})) << height;
        } else if (height > 0.55f && height < 0.7f) {
            between += vertex.color[0] > 0 && vertex.color[0] < 255;
        }
    }
    EXPECT_GT(between, 0) << "grey within the band";
}

// A group's emission, gloss and ink reach the shapes in it, unless a shape gives its own.
TEST_F(MeshTest, AShapesOwnFinishWinsOverItsGroupsAndTheRestIsHandedDown) {
    // Pairs each field with the place of its byte in a vertex's finish.
    for (const auto& [channel, key] : {std::pair(0, "emission"), {1, "gloss"}, {2, "ink"}}) {
        const auto finishes = [&](const std::string& own) {
            std::set<int> found;
            const std::string box = R"({"shape": "Box")" + own + "}";
            for (const auto& vertex :
                 Load(fmt::format(R"("shapes": {{"Group": {{"{}": 0.6, "shapes": {{"Box": {}}}}}}})", key, box))
                     .GetGeometry()
                     .vertices) {
                found.insert(vertex.finish[channel]);
            }
            return found;
        };
        // A finish is stored as a byte: 0.6 * 255 = 153.
        EXPECT_EQ(finishes(""), std::set<int>{153}) << key << " of the group";
        // A value of 0 counts as given and must not be taken for a missing one that the group may
        // fill in.
        EXPECT_EQ(finishes(fmt::format(R"(, "{}": 0)", key)), std::set<int>{0}) << key << " of its own";
    }
}

// A colour of a shape's own stands for its whole look: the group's gradient and patches are left with the group.
TEST_F(MeshTest, AShapesOwnColourDropsTheGradientAndPatchesOfItsGroup) {
    for (const char* key : {"top", "patches"}) {
        const std::string group = fmt::format(R"("color": "#204080", "{}": "#80C0FF", "shapes": {{"Box": {{)", key);
        const std::string box = R"("shape": "Box", "size": [4, 4, 4], "color": "#102030")";
        // The shape's #102030 must be the sole colour: a gradient or patches from the group would
        // add others to the set.
        EXPECT_THAT(ColorsOf(Load(R"("shapes": {"Group": {)" + group + box + "}}}}").GetGeometry()),
                    testing::ElementsAre(Bytes{16, 32, 48, 255}))
            << key;
    }
}

// A fighter first seen from afar and then close up is drawn finely close up.
TEST_F(MeshTest, EachDetailIsBuiltOnceAndKeptApart) {
    const Mesh& mesh = Load(R"("shapes": {"Ball": {"shape": "Ellipsoid", "size": [1, 1, 1]}})");
    const Geometry& coarse = mesh.GetGeometry({}, 0.35f);
    const Geometry& fine = mesh.GetGeometry({}, 1);
    EXPECT_LT(coarse.vertices.size(), fine.vertices.size());
    // Compares addresses, so a second request must return the same geometry, and a reference
    // handed out earlier must stay good after another detail is built.
    EXPECT_EQ(&mesh.GetGeometry({}, 0.35f), &coarse);
    EXPECT_EQ(&mesh.GetGeometry({}, 1), &fine);
}

TEST_F(MeshTest, DecalsLieJustOutsideTheSolidThatHoldsThem) {
    const std::string ball = R"("shape": "Ellipsoid", "position": [0, 2, 0], "size": [0.6, 0.6, 0.6])";
    // The host's vertices come first, so an index from this number on belongs to the decal.
    const std::size_t bare = Build(ball).vertices.size();
    for (const char* decal : {
             R"("center": [30, 10], "radii": [20, 12], "mirror": true)",
             R"("outline": [[-80, -40], [-80, 40], [0, 0], [80, 40], [80, -40]], "curved": true, "detail": 0.5)",
             R"("outline": [[-180, 20], [180, 20], [180, 90], [-180, 90]], "raise": 0.02)",
             R"("outline": [[-40, -20], [40, -20], [0, 30]])",
         }) {
        SCOPED_TRACE(decal);
        const Geometry& geometry = Build(ball + R"(, "shapes": {"Paint": {"shape": "Decal", )" + decal + "}}");
        EXPECT_GT(geometry.vertices.size(), bare);
        EXPECT_EQ(NormalsFacingInwards(geometry), 0);
        for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
            if (geometry.indices[i] < bare) continue;
            const auto corner = [&](std::size_t k) { return geometry.vertices[geometry.indices[i + k]].position; };
            // The ball has a radius of 0.3. The range from 0.297 to 0.331 takes in a decal raised
            // by 0.02, and the middle of a flat triangle that sinks slightly below its corners.
            EXPECT_NEAR(glm::distance((corner(0) + corner(1) + corner(2)) / 3.0f, Vec3(0, 2, 0)), 0.314f, 0.017f);
        }
    }
    // Without a solid to lie on, a decal yields nothing rather than a fault.
    EXPECT_TRUE(Build(R"("shape": "Decal")").vertices.empty());

    // Seen from its middle, a ring's inner wall stands in front of the outer one that holds the decal.
    const std::string ring = R"("shape": "Lathe", "profile": [[1, -1], [2, -1], [2, 1], [1, 1]], "closed": true)";
    const std::size_t bareRing = Build(ring).vertices.size();
    const Geometry& band = Build(ring + R"(, "shapes": {"Band": {"shape": "Decal",
        "outline": [[-30, -20], [30, -20], [30, 20], [-30, 20]]}})");
    ASSERT_GT(band.vertices.size(), bareRing);
    const auto [nearest, farthest] = std::ranges::minmax(
        std::span(band.vertices).subspan(bareRing), {},
        [](const Geometry::Vertex& vertex) { return glm::length(Vec2(vertex.position.x, vertex.position.z)); });
    // The ring's walls stand at 1 and 2. With both the nearest and the farthest vertex at 2, the
    // whole decal lies on the outer wall.
    EXPECT_NEAR(glm::length(Vec2(nearest.position.x, nearest.position.z)), 2, 0.05f);
    EXPECT_NEAR(glm::length(Vec2(farthest.position.x, farthest.position.z)), 2, 0.05f);
    // It takes the light of the upright wall beneath it, not that of the slant from the middle.
    const auto steepest = std::ranges::max(std::span(band.vertices).subspan(bareRing), {},
                                           [](const Geometry::Vertex& vertex) { return std::abs(vertex.normal.y); });
    // The vertex whose normal leans most up or down is still level, so the others are too.
    EXPECT_NEAR(steepest.normal.y, 0, 0.05f);
}

// Its side closes the gap between its top and the host, so that only the edge on the host is left open.
TEST_F(MeshTest, ARaisedDecalsRimReachesDownToTheHostAllRound) {
    const std::string ball = R"("shape": "Ellipsoid", "position": [0, 2, 0], "size": [0.6, 0.6, 0.6])";
    const std::size_t bare = Build(ball).vertices.size();
    const Geometry& geometry = Build(ball + R"(, "shapes": {"Patch": {"shape": "Decal", "raise": 0.02,
        "outline": [[-40, -20], [40, -20], [40, 20], [-40, 20]]}})");
    using Place = std::array<long, 3>;
    // Vertices are told apart by place rather than by index, so that an edge where the top and the
    // side have vertices of their own still counts as shared.
    const auto placeOf = [&](std::uint32_t index) {
        const Vec3 position = geometry.vertices[index].position * 1e4f;
        return Place{std::lround(position.x), std::lround(position.y), std::lround(position.z)};
    };
    std::map<std::pair<Place, Place>, int> uses;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        if (geometry.indices[i] < bare) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const Place a = placeOf(geometry.indices[i + k]);
            const Place b = placeOf(geometry.indices[i + (k + 1) % 3]);
            // Sorted, so that two triangles which run along an edge in opposite directions meet in
            // one entry. The key copies both places before a and b go out of scope.
            ++uses[std::minmax(a, b)];
        }
    }
    int open = 0;
    for (const auto& [edge, count] : uses) {
        if (count != 1) continue;
        ++open;
        for (const Place& end : {edge.first, edge.second}) {
            // The top lies at 0.3 + 0.02 = 0.32 from the centre, so an open edge there would fail,
            // while one on the ball's surface passes.
            EXPECT_LT(glm::distance(Vec3(end[0], end[1], end[2]) / 1e4f, Vec3(0, 2, 0)), 0.305f);
        }
    }
    EXPECT_GT(open, 0);
}

TEST_F(MeshTest, FaultsNameTheField) {
    // Loop holds itself, and Row makes 150 copies, which a further repeat of 150 turns into 22500,
    // above the limit of 20000.
    WriteAsset("Loop.json", R"({"type": "Mesh", "shapes": {"Again": {"mesh": "Loop"}}})");
    WriteAsset("Row.json", R"({"type": "Mesh", "shapes": {"Post": {"shape": "Box", "repeat": {"count": 150}}}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"("shape": "Box", "color": "nope")", "\"nope\" of It"},
        {R"("shape": "Box", "color": "#12|")", "It.color"},
        {R"("shape": "Box", "color": "#FFFFFF|")", "It.color"},
        {R"("shape": "Box", "color": "")", "It.color"},
        {R"("shape": "Box", "color": "#FFF")", "It.color"},
        {R"("shape": "Box", "color": "#FFFFFF*-0.5")", "It.color"},
        {R"("shape": "Box", "radius": 1)", "It.radius"},
        {R"("shape": "Box", "size": [1, 0, 1])", "It.size: must be positive"},
        {R"("shape": "Box", "band": [0.6, 0.4])", "It.band: must be a rising pair"},
        {R"("shape": "Box", "band": [0.5, 0.5])", "It.band: must be a rising pair"},
        {R"("shape": "Extrude", "outline": [[0, 0], [1, 1]], "depth": 1)", "It.outline: needs at least 3 points"},
        {R"("shape": "Rock", "patchSize": 0)", "It.patchSize: must be positive"},
        {R"("shape": "Plane", "cells": [0, 4])", "It.cells: must be between 1 and 128"},
        {R"("shape": "Plane", "cells": [4, 129])", "It.cells: must be between 1 and 128"},
        {R"("shape": "Capsule", "to": [0, 0, 0])", "It.to"},
        {R"("shape": "Cylinder", "endRadius": -0.1)", "It.endRadius"},
        {R"("shape": "Cylinder", "sides": 2)", "It.sides: must be at least 3"},
        {R"("shape": "Tube", "path": [{"at": [0, 0, 0]}, {"at": [0, 0, 0]}])", "It.path"},
        {R"("shape": "Tube", "path": [{"at": [0, 0, 0]}])", "It.path"},
        {R"("shape": "Tube", "path": [{"at": [0, 0, 0]}, {"at": [0, 1, 0], "radius": -0.1}])",
         "It.path[1].radius: must not"},
        {R"("shape": "Tube", "path": [{"at": [0, 0, 0]}, {"at": [0, 1, 0], "depth": -0.1}])",
         "It.path[1].depth: must not"},
        {R"("shape": "Lathe", "profile": [[1, 0]])", "It.profile"},
        {R"("shape": "Box", "repeat": {"count": 2000}, "scatter": {"count": 2000})", "more than 20000"},
        {R"("shape": "Box", "grid": {"count": [2, 0, 2]})", "It.grid.count: must be at least 1 each way"},
        {R"("shape": "Box", "grid": {"count": [50, 50, 1]})", "It.grid.count: must be at least 1 each way and at most"},
        {R"("shape": "Box", "scatter": {"count": 5, "scale": [0, 1]})", "It.scatter.scale"},
        {R"("shape": "Box", "scatter": {"count": 5, "scale": [1, 0]})", "It.scatter.scale"},
        {R"("shape": "Box", "repeat": {"count": 2, "scale": 0})", "It.repeat.scale"},
        {R"("shape": "Decal", "outline": [[0, 0], [9, 0], [0, 99999]])", "It.outline"},
        {R"("shape": "Decal", "outline": [[0, 0], [9, 0]])", "It.outline: needs at least 3 points"},
        {R"("shape": "Decal", "center": [0, 400])", "It.center: must keep within 360 degrees each way"},
        {R"("shape": "Decal", "radii": [20, 200])", "It.radii: must be at most 180 degrees"},
        {R"("shape": "Box", "scale": [1, 0, 1])", "It.scale: must not be zero"},
        {R"("shape": "Box", "palette": ["#FFFFFF"])", "It.palette: must be an object"},
        {R"("mesh": "Loop")", "Again.mesh"},
        {R"("mesh": "Row", "repeat": {"count": 150})", "more than 20000"},
    };
    for (const auto& [shape, complaint] : cases) {
        // The complaint is only a part of the message, and the shape is printed to tell which case
        // failed.
        EXPECT_THAT([&] { Build(shape); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(complaint))) << shape;
    }
    // The colour stands on the mesh rather than on a shape, so the message names the missing slot
    // instead of a field of It.
    EXPECT_THAT([&] { Load(R"("color": "nope", "shapes": {"It": {"shape": "Box"}})"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("lacks the slot \"nope\" of the mesh")));
    // 100 * 200 = 20000 copies reach the limit exactly.
    EXPECT_NO_THROW(Load(R"("shapes": {"It": {"shape": "Box", "repeat": {"count": 100}, "scatter": {"count": 200}}})"))
        << "as many copies as are allowed";
    // A grid has a lower limit of its own: 20 * 10 * 10 = 2000 passes, while the 50 * 50 = 2500
    // above is refused.
    EXPECT_NO_THROW(Load(R"("shapes": {"It": {"shape": "Box", "grid": {"count": [20, 10, 10]}}})"))
        << "a grid of as many copies as it allows";
    EXPECT_NO_THROW(Load(R"("shapes": {"It": {"shape": "Plane", "cells": [128, 128]}})")) << "as many cells";
    EXPECT_NO_THROW(Load(R"("shapes": {"It": {"shape": "Decal", "center": [360, -360], "radii": [180, 180]}})"))
        << "a decal as far round and as wide as allowed";
    // A factor of 0 is the lowest allowed, as the negative one among the faults shows.
    EXPECT_THAT(ColorsOf(Build(R"("shape": "Box", "color": "#808080*0")")), testing::ElementsAre(Bytes{0, 0, 0, 255}))
        << "a colour darkened all the way";
}

}  // namespace
}  // namespace vantor
