/*
 * Shrinks the window into a small image, then blurs that along x into a scratch image and along y
 * back again. The window is bound once more at the end, so the caller can go on drawing to it.
 */
#include "platform/painter/WindowBlur.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "platform/gl/VertexBuffer.h"

namespace vantor {
namespace {

constexpr float CANVAS_UNITS_PER_TEXEL = 8;

}  // namespace

WindowBlur::WindowBlur() : _program("shaders/InterfaceBlur.glsl") {}

const Texture& WindowBlur::Capture() {
    const glm::ivec2 window = Screen::Size();
    // At a canvas scale of 2 a texel spans 16 pixels, so 1920 pixels become 120. The lower limit
    // of 1 keeps the copy from outgrowing the window.
    const glm::ivec2 size = glm::ceil(Screen::Size() / std::max(Canvas::Scale() * CANVAS_UNITS_PER_TEXEL, 1.0f));
    if (!_image || _image->Size() != size) {
        _image.emplace(size);
        _scratch.emplace(size);
    }

    _image->Bind();
    // Rebinds the reading side alone, so that the blit still writes to the small image.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, window.x, window.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    Smear(*_image, *_scratch, {1, 0});
    Smear(*_scratch, *_image, {0, 1});
    RenderTarget::BindWindow(window);
    return _image->GetTexture();
}

void WindowBlur::Smear(const RenderTarget& from, const RenderTarget& to, Vec2 direction) const {
    to.Bind();
    from.GetTexture().Bind();
    _program.Use();
    // One texel along the direction, in texture coordinates.
    _program.Set("uStep", direction / Vec2(from.Size()));
    DrawFullscreen();
}

}  // namespace vantor
