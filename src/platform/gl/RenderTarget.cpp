/*
 * Pairs a texture with a framebuffer that draws into it, and switches drawing between such targets
 * and the window. Each switch sets the viewport too, since GL does not keep one per framebuffer.
 */
#include "platform/gl/RenderTarget.h"

namespace vantor {

RenderTarget::RenderTarget(glm::ivec2 size, GLenum format) : _texture(size, format) {
    const GLenum attachment = format == GL_DEPTH_COMPONENT24 ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _texture.Name(), 0);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::BindWindow(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

}  // namespace vantor
