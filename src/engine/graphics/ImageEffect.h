#pragma once

#include "engine/graphics/Drawable.h"

namespace vantor {

class Material;

/// A full-screen pass over the picture of the camera on the same object. Effects run in the order they were enabled,
/// before lines and the particles that are drawn on top.
class ImageEffect : public Drawable<ImageEffect> {
public:
    /// Called once for each frame drawn. Returns the material to render the source image through, its parameters set;
    /// its shader reads that image as `uSource` and, if the camera provides it, the depth as `uDepth`. Null stands for
    /// a plain copy, which costs no pass. A material that blends is the cheaper kind: it gets no source, and is laid
    /// over the picture after all the others.
    virtual const Material* OnRenderImage() = 0;

    /// For a material that blends: the share of the picture, from the bottom up, beyond which it changes nothing.
    virtual float Reach() const { return 1; }
};

}  // namespace vantor
