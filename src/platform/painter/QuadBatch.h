#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/UIDrawList.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/Texture.h"
#include "platform/gl/VertexBuffer.h"

namespace vantor {

/// Collects tinted quads and blends them onto the window in their order, in one call for each run that shares a texture
/// and a clip rectangle.
class QuadBatch {
public:
    QuadBatch();

    /// `rect` is in the frame's units. Without a texture it is plain. The colour runs from its top to its bottom.
    void Add(const UIFrame& frame, const Rect& rect, const Texture* texture, const Rect& uv, Color top, Color bottom);

    /// Draws and forgets what has been added. Leaves blending and the scissor off.
    void Flush();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };

    struct Run {
        const Texture* texture = nullptr;
        Rect clip;
        std::size_t quads = 0;
    };

    void EnsureIndices(std::size_t quads);

    ShaderProgram _textured;
    ShaderProgram _plain;
    VertexBuffer _buffer;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    std::size_t _indexedQuads = 0;
};

}  // namespace vantor
