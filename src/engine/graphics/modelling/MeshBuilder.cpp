/*
 * Flattens a tree of shapes into one vertex and index list with colours, bone bindings and chunks.
 * Build starts AddMesh, which calls AddShape for each shape; that one calls itself for children
 * and AddMesh for nested meshes, handing down a Context of matrix, finish, palette, host and seed.
 * AddForm appends one piece per copy, taking its surface from a cache that copies share. Once all
 * pieces are in, Partition groups them by place and writes their indices in a new order, one run
 * for each chunk.
 */
#include "engine/graphics/modelling/MeshBuilder.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Random.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/modelling/Decal.h"
#include "engine/graphics/modelling/Solids.h"

namespace vantor {
namespace {

constexpr std::uint32_t CHUNK_INDICES = 3 * 400;
constexpr float DEFAULT_GLOSS = 0.25f;
constexpr float PATCH_CONTRAST = 1.6f;
constexpr float DEPTH_WEIGHT = 0.4f;  // the view is a narrow wedge along z, so cuts across x cull more

std::uint64_t Mix(std::uint64_t seed, std::string_view name) {
    // The cast gives the same seeds whether or not char is signed on the platform.
    for (const char letter : name) seed = RandomGenerator(seed + static_cast<unsigned char>(letter)).Next();
    return seed;
}

std::array<std::uint8_t, 4> Pack(Vec4 shares) {
    // Adding 0.5 before the cut to whole numbers rounds to the nearest: 0.5 becomes 128.
    const glm::ivec4 bytes(glm::clamp(shares, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {std::uint8_t(bytes.x), std::uint8_t(bytes.y), std::uint8_t(bytes.z), std::uint8_t(bytes.w)};
}

// What ends sooner is drawn sooner: that is near before far, and tiles before the slab that lies under them.
float FarEdge(const Geometry::Chunk& chunk) {
    return chunk.bounds.max.z;
}

// `over`, filled up with the slots that only `under` has.
Palette Layered(Palette over, const Palette& under) {
    // insert leaves existing keys alone, so `over` wins. AddMesh passes the outer palette as
    // `over`, AddShape the shape's own: a shape overrides what is above it, a mesh is overridden
    // by it.
    over.insert(under.begin(), under.end());
    return over;
}

std::string OtherSide(std::string bone) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"Left", "Right"}, {"Right", "Left"}}) {
        // Returns after the first swap; going on would turn "Right" back into "Left".
        if (const auto at = bone.find(from); at != bone.npos) return bone.replace(at, from.size(), to);
    }
    return bone;
}

void PaintVertices(std::span<Geometry::Vertex> vertices, const Bounds& bounds, const Finish& finish,
                   const Palette& palette, std::uint64_t pick, float brightness) {
    const auto resolve = [&](const std::optional<Paint>& paint, Color fallback) {
        return paint ? Brightened(paint->Resolve(palette, pick), brightness) : fallback;
    };
    // The fallbacks are brightened already, and resolve hands them on unchanged, so brightness is
    // not applied twice. All three paints share one pick and so take matching alternatives.
    const Color bottom = resolve(finish.color, Brightened(WHITE, brightness));
    const Color top = resolve(finish.top, bottom);
    const Color patch = resolve(finish.patches, bottom);
    const Vec2 band = finish.band.value_or(Vec2(0, 1));
    const Vec2 sway = finish.sway.value_or(Vec2(0));

    for (Geometry::Vertex& vertex : vertices) {
        const float height = bounds.Size().y > 0 ? (vertex.position.y - bounds.min.y) / bounds.Size().y : 0;
        Color color = Lerp(bottom, top, (height - band.x) / (band.y - band.x));
        if (finish.patches) {
            // Perlin noise is 0 at whole coordinates; the shift keeps vertices on a regular grid
            // from all landing there.
            const float noise = glm::perlin(vertex.position / finish.patchSize.value_or(1) + 0.37f);
            color = Lerp(color, patch, SmoothStep(0.5f + noise * PATCH_CONTRAST));
        }
        vertex.color = Pack({color.r, color.g, color.b, color.a});
        vertex.finish = Pack({finish.emission.value_or(0), finish.gloss.value_or(DEFAULT_GLOSS), finish.ink.value_or(1),
                              Lerp(sway.x, sway.y, height)});
    }
}

}  // namespace

Geometry MeshBuilder::Build(const Mesh& mesh, const Palette& palette, float detail) {
    Finish finish;
    finish.detail = detail;
    MeshBuilder builder;
    builder.AddMesh(mesh, {.finish = &finish, .palette = &palette});

    std::vector<std::uint32_t> indices;
    indices.reserve(builder._geometry.indices.size());
    // Has to run before the geometry is moved out, since it reads the old indices and adds the
    // chunks there.
    builder.Partition(builder._pieces, indices);

    Geometry geometry = std::move(builder._geometry);
    geometry.indices = std::move(indices);
    geometry.vertices.shrink_to_fit();
    // Assigning a new vector lets go of the memory, which clear() would keep.
    if (geometry.bones.empty()) geometry.bindingOf = std::vector<std::uint32_t>();
    std::ranges::stable_sort(geometry.chunks, {}, FarEdge);
    return geometry;
}

// The context is taken by value: it is pointed at this call's palette and finish, which live just
// as long as the calls below.
void MeshBuilder::AddMesh(const Mesh& mesh, Context context) {
    const Palette palette = Layered(*context.palette, mesh.GetPalette());
    const Finish finish = context.finish->With(mesh.GetFinish());
    context.palette = &palette;
    context.finish = &finish;
    for (const auto& [name, shape] : mesh.Shapes()) AddShape(name, shape, context);
}

void MeshBuilder::AddShape(const std::string& name, const Shape& shape, const Context& outer) {
    const Finish finish = outer.finish->With(shape.finish);
    const Palette palette = shape.palette.empty() ? Palette() : Layered(shape.palette, *outer.palette);

    Context context = outer;
    context.finish = &finish;
    if (!palette.empty()) context.palette = &palette;

    // Seeded by name, so that adding or reordering other shapes does not change how this one
    // looks.
    RandomGenerator random(Mix(outer.seed, name));
    const auto copies = shape.placement.Copies(random.Next());
    for (const auto& [matrix, mirrored] : copies) {
        context.matrix = outer.matrix * matrix;
        // A mirror image within a mirror image is back on the original side.
        context.mirrored = outer.mirrored != mirrored;
        if (!mirrored) {  // a mirror image follows its original, and looks like it
            // A single copy, with or without its mirror image, keeps the outer seed and so picks
            // its paints along with its parent. Three mirrored copies make six entries and draw
            // three seeds.
            if (copies.size() > (shape.placement.mirror ? 2 : 1)) context.seed = random.Next();
            context.brightness = outer.brightness * (1 + random.Range(-shape.vary, shape.vary));
        }
        AddForm(shape.form, context);
        // Set after AddForm, so a form is never its own host. Groups and decals leave the host as
        // it was, and their children lie on the same one.
        if (shape.form.IsSolid()) context.host = &SurfaceOf(shape.form, context);
        for (const auto& [childName, child] : shape.shapes) AddShape(childName, child, context);
        if (shape.mesh) AddMesh(*shape.mesh, context);
    }
}

void MeshBuilder::AddForm(const Form& form, const Context& context) {
    if (form.kind == FormKind::Group) return;
    const Surface& surface = SurfaceOf(form, context);
    if (surface.triangles.empty()) return;

    const glm::mat3 linear(context.matrix);
    // The inverse transpose keeps normals upright on unevenly scaled surfaces: doubling x turns
    // the direction (1, 1, 0) into (0.5, 1, 0). It needs a scale without zeros, which Pose checks.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const auto first = static_cast<std::uint32_t>(_geometry.vertices.size());
    Geometry::Chunk piece{.firstIndex = static_cast<std::uint32_t>(_geometry.indices.size()),
                          .indexCount = static_cast<std::uint32_t>(3 * surface.triangles.size())};
    for (const Surface::Point& point : surface.points) {
        const Vec3 position = context.matrix * Vec4(point.position, 1);
        _geometry.vertices.push_back({position, glm::normalize(normalMatrix * point.normal), {}, {}});
        piece.bounds.Include(position);
    }
    // Waits for the loop above, because the gradient and the sway need the bounds of the whole
    // piece.
    PaintVertices(std::span(_geometry.vertices).subspan(first), piece.bounds, *context.finish, *context.palette,
                  context.seed, context.brightness);
    Bind(form, surface, context);

    // Tests the matrix and not `mirrored`, since a negative scale turns the winding round as well,
    // and two such flips cancel out.
    const bool insideOut = glm::determinant(linear) < 0;
    for (const auto& [a, b, c] : surface.triangles) {
        _geometry.indices.insert(_geometry.indices.end(),
                                 {first + a, first + (insideOut ? c : b), first + (insideOut ? b : c)});
    }
    _geometry.bounds.Include(piece.bounds);
    _pieces.push_back(piece);
}

const Surface& MeshBuilder::SurfaceOf(const Form& form, const Context& context) {
    const float detail = context.finish->detail;
    const bool flat = context.finish->flat.value_or(form.kind == FormKind::Rock);
    const Surface* host = form.kind == FormKind::Decal ? context.host : nullptr;
    // Keyed by address, so all copies of a form share one surface. Map entries stay put when
    // others are added, which keeps the returned references and the host pointers valid.
    const auto [entry, isNew] = _surfaces.try_emplace({&form, host, detail, flat});
    if (isNew) entry->second = host ? ProjectDecal(form, *host, detail) : BuildSurface(form, detail, flat);
    return entry->second;
}

void MeshBuilder::Bind(const Form& form, const Surface& surface, const Context& context) {
    const auto boneOf = [&](const std::string& own) {
        return BoneIndex(own.empty() ? context.finish->bone.value_or("") : own, context.mirrored);
    };
    const auto first = static_cast<std::uint32_t>(_geometry.bindings.size());
    // Without stations one binding serves the whole piece.
    if (surface.stations.empty()) _geometry.bindings.push_back({boneOf({}), boneOf({}), 0, Vec3(0)});
    for (const auto& [center, node, blend] : surface.stations) {
        _geometry.bindings.push_back(
            {boneOf(form.path[node].bone), boneOf(form.path[node + 1].bone), blend, context.matrix * Vec4(center, 1)});
    }
    // One entry per vertex, in the same order as AddForm pushed them; the two lists must grow
    // together.
    for (const Surface::Point& point : surface.points) _geometry.bindingOf.push_back(first + point.station);
}

int MeshBuilder::BoneIndex(const std::string& name, bool mirrored) {
    if (name.empty()) return Geometry::NO_BONE;
    const std::string bone = mirrored ? OtherSide(name) : name;
    auto found = std::ranges::find(_geometry.bones, bone);
    // Bones are only ever appended, so indices handed out earlier stay right.
    if (found == _geometry.bones.end()) found = _geometry.bones.insert(found, bone);
    return static_cast<int>(found - _geometry.bones.begin());
}

// Halves the pieces across their longest spread until each lot is small enough to be a chunk.
void MeshBuilder::Partition(std::span<Geometry::Chunk> pieces, std::vector<std::uint32_t>& indices) {
    Geometry::Chunk chunk{.firstIndex = static_cast<std::uint32_t>(indices.size())};
    Bounds centers;
    for (const Geometry::Chunk& piece : pieces) {
        chunk.indexCount += piece.indexCount;
        chunk.bounds.Include(piece.bounds);
        centers.Include(piece.bounds.Center());
    }
    // A lone piece is not cut, however large. Halving goes by the number of pieces, so each half
    // is smaller and the recursion ends.
    if (pieces.size() > 1 && chunk.indexCount > CHUNK_INDICES) {
        const int axis = centers.Size().x >= centers.Size().z * DEPTH_WEIGHT ? 0 : 2;
        std::ranges::stable_sort(pieces, {}, [&](const Geometry::Chunk& piece) { return piece.bounds.Center()[axis]; });
        Partition(pieces.first(pieces.size() / 2), indices);
        Partition(pieces.subspan(pieces.size() / 2), indices);
        return;
    }
    std::ranges::stable_sort(pieces, {}, FarEdge);
    for (const Geometry::Chunk& piece : pieces) {
        const auto source = std::span(_geometry.indices).subspan(piece.firstIndex, piece.indexCount);
        indices.insert(indices.end(), source.begin(), source.end());
    }
    if (!pieces.empty()) _geometry.chunks.push_back(chunk);
}

}  // namespace vantor
