#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vantor {

class Fields;
class Material;

enum class FogMode { Linear = 1, Exponential, ExponentialSquared };

/// Fog by distance along the camera's axis. It tints meshes, not the sky.
struct DistanceFog {
    void Describe(Fields& fields);

    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1};
    FogMode mode = FogMode::Linear;
    float start = 10;  // start and end serve the linear mode
    float end = 100;
    float density = 0.01f;  // serves the other two

    /// One formula for all three modes, so that shaders need no branch: at the distance d, the share of a surface that
    /// shows is clamp(x d + y, 0, 1) · 2^(z d + w d²).
    Vec4 Coefficients() const;
};

/// The light on everything in the scene. Colours are multipliers, so may pass 1.
struct EnvironmentLight {
    Vec3 direction = glm::normalize(Vec3(-0.45f, 0.8f, -0.4f));  // towards the light
    Vec3 key{0.43f, 0.39f, 0.26f};                               // on what faces it
    Vec3 fromAbove{0.62f, 0.64f, 0.74f};
    Vec3 fromBelow{0.54f, 0.5f, 0.56f};
    Vec3 rim{0.9f, 0.95f, 1};
};

/// The look that all of the scene shares.
struct RenderSettings {
    static RenderSettings& Current();

    /// Derives `light` from `skybox`, if there is one: the key light is its "_LightColor" from its "_LightDirection",
    /// and the shade takes on the hues of its sky and ground.
    void UpdateEnvironmentLight();

    const Material* skybox = nullptr;  // without one the fog's colour fills the background
    EnvironmentLight light;
    Color shadowColor = BLACK;  // what shadows on the ground are tinted towards; alpha scales their strength
    DistanceFog fog;
};

}  // namespace vantor
