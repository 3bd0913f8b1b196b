/*
 * Hands the camera's view and the fog settings to a material, and works out how much of the
 * picture the fog can touch. `OnCreate` has to find the camera first: without one, `OnRenderImage`
 * returns null and `Reach` reports the whole picture. Both build on the same corner rays.
 */
#include "battle/level/VerticalFogEffect.h"

#include <glm/matrix.hpp>

#include "engine/assets/Fields.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/graphics/Material.h"

namespace vantor {
namespace {

// Its rows are the rays to the corners of the near plane, clockwise from the top left.
Mat4 FrustumCorners(const Camera& camera) {
    const SceneObject& view = camera.Object();
    const Vec2 half = camera.HalfExtents() * camera.NearPlane();
    const Vec3 ahead = view.Forward() * camera.NearPlane();
    const Vec3 right = view.Right() * half.x;
    const Vec3 up = view.Up() * half.y;
    // `Mat4` takes columns, so the transpose makes each ray a row; column 1 then holds the four y
    // components, which `Reach` reads.
    return glm::transpose(Mat4(Vec4(ahead - right + up, 0), Vec4(ahead + right + up, 0), Vec4(ahead + right - up, 0),
                               Vec4(ahead - right - up, 0)));
}

}  // namespace

void VerticalFogEffect::Describe(Fields& fields) {
    fields("fogMaterial", fogMaterial)("fogColor", fogColor);
    fields("fogStartHeight", fogStartHeight)("fogEndHeight", fogEndHeight).InRange("fogDensity", fogDensity, 0, 1);
}

void VerticalFogEffect::OnCreate() {
    cam = Sibling<Camera>();
    if (cam) {
        cam->RequestDepth();
    } else {
        Log::Error("[VerticalFogEffect] '{}' has no camera.", Object().Name());
    }
}

const Material* VerticalFogEffect::OnRenderImage() {
    if (!fogMaterial || !cam || fogDensity <= 0) return nullptr;
    fogMaterial->SetMatrix("_CamFrustum", FrustumCorners(*cam));
    fogMaterial->SetMatrix("_CameraToWorld", cam->CameraToWorld());
    fogMaterial->SetColor("_FogColor", fogColor);
    fogMaterial->SetFloat("_FogStartHeight", fogStartHeight);
    fogMaterial->SetFloat("_FogEndHeight", fogEndHeight);
    fogMaterial->SetFloat("_FogDensity", fogDensity);
    return fogMaterial;
}

// From above the fog, only rays that point down can meet it.
float VerticalFogEffect::Reach() const {
    if (!cam || cam->Object().Position().y <= std::max(fogStartHeight, fogEndHeight)) return 1;
    const Vec4 rises = FrustumCorners(*cam)[1];
    // The lower corner of each edge counts, so a rolled camera gets too large a share rather than
    // too small.
    const float top = std::min(rises[0], rises[1]);
    const float bottom = std::min(rises[2], rises[3]);
    // The share, from the bottom, at which rays turn level: rises of 0.5 and -0.5 give -0.5 / -1 =
    // 0.5. Equal rises would divide by zero and get 1 instead.
    return top > bottom ? Clamp01(bottom / (bottom - top)) : 1;
}

}  // namespace vantor
