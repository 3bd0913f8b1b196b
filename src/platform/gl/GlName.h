#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace vantor {

/// Owns one GL object, which `GENERATE` makes and `DELETE` frees. Like all of this folder, it needs a current context
/// from its making to its end.
template <auto GENERATE, auto DELETE>
class GlName {
public:
    GlName() { GENERATE(1, &_name); }
    ~GlName() { DELETE(1, &_name); }

    GlName(GlName&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlName& operator=(GlName&&) = delete;  // nothing needs to put one object in the place of another

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace vantor
