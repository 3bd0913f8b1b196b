#include "engine/graphics/RenderSettings.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/AppState.h"
#include "engine/graphics/Material.h"

namespace vantor {
namespace {

constexpr float SHORTEST_FOG = 1e-3f;
constexpr float LOWEST_LIGHT = 0.35f;  // the sine of its height; a lower light would throw endless shadows
constexpr float FULL_LIGHT = 1.06f;
constexpr float LIGHT_SATURATION = 0.5f;
constexpr float SHADE_FROM_ABOVE = 0.76f;
constexpr float SHADE_FROM_BELOW = 0.62f;
constexpr float SHADE_SATURATION = 0.34f;
constexpr float RIM_SATURATION = 0.6f;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// The colour's hue at full brightness, so that even a night sky leaves the fighters readable.
Vec3 Tint(Color color, float saturation) {
    const float brightest = std::max({color.r, color.g, color.b});
    return brightest > 0 ? Lerp(Vec3(1), Rgb(color) / brightest, saturation) : Vec3(1);
}

}  // namespace

void DistanceFog::Describe(Fields& fields) {
    fields("enabled", enabled)("color", color)("mode", mode)("start", start)("end", end)("density", density);
}

Vec4 DistanceFog::Coefficients() const {
    constexpr float LOG2_E = std::numbers::log2e_v<float>;
    if (!enabled) return {0, 1, 0, 0};
    if (mode == FogMode::Exponential) return {0, 1, -density * LOG2_E, 0};
    if (mode == FogMode::ExponentialSquared) return {0, 1, 0, -density * density * LOG2_E};
    const float depth = std::max(end - start, SHORTEST_FOG);
    return {-1 / depth, end / depth, 0, 0};
}

RenderSettings& RenderSettings::Current() {
    return AppState<RenderSettings>();
}

void RenderSettings::UpdateEnvironmentLight() {
    if (!skybox) return;
    Vec3 direction = Normalized(skybox->GetVector("_LightDirection"));
    direction.y = std::max(direction.y, LOWEST_LIGHT);

    light.direction = glm::normalize(direction);
    const float ambient = skybox->GetFloat("_Ambient");
    light.fromAbove = Tint(skybox->GetColor("_TopColor"), SHADE_SATURATION) * SHADE_FROM_ABOVE * ambient;
    light.fromBelow = Tint(skybox->GetColor("_GroundColor"), SHADE_SATURATION) * SHADE_FROM_BELOW * ambient;

    // The key light makes up the rest, so that a sunlit surface shows about its own colour under any sky.
    light.key = Lerp(Vec3(1), Rgb(skybox->GetColor("_LightColor")), LIGHT_SATURATION) * FULL_LIGHT - light.fromAbove;
    light.rim = Tint(skybox->GetColor("_HorizonColor"), RIM_SATURATION);
}

}  // namespace vantor
