/*
 * Checks the outline, colour progress and width of the ribbon that is built along a line's points.
 * The LineRenderer tests spawn an object from JSON and measure what BakeMesh returns, while the
 * Ribbon tests call Build directly and look at its vertices and indices. The lines that are built
 * are 0.2 wide, so 0.1 is the reach expected past their points.
 */
#include "engine/graphics/LineRenderer.h"

#include <gmock/gmock.h>

#include "engine/graphics/Bounds.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

using LineRendererTest = EngineTest;

TEST_F(LineRendererTest, BakesARibbonThatReachesHalfItsWidthPastItsPoints) {
    // A lone point becomes a dot from 0.9 to 1.1 each way, and repeated points must add nothing.
    // In the last case the line turns back at x = 0.1, so it reaches 0.1 + 0.1 = 0.2.
    const std::pair<const char*, Rect> cases[] = {
        {"[[1, 1, 0]]", {{0.9f, 0.9f}, {1.1f, 1.1f}}},
        {"[[0, 0, 0], [0, 0, 0], [0, 2, 0], [0, 2, 0]]", {{-0.1f, -0.1f}, {0.1f, 2.1f}}},
        {"[[0, 0, 0], [2, 0, 0], [2, 3, 0]]", {{-0.1f, -0.1f}, {2.1f, 3.1f}}},
        {"[[0, 0, 0], [0.1, 0, 0], [0, 0, 0]]", {{-0.1f, -0.1f}, {0.2f, 0.1f}}},  // doubles back on itself
    };
    for (const auto& [positions, expected] : cases) {
        // The object stands at 9, 9, 9, yet the expected bounds are in the points' own
        // coordinates, so the mesh must not contain the object's position.
        const SceneObject& line = Spawn(fmt::format(
            R"({{"position": [9, 9, 9], "components": {{"LineRenderer": {{"width": 0.2, "positions": {}}}}}}})",
            positions));
        Bounds bounds;
        for (const Vec3& corner : line.Get<LineRenderer>()->BakeMesh()) {
            ASSERT_NEAR(corner.z, 0, 0.01f) << positions;
            bounds.Include(corner);
        }
        EXPECT_LT(glm::distance(Vec2(bounds.min), expected.min), 0.01f) << positions;
        EXPECT_LT(glm::distance(Vec2(bounds.max), expected.max), 0.01f) << positions;
    }
}

TEST_F(LineRendererTest, ALineOfNoWidthIsRefused) {
    EXPECT_THAT(RefusalOf("LineRenderer", R"("width": 0)"), testing::HasSubstr("width: must be positive"));
}

TEST(RibbonTest, ItsColourRunsFromTheFirstPointToTheLastAndADotHasTheLast) {
    const std::pair<std::vector<Vec3>, std::pair<float, float>> cases[] = {
        {{{1, 1, 0}}, {1, 1}},
        {{{1, 1, 0}, {1, 1, 0}}, {1, 1}},
        {{{0, 0, 0}, {2, 0, 0}}, {0, 1}},
        {{{0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {5, 3, 0}}, {0, 1}},
    };
    // One ribbon serves all cases, so each Build must replace the last: a vertex left over from a
    // dot would put 1 at the front where the third case expects 0.
    Ribbon ribbon;
    for (const auto& [points, ends] : cases) {
        ribbon.Build(points, 0.2f, 1, -FORWARD * 10.0f);
        ASSERT_FALSE(ribbon.Vertices().empty());
        EXPECT_EQ(ribbon.Vertices().front().progress, ends.first) << points.size();
        EXPECT_EQ(ribbon.Vertices().back().progress, ends.second) << points.size();
    }
}

// The band's triangles, not only its corners, reach past both ends, and round a sharp turn.
TEST(RibbonTest, ItsTrianglesReachHalfItsWidthPastItsEnds) {
    // The second line turns back almost on itself and ends at y = 0.05, so its top lies at 0.05 +
    // 0.1 = 0.15.
    const std::pair<std::vector<Vec3>, Rect> cases[] = {
        {{{0, 0, 0}, {2, 0, 0}}, {{-0.1f, -0.1f}, {2.1f, 0.1f}}},
        {{{0, 0, 0}, {2, 0, 0}, {0, 0.05f, 0}}, {{-0.1f, -0.1f}, {2.1f, 0.15f}}},
    };
    Ribbon ribbon;
    for (const auto& [points, expected] : cases) {
        ribbon.Build(points, 0.2f, 1, -FORWARD * 10.0f);
        Bounds drawn;
        // Goes by the indices, so that a vertex which no triangle uses cannot widen the bounds.
        for (const std::uint32_t index : ribbon.Indices()) drawn.Include(ribbon.Vertices()[index].position);
        EXPECT_LT(glm::distance(Vec2(drawn.min), expected.min), 0.01f) << points.size();
        EXPECT_LT(glm::distance(Vec2(drawn.max), expected.max), 0.01f) << points.size();
    }
}

// Between its points the band is as wide as the line; only past them does it round off.
TEST(RibbonTest, ItsBandIsFullWidthFromItsFirstPointToItsLast) {
    Ribbon ribbon;
    ribbon.Build(std::vector<Vec3>{{0, 0, 0}, {2, 0, 0}}, 0.2f, 1, -FORWARD * 10.0f);
    int between = 0;
    for (const Ribbon::Vertex& vertex : ribbon.Vertices()) {
        if (vertex.position.x < -0.001f || vertex.position.x > 2.001f) continue;
        ++between;
        // The line runs along x, so an offset straight across it has no x part.
        EXPECT_EQ(vertex.offset.x, 0) << vertex.position.x;
    }
    EXPECT_EQ(between, 4) << "a rung across each point";
}

/// The two ends of each rung across the band of a ribbon built along the points and seen from the front.
std::vector<std::pair<Vec3, Vec3>> RungsAlong(const std::vector<Vec3>& points) {
    Ribbon ribbon;
    ribbon.Build(points, 0.2f, 1, -FORWARD * 10.0f);
    const auto vertices = ribbon.Vertices();
    std::vector<std::pair<Vec3, Vec3>> rungs;
    // Relies on the vertices coming in pairs, one for each side of the band.
    for (std::size_t i = 0; i + 1 < vertices.size(); i += 2)
        rungs.emplace_back(vertices[i].position, vertices[i + 1].position);
    return rungs;
}

TEST(RibbonTest, ItsMiddleCutsInsideACornerAndKeepsOffItsPoint) {
    float nearest = 1;
    for (const auto& [left, right] : RungsAlong({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}})) {
        nearest = std::min(nearest, glm::distance((left + right) / 2.0f, Vec3(2, 0, 0)));
    }
    EXPECT_GT(nearest, 0.05f) << "the middle of the band keeps off the corner";
}

// Seen from the front, the band is as wide across its run after a corner as before it.
TEST(RibbonTest, ItKeepsItsWidthAcrossTheRunAfterACorner) {
    int rungs = 0;
    for (const auto& [left, right] : RungsAlong({{0, 0, 0}, {2, 0, 0}, {2, 3, 0}})) {
        const Vec3 middle = (left + right) / 2.0f;
        // Leaves out the corner at y = 0 and the end at y = 3, where the band bends or rounds off.
        if (middle.y < 0.5f || middle.y > 2.5f) continue;
        ++rungs;
        EXPECT_NEAR(std::abs(left.x - right.x), 0.2f, 0.01f) << middle.y;
    }
    // Without a rung in that stretch the loop would have measured nothing.
    EXPECT_GT(rungs, 0);
}

}  // namespace
}  // namespace vantor
