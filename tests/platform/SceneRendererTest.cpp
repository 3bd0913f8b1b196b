/*
 * Draws small scenes with the real renderer and checks the colours read back from the framebuffer.
 * Objects are spawned from JSON, the engine runs a frame where lines, particles or destroyed
 * objects need one, and then a draw is made and a world point is turned into a pixel. The
 * fixture's camera, render settings and screen size are shared by its helpers and the tests, which
 * change them in place. Draws and reads must use the size the screen was set to, or the point and
 * the pixel no longer match.
 */
#include "platform/render/SceneRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/graphics/ImageEffect.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderSettings.h"
#include "platform/Window.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

constexpr glm::ivec2 SIZE{160, 160};
// In bytes this allows 0.03 * 255, or about 7 steps, which leaves room for rounding and blending.
constexpr float CLOSE = 0.03f;

class SceneRendererTest : public EngineTest {
protected:
    SceneRendererTest() { Screen::SetSize(SIZE); }

    /// One shape in its own colour, whatever the light.
    SceneObject& Show(const std::string& shape, const std::string& shadows = "None") {
        // Doubled braces come out of fmt as single ones. The shape is passed as bare JSON members,
        // without braces round them, because it is set inside the braces of "It".
        return Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{"shadows": "{}",
            "mesh": {{"emission": 1, "shapes": {{"It": {{{}}}}}}}}}}}}})",
                                 shadows, shape));
    }

    /// Draws a frame, and reads the pixel that shows the point.
    Vec3 SeenAt(Vec3 point) {
        renderer.Draw(SIZE, false);
        const glm::ivec2 pixel = camera.Get<Camera>()->WorldToScreenPoint(point);
        std::array<std::uint8_t, 4> bytes{};
        // OpenGL counts rows from the bottom and screen points count from the top, so the row is
        // flipped: y 0 is read from row 159, and y 159 from row 0.
        glReadPixels(pixel.x, SIZE.y - 1 - pixel.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return Vec3(bytes[0], bytes[1], bytes[2]) / 255.0f;
    }

    // Members are built in the order they are declared, so the window comes before the renderer
    // and outlives it. The renderer's OpenGL calls need the context that comes with the window.
    Window window{SIZE};
    SceneRenderer renderer;
    // The camera looks along +z from ten units away, so a smaller z is nearer to it, and a face at
    // z = 0 has a depth of 10. The fog and depth tests count on that distance.
    SceneObject& camera = Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})");
    RenderSettings& settings = RenderSettings::Current();
};

// Between scenes there may be no camera for a frame: the screen goes black instead of keeping the last picture.
TEST_F(SceneRendererTest, WithoutACameraTheScreenIsBlack) {
    Show(R"("shape": "Box", "position": [0, 0, 0.5], "color": "#ffffff")");
    // The box must be seen first, or a black pixel later would prove nothing.
    ASSERT_NEAR(SeenAt(Vec3(0)).r, 1, CLOSE);
    camera.SetActive(false);
    renderer.Draw(SIZE, false);
    std::array<std::uint8_t, 4> bytes{};
    glReadPixels(SIZE.x / 2, SIZE.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    EXPECT_EQ(bytes[0], 0);
}

TEST_F(SceneRendererTest, EachFogFallsOffByItsOwnLaw) {
    Show(R"("shape": "Box", "position": [0, 0, 0.5])");
    // A box one unit deep at z = 0.5 has its near face at z = 0, at distance 10. Linear fog from 5
    // to 25 leaves (25 - 10) / (25 - 5) = 0.75. With start and end both 5 the range is empty, and
    // what lies beyond it is fogged fully instead of dividing by zero. At density 0.05 the
    // exponent is 0.05 * 10 = 0.5, and its square is 0.25.
    const std::pair<DistanceFog, float> cases[] = {
        {{.enabled = false, .start = 0, .end = 1}, 1},
        {{.enabled = true, .start = 5, .end = 25}, 0.75f},
        {{.enabled = true, .start = 5, .end = 5}, 0},
        {{.enabled = true, .mode = FogMode::Exponential, .density = 0.05f}, std::exp(-0.5f)},
        {{.enabled = true, .mode = FogMode::ExponentialSquared, .density = 0.05f}, std::exp(-0.25f)},
    };
    for (const auto& [fog, visibility] : cases) {
        settings.fog = fog;
        // The line above replaces the whole fog, colour included, so black is set again for each
        // case. White fading to black leaves red equal to the visibility.
        settings.fog.color = BLACK;
        EXPECT_NEAR(SeenAt(Vec3(0)).r, visibility, 0.01f);
    }
}

TEST_F(SceneRendererTest, ShadowsAreTintedFallAwayFromTheLightAndLeaveWithTheirCasters) {
    // Turned 90 degrees about x, the camera looks straight down at the ground from a height of 12.
    camera.SetLocalTransform({{0, 12, 0}, FromEuler({90, 0, 0})});
    settings.light.direction = glm::normalize(Vec3(-1, 1, 0));
    // With blue shadows a shaded spot loses red and keeps its blue, which tells a tinted shadow
    // from a merely dark one.
    settings.shadowColor = {0, 0, 1, 1};
    Show(R"("shape": "Plane", "size": [30, 0, 30])", "Receive");
    SceneObject& scenery = Show(R"("shape": "Box", "position": [0, 2, 2])", "Baked");
    SceneObject& mover = Show(R"("shape": "Box", "position": [0, 3, -2])", "Live");
    // This box lies under the plane. Followed back along the light, its centre meets the ground at
    // x = -1 - 2 = -3, which is where a shadow would show if casters below the ground were not
    // left out.
    Show(R"("shape": "Box", "position": [-1, -2, 0])", "Baked");

    // The light comes from -x, so shadows fall towards +x. A baked one moves a unit for each unit
    // of height: from x = 0 at height 2 it lands at x = 2. A live one is cast by a steeper light
    // and moves about half as far: from height 3 it lands near x = 1.6.
    for (const Vec3& shaded : {Vec3(2, 0, 2), Vec3(1.6f, 0, -2)}) {
        EXPECT_LT(SeenAt(shaded).r, 0.7f);
        EXPECT_NEAR(SeenAt(shaded).b, 1, CLOSE);
    }
    EXPECT_NEAR(SeenAt({-3, 0, 0}).r, 1, CLOSE) << "what is underground casts nothing";

    mover.SetPosition({-5, 0, 0});
    EXPECT_NEAR(SeenAt({1.6f, 0, -2}).r, 1, CLOSE);
    // Being baked must not keep a shadow on the ground once its caster is switched off.
    scenery.SetActive(false);
    EXPECT_NEAR(SeenAt({2, 0, 2}).r, 1, CLOSE);
}

// Coarse shapes and the blur would take the shadow of a thin limb away, so what moves casts one a little wider than
// itself. The scenery's shadows are only paler, so a thin live shadow gains more over its baked twin than a wide one.
TEST_F(SceneRendererTest, ALiveShadowIsCastWideEnoughForAThinLimb) {
    camera.SetLocalTransform({{0.2f, 4, 0}, FromEuler({90, 0, 0})});
    settings.light.direction = glm::normalize(Vec3(-1, 1, 0));
    Show(R"("shape": "Plane", "size": [30, 0, 30])", "Receive");
    // Both cast their shadows round x = 0.2 from out of sight, the live one from nearer as its light stands higher.
    const auto liveOverBaked = [&](const std::string& shape) {
        // Height 2 carries the baked shadow from x = -1.8 to 0.2, and the live one, at about half
        // a unit for each unit of height, from -0.85 to roughly the same x. They lie apart in z,
        // at 0.6 and -0.6, so one picture holds both.
        SceneObject& baked = Show(shape + R"(, "position": [-1.8, 2, 0.6])", "Baked");
        SceneObject& live = Show(shape + R"(, "position": [-0.85, 2, -0.6])", "Live");
        renderer.Draw(SIZE, false);
        baked.Destroy();
        live.Destroy();
        // This frame clears the destroyed pair away before the next shape is shown. It draws
        // nothing, so the picture made above is still there to be read.
        RunFrames(1);
        std::vector<std::uint8_t> bytes(4 * SIZE.x * SIZE.y);
        glReadPixels(0, 0, SIZE.x, SIZE.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        // All the darkness on the ground round the shadow at z.
        const auto around = [&](float z) {
            // The square reaches 0.55 to either side of the shadow's centre at x = 0.2. Round z =
            // 0.6 it covers 0.05 to 1.15, and round z = -0.6 the mirror of that, so neither sum
            // takes in the other's shadow.
            const glm::ivec2 corner = camera.Get<Camera>()->WorldToScreenPoint({-0.35f, 0, z + 0.55f});
            const glm::ivec2 end = camera.Get<Camera>()->WorldToScreenPoint({0.75f, 0, z - 0.55f});
            float sum = 0;
            for (int y = std::min(corner.y, end.y); y < std::max(corner.y, end.y); ++y) {
                for (int x = std::min(corner.x, end.x); x < std::max(corner.x, end.x); ++x) {
                    sum += 1 - bytes[4 * ((SIZE.y - 1 - y) * SIZE.x + x)] / 255.0f;
                }
            }
            return sum;
        };
        return around(-0.6f) / around(0.6f);
    };
    const float wide = liveOverBaked(R"("shape": "Ellipsoid", "size": [0.8, 0.05, 0.8])");
    const float thin =
        liveOverBaked(R"("shape": "Capsule", "from": [-0.25, 0, -0.25], "to": [0.25, 0, 0.25], "radius": 0.05)");
    // Both sides are ratios of live to baked, so what a shape's own size adds to both shadows
    // largely cancels. Were the wide ratio 0.8, the thin one would have to pass 1.0.
    EXPECT_GT(thin, 1.25f * wide) << thin << " " << wide;
}

TEST_F(SceneRendererTest, LinesAndTopParticlesShowThroughMeshesAndOtherParticlesDoNot) {
    // The box fills z from -2.5 to -1.5, in front of the line and of the first two particles, and
    // hides whatever is depth tested against it.
    Show(R"("shape": "Box", "size": [9, 9, 1], "position": [0, 0, -2], "color": "#000000")");
    Spawn(R"({"components": {"LineRenderer": {"positions": [[-2, 2, 0], [2, 2, 0]], "width": 1}}})");
    // Behind the box, above it, and in front of it.
    const std::pair<Vec3, bool> particles[] = {{{-2, 0, 0}, false}, {{2, 0, 0}, true}, {{0, -2, -4}, false}};
    for (const auto& [at, onTop] : particles) {
        Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"ParticleSystem": {{
            "bursts": [{{}}], "size": [1, 1], "onTop": {}}}}}}})",
                          at.x, at.y, at.z, onTop));
    }
    // The bursts come out while the engine runs a frame; a draw alone would find no particles.
    RunFrames(1);

    EXPECT_NEAR(SeenAt({0, 2, 0}).r, 1, CLOSE);
    EXPECT_NEAR(SeenAt({2, 0, 0}).r, 1, CLOSE);
    EXPECT_NEAR(SeenAt({-2, 0, 0}).r, 0, CLOSE);
    EXPECT_NEAR(SeenAt({0, -2, -4}).r, 1, CLOSE);
}

// A particle that is not stretched along its flight is drawn turned by its own rotation: this one stands upright.
TEST_F(SceneRendererTest, AParticleThatIsNotStretchedIsTurnedByItsRotation) {
    Show(R"("shape": "Box", "size": [9, 9, 1], "position": [0, 0, 2], "color": "#000000")");  // behind it
    // Equal ends of the rotation range leave nothing to chance, and without speed or gravity the
    // particle stays at the origin. Three long and one wide, it reaches 1.5 upwards but 0.5
    // sideways once upright, so a point 1.2 away is inside it above and outside it beside.
    // Unturned, the two results would swap.
    Spawn(R"({"components": {"ParticleSystem": {"bursts": [{}], "size": [1, 1], "aspect": 3, "rotation": [90, 90],
        "speed": [0, 0], "gravity": 0}}})");
    RunFrames(1);
    EXPECT_NEAR(SeenAt({0, 1.2f, 0}).r, 1, CLOSE);
    EXPECT_NEAR(SeenAt({1.2f, 0, 0}).r, 0, CLOSE);
}

// A see-through line is drawn once, over the figures or under them, never both: half red stays half red.
TEST_F(SceneRendererTest, ASeeThroughLineIsDrawnOnce) {
    Show(R"("shape": "Box", "size": [9, 9, 1], "position": [0, 0, 2], "color": "#000000")");
    Spawn(R"({"components": {"LineRenderer": {"positions": [[-4, 0, 0], [4, 0, 0]], "width": 0.5, "outline": 0,
        "startColor": "#ff000080", "endColor": "#ff000080"}}})");
    RunFrames(1);
    // Alpha 80 in hex is 128 / 255, about 0.5. Drawn twice over black, the line would come out at
    // about 0.75.
    EXPECT_NEAR(SeenAt({0, 0, 0}).r, 0.5f, CLOSE);
}

// A line may be set to let the fighters show through it, but it still covers the scenery in full.
TEST_F(SceneRendererTest, ALineIsFaintOverAFigureAndWholeOverTheScenery) {
    Spawn(R"({"components": {"SkinnedMeshRenderer": {"mesh": {"emission": 1, "ink": 0, "shapes": {"Body": {
            "shape": "Box", "size": [2, 2, 1], "position": [-2, 0, 0], "bone": "Body", "color": "#000000"}}}}},
        "children": {"Body": {"position": [-2, 0, 0]}}})");
    // The same black box as the figure's, but as a plain mesh, so the kind of renderer is what
    // sets the two apart. The line runs at z = 0, inside both boxes, and has to show through them.
    Show(R"("shape": "Box", "size": [2, 2, 1], "position": [2, 0, 0], "color": "#000000")");
    for (const float over : {0.3f, 1.0f}) {
        SceneObject& line =
            Spawn(fmt::format(R"({{"components": {{"LineRenderer": {{"positions": [[-4, 0, 0], [4, 0, 0]],
            "width": 0.5, "outline": 0, "startColor": "#ff0000", "endColor": "#ff0000", "overFigures": {}}}}}}})",
                              over));
        RunFrames(1);
        EXPECT_NEAR(SeenAt({-2, 0, 0}).r, over, CLOSE) << over;
        EXPECT_NEAR(SeenAt({2, 0, 0}).r, 1, CLOSE) << over;
        // The next line must lie over bare boxes, not over this one.
        line.Destroy();
    }
}

// The outline of a figure is drawn from its back faces; every mesh after it, in this frame or the next, still shows
// its front.
// As the harbour's halos and the glacier's aurora are drawn, after the solid figures.
TEST_F(SceneRendererTest, ASeeThroughMeshIsDrawnOverWhatLiesBehindIt) {
    for (const char* material : {"materials/Glow", "materials/Veil"}) {
        SceneObject& plane = Spawn(fmt::format(R"({{"rotation": [-90, 0, 0], "components": {{"MeshRenderer": {{
            "material": "{}", "mesh": {{"emission": 1, "shapes": {{"It": {{
                "shape": "Plane", "size": [2, 0, 2], "color": "#ff0000"}}}}}}}}}}}})",
                                               material));
        const Vec3 seen = SeenAt({0, 0, 0});
        // Grey has as much red as green, so their difference is what the plane adds: it would be 0
        // if the plane were missing, whatever the shade behind.
        EXPECT_GT(seen.r - seen.g, 0.4f) << material << ": red over the grey behind it";
        plane.Destroy();
        RunFrames(1);
    }
}

// See-through meshes are laid from the farthest to the nearest, so that the near one shows over the far one.
TEST_F(SceneRendererTest, SeeThroughMeshesAreLaidOverEachOtherFromTheFarthest) {
    // The near plane is spawned first, so drawing in the order of spawning would lay the blue one
    // on top and fail.
    for (const auto& [z, color] : {std::pair{0, "#ff0000"}, std::pair{1, "#0000ff"}}) {
        Spawn(fmt::format(R"({{"position": [0, 0, {}], "rotation": [-90, 0, 0], "components": {{"MeshRenderer": {{
            "material": "materials/Veil", "mesh": {{"emission": 1, "shapes": {{"It": {{
                "shape": "Plane", "size": [2, 0, 2], "color": "{}"}}}}}}}}}}}})",
                          z, color));
    }
    const Vec3 seen = SeenAt({0, 0, 0});
    EXPECT_GT(seen.r, seen.b) << "the near red over the far blue";
}

TEST_F(SceneRendererTest, AFacingPlaneShowsInEveryFrameAfterAnOutlinedFigure) {
    Spawn(R"({"components": {"SkinnedMeshRenderer": {"mesh": {"emission": 1, "shapes": {"Body": {
            "shape": "Box", "position": [-2, 0, 0], "bone": "Body", "color": "#000000"}}}}},
        "children": {"Body": {"position": [-2, 0, 0]}}})");
    // A plane has a single face towards the camera. If the culling used for the outline were left
    // on it would vanish, while a box would still show its far sides in the same colour.
    Show(R"("shape": "Plane", "size": [2, 0, 2], "position": [2, 0, 0], "rotation": [-90, 0, 0])");
    RunFrames(1);
    for (int frame = 0; frame < 2; ++frame) EXPECT_NEAR(SeenAt({2, 0, 0}).r, 1, CLOSE) << frame;
}

// A stroke that turns back on itself ends its turn in a round tip: nothing pokes out past its width.
TEST_F(SceneRendererTest, AHairpinLineKeepsToItsWidthAtItsTip) {
    // The same points as in the JSON below; the two must be changed together. The turn is so
    // sharp, about 15 degrees between the arms, that a pointed join would stick out some 3.8
    // units.
    const std::vector<Vec2> spine{{-3, 0}, {0, 0}, {-3, 0.8f}};
    Spawn(R"({"components": {"LineRenderer": {"positions": [[-3, 0, 0], [0, 0, 0], [-3, 0.8, 0]], "width": 1,
        "outline": 0, "startColor": "#ff0000", "endColor": "#ff0000"}}})");
    RunFrames(1);
    renderer.Draw(SIZE, false);
    std::vector<std::array<std::uint8_t, 4>> pixels(SIZE.x * SIZE.y);
    glReadPixels(0, 0, SIZE.x, SIZE.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    float farthest = 0;
    for (int y = 0; y < SIZE.y; ++y) {
        for (int x = 0; x < SIZE.x; ++x) {
            const auto& [red, green, blue, alpha] = pixels[y * SIZE.x + x];
            if (red < 128 || green > 64 || blue > 64) continue;  // not the line's red
            // The ray goes through the pixel's centre, with the row flipped back to count from the
            // top: row 0 becomes y = 159.5.
            const Ray ray = camera.Get<Camera>()->ScreenPointToRay(Vec2(x + 0.5f, SIZE.y - 0.5f - y));
            // Solves origin.z + t * direction.z = 0 for the point where the ray meets the line's
            // plane, z = 0.
            const Vec3 hit = ray.At(-ray.origin.z / ray.direction.z);
            float nearest = INFINITY;
            for (std::size_t i = 0; i + 1 < spine.size(); ++i) {
                const Vec2 from = spine[i], to = spine[i + 1], point(hit.x, hit.y);
                // Clamping keeps the nearest point on the segment, so past the turn the distance
                // is taken to the tip itself and the allowed edge is round. For the point (0.4, 0)
                // the first segment gives t = 1.13, held to 1, and a distance of 0.4.
                const float t =
                    std::clamp(glm::dot(point - from, to - from) / glm::dot(to - from, to - from), 0.0f, 1.0f);
                nearest = std::min(nearest, glm::distance(point, from + t * (to - from)));
            }
            farthest = std::max(farthest, nearest);
        }
    }
    EXPECT_LT(farthest, 0.5f + 0.07f) << "half the width and a pixel";
}

TEST_F(SceneRendererTest, AWindowWithNoWidthOrNoHeightIsLeftAsItWas) {
    Show(R"("shape": "Box")");
    EXPECT_NEAR(SeenAt(Vec3(0)).r, 1, CLOSE);
    // Blue painted by hand marks the picture, so that a renderer that clears to black or grey
    // before it notices the empty size is caught.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const glm::ivec2 folded : {glm::ivec2{SIZE.x, 0}, glm::ivec2{0, SIZE.y}}) {
        renderer.Draw(folded, false);
        std::array<std::uint8_t, 4> bytes{};
        glReadPixels(SIZE.x / 2, SIZE.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        EXPECT_EQ(bytes[2], 255) << folded.x << " by " << folded.y;
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}) << folded.x << " by " << folded.y;
    }
    EXPECT_NEAR(SeenAt(Vec3(0)).r, 1, CLOSE) << "the box is drawn again once the window opens out";
}

TEST_F(SceneRendererTest, AWindowThatChangesSizeIsFilledAtItsNewSize) {
    // At this distance a pixel spans about 0.07 units, so the box is some 7 pixels wide. A picture
    // kept at the old size would have its middle far from the new one, and the box would be
    // missed.
    Show(R"("shape": "Box", "size": [0.5, 0.5, 0.5])");
    ASSERT_NEAR(SeenAt(Vec3(0)).r, 1, CLOSE);
    // First half the size and then back, so what the renderer keeps for a size has to shrink and
    // to grow again.
    for (const glm::ivec2 size : {SIZE / 2, SIZE}) {
        Screen::SetSize(size);
        renderer.Draw(size, false);
        std::array<std::uint8_t, 4> middle{};
        glReadPixels(size.x / 2, size.y / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, middle.data());
        EXPECT_EQ(middle[0], 255) << size.x;
    }
}

TEST_F(SceneRendererTest, GizmosOutlineWhereTheirObjectsAreNowAndNotWhereTheyWere) {
    SceneObject& box = Spawn(R"({"position": [-2, 0, 0], "components": {"BoxCollider": {}}})");
    const auto outlined = [&] {
        renderer.Draw(SIZE, true);
        std::vector<std::uint32_t> pixels(SIZE.x * SIZE.y);
        glReadPixels(0, 0, SIZE.x, SIZE.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // The collider has no mesh, so whatever differs from the corner pixel's background is
        // taken for outline.
        return std::ranges::count_if(pixels, [&](std::uint32_t pixel) { return pixel != pixels[0]; });
    };
    const auto first = outlined();
    EXPECT_GT(first, 50);
    box.SetPosition({2, 0, 0});
    // The two places mirror each other about the view's middle, so the outline keeps its pixel
    // count within a tenth. If the old one were still drawn, the count would be about double.
    EXPECT_NEAR(outlined(), first, first / 10);
}

TEST_F(SceneRendererTest, ImageEffectsChainAndReadDepth) {
    struct Effect final : ImageEffect {
        const Material* OnRenderImage() override { return &Resources::Load<Material>("Depth"); }
    };
    // The shader turns a stored depth of 0 into uLens.x and of 1 into uLens.y, and takes the
    // distance over _Range off the colour.
    WriteAsset("Depth.json", R"({"type": "Material", "shader": "Depth.glsl", "floats": {"_Range": 40}})");
    WriteAsset("Depth.glsl", R"(
#include "Frame.glsl"
#ifdef VERTEX
#include "Fullscreen.glsl"
        void main() { gl_Position = vec4(FullscreenCorner() * 2.0 - 1.0, 0.0, 1.0); }
#else
        uniform sampler2D uSource, uDepth;
        uniform float _Range;
        out vec4 oColor;
        void main() {
            ivec2 pixel = ivec2(gl_FragCoord.xy);
            float depth = uLens.x * uLens.y / mix(uLens.y, uLens.x, texelFetch(uDepth, pixel, 0).r);
            oColor = texelFetch(uSource, pixel, 0) - depth / _Range;
        }
#endif)");
    Show(R"("shape": "Box", "position": [0, 0, 0.5])");
    camera.Get<Camera>()->RequestDepth();
    // The face is 10 away, so one effect takes off 10 / 40 = 0.25. A further one is added each
    // time round and must start from the result of those before it: 1 becomes 0.75, then 0.5, then
    // 0.25.
    for (const float left : {0.75f, 0.5f, 0.25f}) {
        camera.Add<Effect>();
        EXPECT_NEAR(SeenAt(Vec3(0)).r, left, 0.01f);
    }
}

TEST_F(SceneRendererTest, AnEffectThatBlendsCoversThePictureOnlyAsFarAsItReaches) {
    struct Effect final : ImageEffect {
        const Material* OnRenderImage() override { return &Resources::Load<Material>("Veil"); }
        // Half the height, counted from the bottom: the box spans y from -0.5 to 0.5, so of the
        // two points read on it, 0.3 stays white and -0.3 gets half black.
        float Reach() const override { return 0.5f; }
    };
    WriteAsset("Veil.json", R"({"type": "Material", "shader": "Veil.glsl", "blend": "Alpha"})");
    WriteAsset("Veil.glsl", R"(
#ifdef VERTEX
#include "Fullscreen.glsl"
        void main() { gl_Position = vec4(FullscreenCorner() * 2.0 - 1.0, 0.0, 1.0); }
#else
        out vec4 oColor;
        void main() { oColor = vec4(0.0, 0.0, 0.0, 0.5); }
#endif)");
    SceneObject& box = Show(R"("shape": "Box")");
    camera.Add<Effect>();
    EXPECT_NEAR(SeenAt(UP * 0.3f).r, 1, CLOSE);
    EXPECT_NEAR(SeenAt(UP * -0.3f).r, 0.5f, CLOSE);

    // With the depth resolved for the effects too, beyond their reach the picture is still drawn afresh each frame.
    camera.Get<Camera>()->RequestDepth();
    EXPECT_NEAR(SeenAt(UP * 0.3f).r, 1, CLOSE);
    box.SetActive(false);
    // Nothing of the effect covers this point, so white left over from the last frame would show
    // here.
    EXPECT_LT(SeenAt(UP * 0.3f).r, 0.9f) << "the box is gone from the top too";
}

}  // namespace
}  // namespace vantor
