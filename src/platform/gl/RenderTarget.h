#pragma once

#include "platform/gl/Texture.h"

namespace vantor {

/// A texture that can be drawn into.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size, GLenum format = GL_RGBA8);

    /// Directs drawing to all of it.
    void Bind() const;

    /// Directs drawing to all of the window, which is `size` pixels large.
    static void BindWindow(glm::ivec2 size);

    const Texture& GetTexture() const { return _texture; }
    glm::ivec2 Size() const { return _texture.Size(); }
    GLuint Framebuffer() const { return _framebuffer; }

private:
    Texture _texture;
    GlFramebuffer _framebuffer;
};

}  // namespace vantor
