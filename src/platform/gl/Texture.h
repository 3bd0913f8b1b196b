#pragma once

#include "engine/core/Math.h"
#include "platform/gl/GlName.h"

namespace vantor {

/// A 2-D texture of fixed size that clamps at its edges. Colour formats are filtered, depth is not.
class Texture {
public:
    /// `format` is GL_RGBA8, GL_RGB8, GL_RG8, GL_R8 or GL_DEPTH_COMPONENT24. The content is undefined.
    explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA8, int mipLevels = 1);

    /// Writes tightly packed bytes into a part of the texture, and renews its smaller levels.
    void Upload(glm::ivec2 corner, glm::ivec2 size, const void* pixels);

    void Bind(int unit = 0) const;

    glm::ivec2 Size() const { return _size; }
    GLuint Name() const { return _name; }

private:
    GlTexture _name;
    glm::ivec2 _size;
    GLenum _format;
    int _mipLevels;
};

}  // namespace vantor
