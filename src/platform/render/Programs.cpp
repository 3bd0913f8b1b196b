/*
 * Keeps one compiled program for each pair of path and variant, and switches the blend state in
 * which they draw. Blending and depth writes change together, so a caller picks both with one
 * call.
 */
#include "platform/render/Programs.h"

namespace vantor {
namespace {

void EnableBlend(GLenum source, GLenum destination) {
    glEnable(GL_BLEND);
    // Zero and one for the alpha factors keep the target's alpha as it is.
    glBlendFuncSeparate(source, destination, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
}

}  // namespace

const ShaderProgram& Programs::Use(std::string_view path, std::string_view variant) {
    // The program is constructed, and so compiled, only if the pair is new.
    const auto [entry, isNew] = _programs.try_emplace({path, variant}, path, variant);
    const ShaderProgram& program = entry->second;
    program.Use();
    // A program remembers its uniforms, so the sampler units need setting only once, while it is
    // in use.
    if (isNew) {
        program.Set("uSource", TextureUnit::SOURCE);
        program.Set("uDepth", TextureUnit::DEPTH);
        program.Set("uShadows", TextureUnit::SHADOWS);
    }
    return program;
}

const ShaderProgram& Programs::Use(const Material& material, std::string_view variant) {
    const ShaderProgram& program = Use(material.GetShader()->Path(), variant);
    program.Apply(material);
    return program;
}

void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    } else {
        EnableBlend(GL_SRC_ALPHA, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
}

void SetPremultipliedBlend() {
    EnableBlend(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace vantor
