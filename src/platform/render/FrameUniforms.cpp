/*
 * Packs the camera, light, fog and shadow settings into the vectors that SceneRenderer uploads as
 * one block for each frame. Directions and light colours carry 0 in w, while the eye carries the
 * time there.
 */
#include "platform/render/FrameUniforms.h"

#include "engine/camera/Camera.h"
#include "engine/core/Time.h"
#include "engine/graphics/RenderSettings.h"
#include "platform/render/GroundShadows.h"

namespace vantor {
namespace {

// Black at full alpha tints the ground to 1 - 0.6 = 0.4 of its colour, and at half alpha to 0.7.
constexpr float SHADOW_STRENGTH = 0.6f;  // so that even a black shadow lets the ground show

Vec4 Channels(Color color) {
    return {color.r, color.g, color.b, color.a};
}

}  // namespace

// Right and up are scaled by the half extents, so that forward + x * right + y * up spans the view
// for x and y from -1 to 1. The members are copied to the device byte for byte, so their order
// must match the shader's block.
FrameUniforms::FrameUniforms(const Camera& camera, const RenderSettings& settings, Vec2 pixels)
    : viewProjection(camera.Projection() * camera.WorldToCamera()),
      eye(camera.Object().Position(), Time::Now()),
      viewRight(camera.Object().Right() * camera.HalfExtents().x, 0),
      viewUp(camera.Object().Up() * camera.HalfExtents().y, 0),
      viewForward(camera.Object().Forward(), 0),
      lens(camera.NearPlane(), camera.FarPlane(), pixels),
      toLight(settings.light.direction, 0),
      keyLight(settings.light.key, 0),
      lightFromAbove(settings.light.fromAbove, 0),
      lightFromBelow(settings.light.fromBelow, 0),
      rimLight(settings.light.rim, 0),
      fogColor(Channels(settings.fog.color)),
      fogCurve(settings.fog.Coefficients()),
      shadowTint(Channels(Lerp(WHITE, settings.shadowColor, SHADOW_STRENGTH * settings.shadowColor.a))),
      shadowArea(GroundShadows::Area()) {}

}  // namespace vantor
