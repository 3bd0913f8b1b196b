#pragma once

#include "engine/graphics/Ribbon.h"
#include "platform/gl/VertexBuffer.h"

namespace vantor {

class Programs;

/// Draws the ribbon of every line renderer. Its shader smooths its own edges.
class LinePass {
public:
    /// A line that lets the figures show through is drawn twice: whole before them, and faintly after.
    enum class Layer { UnderFigures, OverFigures };

    void Draw(Layer layer, Vec3 eye, Programs& programs);

    /// Draws nothing, but spares the first stroke the compiling of its shader.
    void Rehearse(Programs& programs);

private:
    Ribbon _ribbon;
    VertexBuffer _buffer{{3}, {3}};
};

}  // namespace vantor
