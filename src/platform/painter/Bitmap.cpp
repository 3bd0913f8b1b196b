/*
 * Makes, combines and saves RGBA pictures whose colours are already multiplied by their alpha.
 * Loading a surface multiplies them, overlaying and halving rely on it, and saving divides them
 * again, because PNG stores plain colours.
 */
#include "platform/painter/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Math.h"

#include "platform/Window.h"

namespace vantor {
namespace {

constexpr int OPAQUE = 255;
constexpr std::uint8_t Bitmap::Pixel::*CHANNELS[] = {&Bitmap::Pixel::r, &Bitmap::Pixel::g, &Bitmap::Pixel::b,
                                                     &Bitmap::Pixel::a};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rounds to the nearest instead of down: 200 at a share of 127 is 99.6 and gives 100. A share of
// 255 leaves the value as it is.
std::uint8_t Scaled(int value, int share) {
    return static_cast<std::uint8_t>((value * share + OPAQUE / 2) / OPAQUE);
}

}  // namespace

// Takes over the surface and frees it on every path. A null surface or a failed conversion gives a
// default bitmap.
Bitmap Bitmap::FromSurface(SDL_Surface* surface) {
    Surface source(surface, SDL_FreeSurface);
    if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
        source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!source) return {};

    Bitmap bitmap(source->w, source->h);
    for (int y = 0; y < source->h; ++y) {
        // The pitch counts bytes and may include padding after the pixels, so rows cannot be
        // stepped by width.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(source->pixels) + y * source->pitch);
        std::transform(row, row + source->w, &bitmap.At(0, y), [](Pixel p) {
            return Pixel{Scaled(p.r, p.a), Scaled(p.g, p.a), Scaled(p.b, p.a), p.a};
        });
    }
    return bitmap;
}

Bitmap Bitmap::Disc(int radius) {
    Bitmap bitmap(2 * radius, 2 * radius);
    const auto reach = static_cast<float>(radius);
    for (int y = 0; y < bitmap._height; ++y) {
        for (int x = 0; x < bitmap._width; ++x) {
            // How far the pixel's centre lies inside the circle. Half a pixel more spreads the
            // edge over one pixel: with radius 2, the corner pixel is 2.12 from the centre, which
            // gives 0.38 and an alpha of 97.
            const float depth = reach - glm::distance(Vec2(x, y) + 0.5f, Vec2(reach));
            bitmap.At(x, y).a = static_cast<std::uint8_t>(std::lround(Clamp01(depth + 0.5f) * OPAQUE));
        }
    }
    bitmap.Whiten();
    return bitmap;
}

// Both pictures must show the same subject at the same size. The colours on black are kept, since
// black adds nothing to them and they are thus already multiplied by alpha.
Bitmap Bitmap::CutOut(const Bitmap& onBlack, const Bitmap& onWhite) {
    Bitmap subject = onBlack;
    for (std::size_t i = 0; i < subject._pixels.size(); ++i) {
        // What differs is the background showing through, and green stands for all channels: 60 on
        // black and 160 on white leave an alpha of 155.
        const int showingThrough = std::max(onWhite._pixels[i].g - onBlack._pixels[i].g, 0);
        subject._pixels[i].a = static_cast<std::uint8_t>(OPAQUE - showingThrough);
    }
    return subject;
}

void Bitmap::Overlay(const Bitmap& other, int x, int y) {
    // Clips to both bitmaps, so the position may be negative or past the edge: y = -3 skips the
    // other's first 3 rows.
    for (int row = std::max(0, -y); row < std::min(other._height, _height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(other._width, _width - x); ++column) {
            const Pixel over = other.At(column, row);
            Pixel& under = At(x + column, y + row);
            for (const auto channel : CHANNELS) {
                // Alpha follows the same formula as the colours. The sum fits a byte as long as no
                // colour exceeds its alpha.
                under.*channel = over.*channel + Scaled(under.*channel, OPAQUE - over.a);
            }
        }
    }
}

void Bitmap::Whiten() {
    for (Pixel& pixel : _pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
}

void Bitmap::Trim(int& left, int& top) {
    // The bounds start inside out, so a blank bitmap ends with size 0 x 0, and `left` and `top`
    // hold its old width and height. Otherwise they tell where the kept part was.
    left = _width;
    top = _height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    Bitmap trimmed(std::max(right - left, 0), std::max(bottom - top, 0));
    trimmed.Overlay(*this, -left, -top);
    *this = std::move(trimmed);
}

Bitmap Bitmap::Halved() const {
    // An odd last column or row is dropped: 5 pixels become 2.
    Bitmap half(_width / 2, _height / 2);
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            for (const auto channel : CHANNELS) {
                const int sum = At(2 * x, 2 * y).*channel + At(2 * x + 1, 2 * y).*channel +
                                At(2 * x, 2 * y + 1).*channel + At(2 * x + 1, 2 * y + 1).*channel;
                half.At(x, y).*channel = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<Pixel> straight = _pixels;
    for (Pixel& pixel : straight) {
        // Nothing can be recovered from an alpha of 0, and the division would fail. Elsewhere 100
        // at an alpha of 128 becomes 199.
        if (pixel.a == 0) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(std::min(*channel * OPAQUE / pixel.a, OPAQUE));
        }
    }
    // The surface borrows the pixels of `straight`, which therefore has to outlive it.
    const Surface picture(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw PlatformError("cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace vantor
