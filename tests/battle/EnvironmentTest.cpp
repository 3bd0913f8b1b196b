/*
 * Checks what a level's environment preset does to the current render settings, and what the
 * height fog hands to its material. Presets are applied one after another to the same shared
 * settings, so what an earlier one left behind is part of what is tested. The light tests compare
 * colour channels with a margin rather than exact colours; the fog tests set the screen's size
 * first, because the expected corners depend on its shape.
 */
#include <glm/matrix.hpp>

#include "battle/BattleTypes.h"
#include "battle/level/SceneEnvironmentApplier.h"
#include "battle/level/VerticalFogEffect.h"
#include "engine/assets/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Material.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

class EnvironmentTest : public EngineTest {
protected:
    // The fog tests name VerticalFogEffect in JSON, which needs the type registered.
    EnvironmentTest() { RegisterBattleTypes(types); }
};

TEST_F(EnvironmentTest, APresetWithoutASkyKeepsTheLightButSetsShadowsAndFog) {
    const RenderSettings& render = RenderSettings::Current();
    // A copy, while `render` is a reference that shows each later change; the comparisons below
    // need the old value.
    const Vec3 firstLight = render.light.fromAbove;
    const SceneEnvironmentSettings night{.Skybox = &Resources::Load<Material>("skies/Night"), .FogEnabled = true};
    SceneEnvironmentApplier::Apply(&night);
    // No preset at all must leave the night in place: its light and its fog are both checked after
    // this.
    SceneEnvironmentApplier::Apply(nullptr);
    const Vec3 nightLight = render.light.fromAbove;
    EXPECT_NE(nightLight, firstLight);
    EXPECT_TRUE(render.fog.enabled);

    // FogEnabled is left at its default here, so the night's fog must go off, though mode and end
    // are still written.
    const SceneEnvironmentSettings skyless{.RealtimeShadowColor = WHITE, .FogMode = FogMode::Exponential, .FogEnd = 7};
    SceneEnvironmentApplier::Apply(&skyless);
    EXPECT_EQ(render.skybox, night.Skybox);
    EXPECT_EQ(render.light.fromAbove, nightLight);
    EXPECT_EQ(render.shadowColor, WHITE);
    EXPECT_FALSE(render.fog.enabled);
    EXPECT_EQ(render.fog.mode, FogMode::Exponential);
    EXPECT_EQ(render.fog.end, 7);
}

/// What faces the light, lit by it and by the shade from above, takes on the hue of the sky's light.
TEST_F(EnvironmentTest, ASunlitSurfaceIsWarmUnderTheSunsetAndCoolUnderTheNight) {
    const RenderSettings& render = RenderSettings::Current();
    const auto sunlit = [&](const char* sky) {
        const SceneEnvironmentSettings settings{.Skybox = &Resources::Load<Material>(sky)};
        SceneEnvironmentApplier::Apply(&settings);
        // The sum is a new value, so it outlasts the next call, which overwrites the shared light.
        return render.light.key + render.light.fromAbove;
    };
    const Vec3 sunset = sunlit("skies/Sunset");
    EXPECT_GT(sunset.r, sunset.b + 0.1f);
    const Vec3 night = sunlit("skies/Night");
    EXPECT_GT(night.b, night.r + 0.1f);
}

/// What faces the ground takes on the ground's hue: the embers of the ash sky, the snow of the polar one. The rim
/// round a figure takes the hue of the horizon behind it, each sky's own.
TEST_F(EnvironmentTest, TheShadeFromBelowTakesTheHueOfTheGroundAndTheRimThatOfTheHorizon) {
    const RenderSettings& render = RenderSettings::Current();
    // Returns a copy of the light, so the polar one stays intact when the ash sky is applied.
    const auto lightOf = [&](const char* sky) {
        const SceneEnvironmentSettings settings{.Skybox = &Resources::Load<Material>(sky)};
        SceneEnvironmentApplier::Apply(&settings);
        return render.light;
    };
    const auto polar = lightOf("skies/Polar");
    EXPECT_GT(polar.fromBelow.b, polar.fromBelow.r + 0.02f);
    EXPECT_GT(polar.rim.b, polar.rim.r + 0.02f);
    const auto ash = lightOf("skies/Ash");
    EXPECT_GT(ash.fromBelow.r, ash.fromBelow.b + 0.02f);
    EXPECT_GT(ash.rim.r, ash.rim.b + 0.02f);
}

TEST_F(EnvironmentTest, HeightFogHandsItsMaterialItsLookAndTheNearPlanesCornersAndAsksForNoIdlePass) {
    Screen::SetSize({200, 100});
    SceneObject& camera = Spawn(R"({"position": [1, 2, 3], "components": {
        "Camera": {"fieldOfView": 60}, "VerticalFogEffect": {"fogMaterial": "materials/VerticalFog",
        "fogColor": "#336699", "fogStartHeight": -5, "fogEndHeight": -0.6, "fogDensity": 0.4}}})");
    auto& fog = *camera.Get<VerticalFogEffect>();
    EXPECT_TRUE(camera.Get<Camera>()->ProvidesDepth());

    const Material* material = fog.OnRenderImage();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetColor("_FogColor"), fog.fogColor);
    EXPECT_EQ(material->GetFloat("_FogStartHeight"), -5);
    EXPECT_EQ(material->GetFloat("_FogEndHeight"), -0.6f);
    EXPECT_EQ(material->GetFloat("_FogDensity"), 0.4f);
    // glm indexes a matrix by column, so it is transposed to read the corners, which are stored as
    // rows.
    const Mat4 rows = glm::transpose(material->GetMatrix("_CamFrustum"));
    // With y upwards: top left, top right, bottom right, bottom left.
    const Vec2 signs[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (int row = 0; row < 4; ++row) {
        // Half of the 60 degree field is 30, and 0.3 * tan 30 = 0.1732 is half the height at a
        // distance of 0.3. The screen is twice as wide as high, which gives 0.3464 across.
        EXPECT_LT(glm::distance(rows[row], Vec4(signs[row] * Vec2(0.3464f, 0.1732f), 0.3f, 0)), 1e-4f) << row;
    }
    // The last column of the transform holds the camera's position.
    EXPECT_EQ(material->GetMatrix("_CameraToWorld")[3], Vec4(1, 2, 3, 1));

    fog.fogDensity = 0;
    EXPECT_EQ(fog.OnRenderImage(), nullptr);
    // Density is restored first, so that the null below can come only from the lack of a material.
    fog.fogDensity = 1;
    fog.fogMaterial = nullptr;
    EXPECT_EQ(fog.OnRenderImage(), nullptr);
}

// A level look from above the fog meets it only below the horizon, and from within everywhere.
TEST_F(EnvironmentTest, HeightFogCoversTheScreenBelowTheHorizonFromAboveAndAllOfItFromWithin) {
    Screen::SetSize({200, 100});
    SceneObject& camera = Spawn(R"({"position": [1, 2, 3], "components": {"Camera": {"fieldOfView": 60},
        "VerticalFogEffect": {"fogMaterial": "materials/VerticalFog", "fogEndHeight": -0.6, "fogDensity": 0.4}}})");
    auto& fog = *camera.Get<VerticalFogEffect>();
    // The camera is at height 2 and the fog ends at -0.6, so a level look meets it in the lower
    // half of the screen.
    EXPECT_FLOAT_EQ(fog.Reach(), 0.5f);
    // Now the fog's top, 2.5, is above the camera's 2.
    fog.fogEndHeight = 2.5f;
    EXPECT_EQ(fog.Reach(), 1);
}

}  // namespace
}  // namespace vantor
