/*
 * Holds the scene's multisampled colour and depth and carries them to the window. The caller binds
 * the target, draws, then calls Present, which resolves the samples, runs the opaque effects in
 * turn through two scratch images and blends the others over the result. Size and colour format
 * are fixed at construction.
 */
#include "platform/render/SceneTarget.h"

#include <algorithm>
#include <cmath>

#include "platform/gl/VertexBuffer.h"
#include "platform/render/Programs.h"

namespace vantor {
namespace {

constexpr int SAMPLES = 4;  // which every GL ES 3 device offers

GLenum WindowFormat() {
    GLint alphaBits = 0;
    // GL_ALPHA_BITS describes the bound framebuffer, so the window has to be bound before the
    // query.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

void Attach(GLuint renderbuffer, GLenum format, GLenum attachment, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

bool IsOpaque(const SceneTarget::Effect& effect) {
    return effect.material->GetBlend() == Blend::Opaque;
}

}  // namespace

SceneTarget::SceneTarget(glm::ivec2 size) : _size(size), _format(WindowFormat()) {
    Bind();
    Attach(_color, _format, GL_COLOR_ATTACHMENT0, size);
    Attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, size);

    // Samples can be resolved only into the very same format, and there is no asking a window for that but by trying.
    glGetError();
    // The call above takes out an error recorded earlier, so the check below answers for this
    // trial blit.
    Resolve(0, GL_COLOR_BUFFER_BIT);
    _resolvesToWindow = glGetError() == GL_NO_ERROR;
}

void SceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void SceneTarget::Present(std::span<const Effect> effects, bool withDepth, Programs& programs) {
    // One resolve serves all effects: reaches of 0.3 and 0.6 need the bottom 60%. It comes before
    // Filter because it rebinds the framebuffers, and Filter ends with the window bound.
    if (withDepth && !effects.empty()) ResolveDepth(std::ranges::max(effects, {}, &Effect::reach).reach);
    Filter(effects, programs);
    for (const Effect& effect : effects) {
        if (IsOpaque(effect)) continue;
        ConfineTo(effect.reach);
        SetBlend(effect.material->GetBlend());
        programs.Use(*effect.material);
        DrawFullscreen();
    }
    glDisable(GL_SCISSOR_TEST);
}

void SceneTarget::ResolveDepth(float reach) {
    if (!_resolvedDepth) _resolvedDepth.emplace(_size, GL_DEPTH_COMPONENT24);
    ConfineTo(reach);
    Resolve(_resolvedDepth->Framebuffer(), GL_DEPTH_BUFFER_BIT);
    // The scissor also cuts blits, so left on it would crop the full-size colour resolve in
    // Filter.
    glDisable(GL_SCISSOR_TEST);
    _resolvedDepth->GetTexture().Bind(TextureUnit::DEPTH);
}

void SceneTarget::Filter(std::span<const Effect> effects, Programs& programs) {
    const std::size_t passes = std::ranges::count_if(effects, IsOpaque);
    if (passes == 0 && _resolvesToWindow) {
        Resolve(0, GL_COLOR_BUFFER_BIT);
        return RenderTarget::BindWindow(_size);
    }

    Resolve(Scratch(0).Framebuffer(), GL_COLOR_BUFFER_BIT);
    std::size_t pass = 0;
    const auto draw = [&] {
        // With three opaque effects, the first reads scratch 0 and writes 1, the second reads 1
        // and writes 0, and the last reads 0 and writes the window.
        pass + 1 < passes ? Scratch(pass + 1).Bind() : RenderTarget::BindWindow(_size);
        Scratch(pass++).GetTexture().Bind(TextureUnit::SOURCE);
        DrawFullscreen();
    };
    for (const Effect& effect : effects) {
        if (!IsOpaque(effect)) continue;
        programs.Use(*effect.material);
        draw();
    }
    // With no opaque effect, this point is reached only if the window refused the direct resolve;
    // a shader copies the picture instead.
    if (passes > 0) return;
    programs.Use("shaders/Copy.glsl");
    draw();
}

void SceneTarget::ConfineTo(float reach) const {
    glEnable(GL_SCISSOR_TEST);
    // Rounding up keeps a partly covered row: 0.5 of 961 rows gives 481.
    glScissor(0, 0, _size.x, static_cast<GLsizei>(std::ceil(reach * static_cast<float>(_size.y))));
}

void SceneTarget::Resolve(GLuint framebuffer, GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, buffers, GL_NEAREST);
}

const RenderTarget& SceneTarget::Scratch(std::size_t pass) {
    std::optional<RenderTarget>& scratch = _scratch[pass % _scratch.size()];
    if (!scratch) scratch.emplace(_size, _format);
    return *scratch;
}

}  // namespace vantor
