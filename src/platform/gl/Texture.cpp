/*
 * Reserves a texture's storage once, with its filtering and wrapping, and later overwrites parts
 * of it. Both steps bind it to unit 0, which replaces the texture bound there and leaves that unit
 * active.
 */
#include "platform/gl/Texture.h"

namespace vantor {
namespace {

GLenum ChannelsOf(GLenum format) {
    switch (format) {
        case GL_R8: return GL_RED;
        case GL_RG8: return GL_RG;
        case GL_RGB8: return GL_RGB;
        default: return GL_RGBA;
    }
}

}  // namespace

Texture::Texture(glm::ivec2 size, GLenum format, int mipLevels) : _size(size), _format(format), _mipLevels(mipLevels) {
    const GLint filter = format == GL_DEPTH_COMPONENT24 ? GL_NEAREST : GL_LINEAR;
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, mipLevels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipLevels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Upload(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
    Bind();
    // By default GL expects rows to start at multiples of 4 bytes, so a GL_R8 row of 5 pixels
    // would be read as 8 bytes and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, ChannelsOf(_format), GL_UNSIGNED_BYTE,
                    pixels);
    if (_mipLevels > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name);
}

}  // namespace vantor
