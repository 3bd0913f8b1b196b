#include <fmt/core.h>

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

Bitmap Photograph(const Window& window, SceneRenderer& renderer, Color background) {
    RenderSettings::Current().skybox = nullptr;
    RenderSettings::Current().fog.color = background;
    renderer.Draw(DRAWN_SIZE, false);
    return window.Capture();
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
            workbench.GetEngine().RunFrame(POSING_TIME);
            const Bitmap onBlack = Photograph(window, renderer, BLACK);
            const Bitmap onWhite = Photograph(window, renderer, WHITE);
            sitter->SetActive(false);

            const std::filesystem::path file = folder / album->Name() / (sitter->Name() + ".png");
            std::filesystem::create_directories(file.parent_path());
            Bitmap::CutOut(onBlack, onWhite).Halved().SavePng(file);
            fmt::print("{}\n", file.string());
        }
    }
}

}  // namespace vantor
