/*
 * Fills a small surface with one opaque colour in each of five pixel formats and expects the
 * bitmap converted from it to hold the same RGBA bytes.
 */
#include "platform/painter/Bitmap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

namespace vantor {
namespace {

// An art file may decode to any layout of pixels: one without alpha, or with its channels in another order.
TEST(BitmapTest, APictureKeepsItsColoursInEveryLayoutOfPixels) {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24,
                                SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_INDEX8}) {
        // SDL pads rows to four bytes, so three pixels of 24 bits take 12 bytes, not 9: a
        // conversion that ignored the pitch would misread the second row.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, SDL_BITSPERPIXEL(format), format);
        ASSERT_NE(surface, nullptr) << SDL_GetPixelFormatName(format);
        if (surface->format->palette) {
            const SDL_Color orange{200, 100, 50, 255};
            // A new palette is all white, so without this entry SDL_MapRGB could only pick white
            // for the indexed surface.
            SDL_SetPaletteColors(surface->format->palette, &orange, 1, 1);
        }
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 100, 50));
        const Bitmap bitmap = Bitmap::FromSurface(surface);
        ASSERT_EQ(bitmap.Width(), 3);
        ASSERT_EQ(bitmap.Height(), 2);
        for (int i = 0; i < 6; ++i) {
            const Bitmap::Pixel pixel = bitmap.Data()[i];
            EXPECT_EQ((std::array{pixel.r, pixel.g, pixel.b, pixel.a}),
                      (std::array<std::uint8_t, 4>{200, 100, 50, 255}))
                << SDL_GetPixelFormatName(format) << ", pixel " << i;
        }
    }
}

}  // namespace
}  // namespace vantor
