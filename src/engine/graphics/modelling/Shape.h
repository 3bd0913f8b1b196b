#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/graphics/modelling/Form.h"
#include "engine/graphics/modelling/Paint.h"
#include "engine/graphics/modelling/Placement.h"

namespace vantor {

class Mesh;

/// What a shape hands down to the shapes inside it, unless they say otherwise.
struct Finish {
    void Describe(Fields& fields);

    /// This finish with whatever `inner` sets put in its place. Details multiply, and a new colour drops the old one's
    /// gradient and patches.
    Finish With(const Finish& inner) const;

    std::optional<Paint> color;
    std::optional<Paint> top;      // the colour at the top, for a vertical gradient
    std::optional<Vec2> band;      // the shares of the height between which the gradient runs
    std::optional<Paint> patches;  // a colour that noise mixes in
    std::optional<float> patchSize;
    std::optional<float> emission;  // 1 ignores the light
    std::optional<float> gloss;     // scales the material's highlight
    std::optional<float> ink;       // scales the material's outline
    std::optional<Vec2> sway;       // scales the material's sway, at the bottom and at the top
    std::optional<bool> flat;
    std::optional<std::string> bone;
    float detail = 1;
};

/// A node of a mesh: a form, other shapes and an included mesh, any of which may be missing. All fields of its parts
/// stand side by side in one JSON object; `docs/modelling.md` lists them.
struct Shape {
    void Describe(Fields& fields);

    Form form;
    Placement placement;
    Finish finish;
    float vary = 0;   // how much each copy's brightness may differ, either way
    Palette palette;  // overrides slots for all that is inside
    std::map<std::string, Shape> shapes;
    const Mesh* mesh = nullptr;
};

}  // namespace vantor
