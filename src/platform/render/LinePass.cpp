/*
 * Rebuilds the ribbon of each enabled line for the present eye, uploads it and paints it in up to
 * two bands, outline and fill. The lines share one ribbon and one buffer, so each must be drawn
 * before the next is built.
 */
#include "platform/render/LinePass.h"

#include "engine/graphics/LineRenderer.h"
#include "platform/render/Programs.h"

namespace vantor {
namespace {

const ShaderProgram& Prepare(Programs& programs) {
    SetBlend(Blend::Alpha);
    return programs.Use("shaders/Line.glsl");
}

}  // namespace

void LinePass::Rehearse(Programs& programs) {
    Prepare(programs);
    _buffer.Rehearse();
}

void LinePass::Draw(Layer layer, Vec3 eye, Programs& programs) {
    LineRenderer::ForEachEnabled([&](const LineRenderer& line) {
        const LineStyle& style = line.Style();
        // The later layer draws such a line at full strength, and blending it twice would thicken
        // its soft edges.
        if (layer == Layer::UnderFigures && style.overFigures >= 1) return;
        line.BuildRibbon(_ribbon, eye);
        // Leaves just this line out; the loop goes on with the next.
        if (_ribbon.Indices().empty()) return;
        _buffer.SetVertices(std::as_bytes(_ribbon.Vertices()));
        _buffer.SetIndices(_ribbon.Indices());

        const ShaderProgram& program = Prepare(programs);
        program.Set("uOpacity", layer == Layer::OverFigures ? style.overFigures : 1.0f);
        const auto paint = [&](Vec2 band, Color start, Color end, Color core) {
            program.Set("uBand", band);
            program.Set("uStartColor", start);
            program.Set("uEndColor", end);
            program.Set("uCoreColor", core);
            _buffer.Draw(0, _ribbon.Indices().size());
        };
        // An outline of 0.2 is painted from 0.8 to 1 and the fill from -1 to 0.8, so the two do
        // not overlap. An outline of 1 leaves no fill to paint.
        const float fill = 1 - style.outline;
        if (style.outline > 0) paint({fill, 1}, style.outlineColor, style.outlineColor, style.outlineColor);
        if (fill > 0) paint({-1, fill}, style.startColor, style.endColor, style.coreColor);
    });
}

}  // namespace vantor
