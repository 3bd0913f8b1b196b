#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/MeshLook.h"

namespace vantor {

/// Draws a mesh at its object's pose. It is made from data only; its fields are those of `MeshLook`.
class MeshRenderer final : public Drawable<MeshRenderer> {
public:
    void Describe(Fields& fields) override { _look.Describe(fields, "materials/Scenery"); }

    const MeshLook& Look() const { return _look; }

private:
    MeshLook _look{Shadows::None};
};

}  // namespace vantor
