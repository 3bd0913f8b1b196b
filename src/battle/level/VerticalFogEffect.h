#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/ImageEffect.h"

namespace vantor {

class Camera;

/// Height fog over the picture of the camera on the same object: thickest at and below its start height, gone at its
/// end height. Without a material, a camera or any density it leaves the picture as it is, at no cost.
class VerticalFogEffect final : public ImageEffect {
public:
    void Describe(Fields& fields) override;
    const Material* OnRenderImage() override;
    float Reach() const override;

    Material* fogMaterial = nullptr;
    Color fogColor{0.5f, 0.6f, 0.7f, 1};
    float fogStartHeight = 0;
    float fogEndHeight = 5;
    float fogDensity = 0.8f;  // 0 to 1

private:
    void OnCreate() override;

    Handle<Camera> cam;
};

}  // namespace vantor
