#pragma once

#include <deque>
#include <vector>

#include "platform/gl/Texture.h"
#include "platform/painter/Bitmap.h"

namespace vantor {

/// A bitmap that has become a part of a texture.
struct Picture {
    const Texture* texture = nullptr;  // null for an empty bitmap
    Rect uv;
    Vec2 size{0};      // in texels
    float fringe = 0;  // how many texels beyond `uv` a quad may reach, to fade out smoothly
};

/// Owns the painter's textures. Small pictures share pages, so that most of the interface is drawn in a few calls.
class PictureAtlas {
public:
    Picture Add(const Bitmap& bitmap);

    /// Makes every picture void.
    void Clear();

private:
    struct Shelf {
        Texture* page = nullptr;
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::deque<Texture> _textures;
    std::vector<Shelf> _shelves;
};

/// Pictures are made at scales a fixed step apart, so that sizes which are nearly the same share one.
/// This gives the number of the least step at which a picture `length` units long is sharp at that scale.
int RasterStepFor(float pixelsPerUnit, float length);
float ScaleOfRasterStep(int step);

}  // namespace vantor
