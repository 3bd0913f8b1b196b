/*
 * Gathers quads as vertices in window pixels, and draws them all in `Flush`. Neighbouring quads
 * with the same texture and clip form a run, and a run becomes one draw call; only neighbours are
 * joined, because later quads must blend over earlier ones. Runs store plain texture pointers, so
 * a texture has to outlive the flush that follows its use.
 */
#include "platform/painter/QuadBatch.h"

#include <bit>

#include "engine/core/Screen.h"
#include "platform/gl/RenderTarget.h"

namespace vantor {
namespace {

constexpr std::string_view SHADER = "shaders/Interface.glsl";
constexpr std::uint32_t QUAD_CORNERS = 4;
constexpr std::array<std::uint32_t, 6> QUAD_INDICES{0, 1, 2, 2, 1, 3};

// Matches the bitmaps' premultiplied pixels and the blend function in `Flush`. White at an alpha
// of 0.5 gives 128 in all four bytes.
std::array<std::uint8_t, 4> Premultiplied(Color color) {
    const auto byte = [](float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); };
    const float alpha = Clamp01(color.a);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(alpha)};
}

}  // namespace

QuadBatch::QuadBatch() : _textured(SHADER, "TEXTURED"), _plain(SHADER), _buffer({{2}, {2}, {4, GL_UNSIGNED_BYTE}}) {}

void QuadBatch::Add(const UIFrame& frame, const Rect& rect, const Texture* texture, const Rect& uv, Color top,
                    Color bottom) {
    // Quads outside the clip are dropped before they can start a run, so they cost no draw call.
    if (!HasArea(Intersection(frame.toScreen.Bounds(rect), frame.clip))) return;
    const auto continues = [&](const Run& run) {
        return run.texture == texture && run.clip.min == frame.clip.min && run.clip.max == frame.clip.max;
    };
    if (_runs.empty() || !continues(_runs.back())) _runs.push_back({texture, frame.clip});
    ++_runs.back().quads;

    // Corners go in as top left, top right, bottom left, bottom right, the order that
    // `QUAD_INDICES` counts on. Vertices are added in the same order as the runs count quads,
    // since `Flush` finds each run's start by adding up those counts.
    const auto addEdge = [&](float y, float v, Color color) {
        const auto bytes = Premultiplied(color);
        _vertices.push_back({frame.toScreen.Apply({rect.min.x, y}), {uv.min.x, v}, bytes});
        _vertices.push_back({frame.toScreen.Apply({rect.max.x, y}), {uv.max.x, v}, bytes});
    };
    addEdge(rect.min.y, uv.min.y, top);
    addEdge(rect.max.y, uv.max.y, bottom);
}

void QuadBatch::Flush() {
    if (_runs.empty()) return;
    const Vec2 screen = Screen::Size();
    // Pixels count down from the top left, clip space up from the centre: (0, 0) becomes (-1, 1),
    // and the far corner (1, -1). The vertices are changed in place, so this may happen only once
    // before they are cleared.
    for (Vertex& vertex : _vertices) vertex.position = vertex.position / screen * Vec2(2, -2) + Vec2(-1, 1);
    EnsureIndices(_vertices.size() / QUAD_CORNERS);
    _buffer.SetVertices(std::as_bytes(std::span(_vertices)));

    RenderTarget::BindWindow(screen);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    std::size_t firstQuad = 0;
    for (const Run& run : _runs) {
        const glm::ivec2 min = glm::round(run.clip.min);
        const glm::ivec2 max = glm::round(run.clip.max);
        // The scissor counts from the bottom. In a window 1080 high, a clip from y = 100 to 300
        // starts at 780 and is 200 high.
        glScissor(min.x, static_cast<int>(screen.y) - max.y, max.x - min.x, max.y - min.y);
        (run.texture ? _textured : _plain).Use();
        if (run.texture) run.texture->Bind();
        _buffer.Draw(firstQuad * QUAD_INDICES.size(), run.quads * QUAD_INDICES.size());
        firstQuad += run.quads;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    _vertices.clear();
    _runs.clear();
}

// The indices follow one pattern whatever the quads are, so they are rebuilt only when more are
// needed. Rounding up to a power of two makes that rare: 300 quads make room for 512.
void QuadBatch::EnsureIndices(std::size_t quads) {
    if (quads <= _indexedQuads) return;
    _indexedQuads = std::bit_ceil(quads);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < _indexedQuads; ++quad) {
        for (const std::uint32_t corner : QUAD_INDICES) indices.push_back(quad * QUAD_CORNERS + corner);
    }
    _buffer.SetIndices(indices, GL_STATIC_DRAW);
}

}  // namespace vantor
