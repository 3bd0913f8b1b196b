#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/gl/GlName.h"

namespace vantor {

/// One member of a vertex: floats, or bytes that the shader reads as 0 to 1.
struct VertexAttribute {
    int count;
    GLenum type = GL_FLOAT;
};

/// Vertices and their indices on the graphics device.
class VertexBuffer {
public:
    /// The attributes follow each other without gaps, and take the locations from 0 up.
    explicit VertexBuffer(std::initializer_list<VertexAttribute> layout);

    /// These replace the content. `usage` is GL_STATIC_DRAW for what is set once.
    void SetVertices(std::span<const std::byte> vertices, GLenum usage = GL_STREAM_DRAW);
    void SetIndices(std::span<const std::uint32_t> indices, GLenum usage = GL_STREAM_DRAW);

    /// Draws that part of the indices.
    void Draw(std::size_t firstIndex, std::size_t indexCount, GLenum mode = GL_TRIANGLES) const;

    /// Draws a triangle of no area, which replaces the content. Drivers finish compiling a program only when it is
    /// first drawn with, so this moves that pause to a moment of the caller's choosing.
    void Rehearse();

private:
    GlVertexArray _array;
    GlBuffer _vertices;
    GlBuffer _indices;
};

/// Draws the one triangle of a shader that uses `Fullscreen.glsl`.
void DrawFullscreen();

}  // namespace vantor
