/*
 * Photographs each sitter on black and on white, works out a transparent cutout from the two
 * pictures, draws a contour round it and saves it at half size. One window, workbench and renderer
 * serve all the sitters.
 */
#include <fmt/core.h>

#include <span>

#include "assets/Commands.h"
#include "assets/Workbench.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Screen.h"
#include "engine/graphics/RenderSettings.h"
#include "platform/Window.h"
#include "platform/painter/Bitmap.h"
#include "platform/render/SceneRenderer.h"

namespace vantor {
namespace {

constexpr glm::ivec2 DRAWN_SIZE{1024};  // pixels; halved before it is saved
constexpr float POSING_TIME = 0.02f;    // seconds
constexpr int CONTOUR_WIDTH = 7;        // pixels, as drawn
constexpr Bitmap::Pixel INK{0x1E, 0x16, 0x45};

Bitmap Photograph(const Window& window, SceneRenderer& renderer, Color background) {
    // The two pictures of a sitter may differ only in what lies behind it, so the skybox goes and
    // the fog takes the background's colour.
    RenderSettings::Current().skybox = nullptr;
    RenderSettings::Current().fog.color = background;
    renderer.Draw(DRAWN_SIZE, false);
    return window.Capture();
}

// The meshes' own ink thins out at points and corners. This line is even, like the one round the interface's art.
Bitmap WithContour(const Bitmap& subject) {
    Bitmap nib = Bitmap::Disc(CONTOUR_WIDTH);
    for (Bitmap::Pixel& pixel : std::span(nib.Data(), static_cast<std::size_t>(nib.Width()) * nib.Height())) {
        // Scales the ink by the nib's alpha: red 0x1E is 30, which at alpha 128 gives 30 * 128 /
        // 255 = 15, and stays 30 at full alpha.
        const auto inked = [&](int channel) { return static_cast<std::uint8_t>(channel * pixel.a / UINT8_MAX); };
        pixel = {inked(INK.r), inked(INK.g), inked(INK.b), pixel.a};
    }

    // A separate bitmap, so that coverage is read from the untouched subject. Stamping into the
    // subject itself would let the ink spread from its own marks.
    Bitmap picture(subject.Width(), subject.Height());
    for (int y = 0; y < subject.Height(); ++y) {
        for (int x = 0; x < subject.Width(); ++x) {
            // Alpha 128 and above counts as covered, 127 does not.
            const bool covered = subject.Data()[y * subject.Width() + x].a > UINT8_MAX / 2;
            if (covered) picture.Overlay(nib, x - nib.Width() / 2, y - nib.Height() / 2);
        }
    }
    // Comes last, so that the ink stays visible only round the subject and through its translucent
    // parts.
    picture.Overlay(subject, 0, 0);
    return picture;
}

}  // namespace

void RenderPortraits(const std::filesystem::path& folder) {
    const Window window(DRAWN_SIZE);
    Workbench workbench;
    SceneRenderer renderer;
    Screen::SetSize(DRAWN_SIZE);

    // Each child of the studio is a folder of pictures, and holds a sitter for each.
    SceneObject& studio = Resources::Load<Template>("portraits/studio/Studio").Instantiate();
    for (const auto& album : studio.Children()) {
        for (const auto& sitter : album->Children()) {
            sitter->SetActive(true);
            // One frame poses the sitter before both pictures. A frame between them could move it
            // and spoil the cutout.
            workbench.GetEngine().RunFrame(POSING_TIME);
            const Bitmap onBlack = Photograph(window, renderer, BLACK);
            const Bitmap onWhite = Photograph(window, renderer, WHITE);
            sitter->SetActive(false);

            const std::filesystem::path file = folder / album->Name() / (sitter->Name() + ".png");
            std::filesystem::create_directories(file.parent_path());
            // Halving comes after the contour, so 1024 pixels become 512 and the line shrinks with
            // them.
            WithContour(Bitmap::CutOut(onBlack, onWhite)).Halved().SavePng(file);
            fmt::print("{}\n", file.string());
        }
    }
}

}  // namespace vantor
