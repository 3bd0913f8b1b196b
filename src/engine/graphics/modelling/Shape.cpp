/*
 * Reads a shape's settings through `Fields`, checks them, and merges the finish of an outer shape
 * with that of an inner one. Form, placement and finish all describe themselves into the same
 * `Fields`, so their names must not clash. Merging works on a copy and leaves both finishes as
 * they were.
 */
#include "engine/graphics/modelling/Shape.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Mesh.h"

namespace vantor {
namespace {

constexpr float LEAST_DETAIL = 0.1f;
constexpr float MOST_DETAIL = 4;

// An absent name leaves `paint` untouched; text that does not parse empties it and fails the
// check.
void DescribePaint(Fields& fields, std::string_view name, std::optional<Paint>& paint) {
    std::optional<std::string> text;
    fields(name, text);
    if (!text) return;
    paint = Paint::Parse(*text);
    fields.Check(paint.has_value(), name, R"(must be like "#RRGGBB", "slot", "slot*0.8" or "slot|other")");
}

template <class T>
void Override(std::optional<T>& outer, const std::optional<T>& inner) {
    if (inner) outer = inner;
}

}  // namespace

void Finish::Describe(Fields& fields) {
    DescribePaint(fields, "color", color);
    DescribePaint(fields, "top", top);
    DescribePaint(fields, "patches", patches);
    fields("band", band)("patchSize", patchSize)("emission", emission)("gloss", gloss)("ink", ink)("sway", sway);
    fields("flat", flat)("bone", bone).InRange("detail", detail, LEAST_DETAIL, MOST_DETAIL);
    fields.Check(!band || band->x < band->y, "band", "must be a rising pair");
    // An unset size counts as 1 here and so passes.
    fields.Check(patchSize.value_or(1) > 0, "patchSize", "must be positive");
}

Finish Finish::With(const Finish& inner) const {
    Finish merged = *this;
    // Must run before the overrides below, so that a top or patches set by `inner` itself survive.
    // The band and patch size are still inherited.
    if (inner.color) {
        merged.color = inner.color;
        merged.top.reset();
        merged.patches.reset();
    }
    Override(merged.top, inner.top);
    Override(merged.band, inner.band);
    Override(merged.patches, inner.patches);
    Override(merged.patchSize, inner.patchSize);
    Override(merged.emission, inner.emission);
    Override(merged.gloss, inner.gloss);
    Override(merged.ink, inner.ink);
    Override(merged.sway, inner.sway);
    Override(merged.flat, inner.flat);
    Override(merged.bone, inner.bone);
    // Capped again because nesting multiplies: 2 within 3 gives 4, not 6.
    merged.detail = std::min(detail * inner.detail, MOST_DETAIL);
    return merged;
}

void Shape::Describe(Fields& fields) {
    form.Describe(fields);
    placement.Describe(fields);
    finish.Describe(fields);
    fields.InRange("vary", vary, 0, 1)("palette", palette)("shapes", shapes)("mesh", mesh);
    fields.Check(!mesh || mesh->IsComplete(), "mesh", "includes itself");
}

}  // namespace vantor
