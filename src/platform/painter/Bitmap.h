#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace vantor {

/// Pixels in memory, row by row from the top, with their colour multiplied by their alpha.
class Bitmap {
public:
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    Bitmap() = default;

    /// Transparent.
    Bitmap(int width, int height) : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

    /// Takes the surface over and frees it. Empty for null.
    static Bitmap FromSurface(SDL_Surface* surface);

    /// A white disc with smooth edges.
    static Bitmap Disc(int radius);

    /// The subject alone, from two pictures of it, of one size, on a black and on a white background.
    static Bitmap CutOut(const Bitmap& onBlack, const Bitmap& onWhite);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    Pixel* Data() { return _pixels.data(); }
    const Pixel* Data() const { return _pixels.data(); }

    /// Lays `other` over this with its top left corner at (x, y); what does not fit is left out.
    void Overlay(const Bitmap& other, int x, int y);

    /// Leaves only the shape.
    void Whiten();

    /// Cuts the transparent margins off, and tells how much went on the left and at the top.
    void Trim(int& left, int& top);

    Bitmap Halved() const;

    /// Throws `PlatformError`.
    void SavePng(const std::filesystem::path& file) const;

private:
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace vantor
