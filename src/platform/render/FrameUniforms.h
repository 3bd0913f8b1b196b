#pragma once

#include "engine/core/Math.h"

namespace vantor {

class Camera;
struct RenderSettings;

/// What the shaders know about the frame, laid out as the block in `assets/shaders/Frame.glsl`, which explains each.
struct FrameUniforms {
    FrameUniforms() = default;
    FrameUniforms(const Camera& camera, const RenderSettings& settings, Vec2 pixels);

    Mat4 viewProjection;
    Vec4 eye;
    Vec4 viewRight;
    Vec4 viewUp;
    Vec4 viewForward;
    Vec4 lens;
    Vec4 toLight;
    Vec4 keyLight;
    Vec4 lightFromAbove;
    Vec4 lightFromBelow;
    Vec4 rimLight;
    Vec4 fogColor;
    Vec4 fogCurve;
    Vec4 shadowTint;
    Vec4 shadowArea;
};

}  // namespace vantor
