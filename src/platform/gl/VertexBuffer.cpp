/*
 * Keeps interleaved vertices and 32-bit indices in GL buffers and draws ranges of them. The
 * constructor records the layout and the index buffer in a vertex array, so drawing needs to bind
 * only that. The content is set separately and must be there before a draw.
 */
#include "platform/gl/VertexBuffer.h"

#include <array>

namespace vantor {
namespace {

constexpr std::size_t LARGEST_VERTEX = 256;  // bytes

std::size_t SizeOf(VertexAttribute attribute) {
    return attribute.count * (attribute.type == GL_FLOAT ? sizeof(float) : 1);
}

}  // namespace

VertexBuffer::VertexBuffer(std::initializer_list<VertexAttribute> layout) {
    // The stride is needed before the first attribute is described: 3 floats and 4 bytes give 16,
    // with offsets 0 and 12.
    std::size_t stride = 0;
    for (const VertexAttribute attribute : layout) stride += SizeOf(attribute);

    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    std::size_t offset = 0;
    for (GLuint location = 0; const VertexAttribute attribute : layout) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
        offset += SizeOf(attribute);
    }
}

void VertexBuffer::SetVertices(std::span<const std::byte> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
}

void VertexBuffer::SetIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    // The index buffer's binding belongs to the vertex array, so this selects it.
    // GL_ARRAY_BUFFER's does not, so SetVertices names its buffer.
    glBindVertexArray(_array);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), usage);
}

void VertexBuffer::Draw(std::size_t firstIndex, std::size_t indexCount, GLenum mode) const {
    if (indexCount == 0) return;
    glBindVertexArray(_array);
    glDrawElements(mode, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void VertexBuffer::Rehearse() {
    // All three indices are 0, so one vertex is enough, for layouts of up to 256 bytes.
    constexpr std::array<std::byte, LARGEST_VERTEX> VERTEX{};
    constexpr std::array<std::uint32_t, 3> TRIANGLE{};
    SetVertices(VERTEX);
    SetIndices(TRIANGLE);
    Draw(0, TRIANGLE.size());
}

void DrawFullscreen() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace vantor
