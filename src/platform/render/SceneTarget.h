#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/gl/RenderTarget.h"

namespace vantor {

class Material;
class Programs;

/// The multisampled image that the scene is drawn into, and its way through the image effects to the window.
///
/// Four samples are the choice on a software rasteriser too. At 540x960 they measured 2.6 ms over no smoothing, against
/// 2.2 ms for an edge-blurring pass and 3.0 ms for drawing at twice the size.
class SceneTarget {
public:
    struct Effect {
        const Material* material;
        float reach;  // the share of the picture that it covers, from the bottom up
    };

    explicit SceneTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    void Bind() const;

    /// Renders the image into the window, which it leaves bound: through each opaque effect in turn, and under those
    /// that blend.
    void Present(std::span<const Effect> effects, bool withDepth, Programs& programs);

private:
    void ResolveDepth(float reach);
    void Filter(std::span<const Effect> effects, Programs& programs);
    void ConfineTo(float reach) const;
    void Resolve(GLuint framebuffer, GLbitfield buffers) const;
    const RenderTarget& Scratch(std::size_t pass);

    glm::ivec2 _size;
    GLenum _format;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    GlFramebuffer _framebuffer;
    bool _resolvesToWindow;
    std::array<std::optional<RenderTarget>, 2> _scratch;  // these are made when an effect first needs them
    std::optional<RenderTarget> _resolvedDepth;
};

}  // namespace vantor
