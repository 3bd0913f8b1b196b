/*
 * Draws a frame by gathering the meshes, updating the ground shadows, drawing the world into an
 * offscreen target and presenting that through the camera's image effects, with the last lines and
 * particles on top. Before the first such frame, each listed program is drawn with once,
 * invisibly. The passes share GL state: they rely on ResetState between them, on the frame's
 * uniform block and on the shadow map staying bound.
 */
#include "platform/render/SceneRenderer.h"

#include "engine/assets/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/graphics/ImageEffect.h"
#include "engine/graphics/RenderSettings.h"
#include "platform/render/FrameUniforms.h"
#include "platform/render/GroundShadows.h"
#include "platform/render/LinePass.h"
#include "platform/render/Programs.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/SpritePass.h"

namespace vantor {
namespace {

// The opaque stages come first, since translucent meshes blend with what is already behind them.
enum class Stage { Ground, Scenery, Figures, Translucent };

enum class Act { Mesh, Sky, Effect, Particles, Lines, Overlays };

/// One program, in one state, with a material that stands for all that draw alike.
struct Rehearsal {
    Act act;
    // Empty for the acts that bring their own programs.
    std::string_view material;
    std::string_view variant;
};

constexpr std::string_view RECEIVES_SHADOWS = "RECEIVES_SHADOWS";
constexpr std::string_view OUTLINE = "OUTLINE";

// A way of drawing that has no entry here still works, but its program is compiled at first sight.
constexpr Rehearsal REHEARSALS[] = {
    {Act::Mesh, "materials/Scenery"},
    {Act::Mesh, "materials/Scenery", RECEIVES_SHADOWS},
    {Act::Mesh, "materials/Veil"},
    {Act::Mesh, "materials/Glow"},
    {Act::Mesh, "materials/Fighter"},
    {Act::Mesh, "materials/Fighter", OUTLINE},
    {Act::Sky, "skies/Day"},
    {Act::Sky, "skies/Night"},
    {Act::Effect, "materials/VerticalFog"},
    {Act::Particles},
    {Act::Lines},
    {Act::Overlays},
};

// Blending is tested first, so a translucent posed mesh counts as translucent and not as a figure.
Stage StageOf(const MeshDraw& draw) {
    if (draw.look->GetMaterial().GetBlend() != Blend::Opaque) return Stage::Translucent;
    if (draw.isPosed) return Stage::Figures;
    return draw.look->GetShadows() == Shadows::Receive ? Stage::Ground : Stage::Scenery;
}

void ResetState() {
    for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
    // Turns depth writes back on as well; without them glClear would leave the depth buffer
    // untouched.
    SetBlend(Blend::Opaque);
    glActiveTexture(GL_TEXTURE0);
}

void ClearTo(Color color, GLbitfield buffers) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

}  // namespace

// Holds all that lives on the graphics device, apart from SceneRenderer itself so that it can be
// built late.
class SceneRenderer::Passes {
public:
    void Draw(const Camera& camera, glm::ivec2 size, bool withGizmos);

    /// Draws nothing visible in the next of the ways that the game draws; false when none was left. A driver finishes
    /// compiling a program only when it is first drawn with, which would otherwise stall the first sight of an arena.
    bool RehearseNext(glm::ivec2 size);

private:
    void Begin(const FrameUniforms& frame, glm::ivec2 size);
    void Rehearse(const Rehearsal& rehearsal);
    void DrawWorld(const SceneObject& viewer, const RenderSettings& settings);
    void DrawMeshes(Stage stage);
    void DrawMesh(const MeshDraw& draw);
    void DrawSky(const Material& sky);
    void ApplyEffects(const Camera& camera);
    void DrawGizmos();

    Programs _programs;
    MeshQueue _meshes;
    GroundShadows _shadows;
    SpritePass _sprites;
    LinePass _lines;
    GlBuffer _frameUniforms;
    std::optional<SceneTarget> _target;
    std::vector<SceneTarget::Effect> _effects;
    Gizmos _gizmos;
    // Set by Draw before any mesh is drawn, for culling chunks in DrawMesh.
    Mat4 _toClip{1};
    std::size_t _rehearsed = 0;
};

void SceneRenderer::Passes::Draw(const Camera& camera, glm::ivec2 size, bool withGizmos) {
    const RenderSettings& settings = RenderSettings::Current();
    const FrameUniforms frame(camera, settings, size);
    _toClip = frame.viewProjection;
    // A height of 1080 pixels with a half extent of 0.5 gives 1080 pixels per metre at a distance
    // of 1.
    _meshes.Gather(_toClip, size.y / (2 * camera.HalfExtents().y));
    Begin(frame, size);

    // Must follow Gather, whose casters it reads, and precede DrawWorld, whose ground looks the
    // map up.
    _shadows.Draw(_meshes, settings.light.direction, _programs);
    DrawWorld(camera.Object(), settings);
    ApplyEffects(camera);

    // Coming after the effects, these lines are not altered by them.
    _lines.Draw(LinePass::Layer::OverFigures, frame.eye, _programs);
    _sprites.DrawParticles(true, camera.Object(), _programs);
    if (withGizmos) DrawGizmos();
}

void SceneRenderer::Passes::Begin(const FrameUniforms& frame, glm::ivec2 size) {
    if (!_target || _target->Size() != size) _target.emplace(size);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _frameUniforms);
    // Binding to the indexed point also bound the buffer to the general target, which is the one
    // this call fills.
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

bool SceneRenderer::Passes::RehearseNext(glm::ivec2 size) {
    if (_rehearsed == std::size(REHEARSALS)) return false;
    Begin({}, size);
    // UP differs from the zero light that the shadows start with, so the first rehearsal clears
    // the map and runs its blur. Later ones find nothing changed and just bind it.
    _shadows.Draw({}, UP, _programs);
    _target->Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    Rehearse(REHEARSALS[_rehearsed++]);
    ResetState();
    return true;
}

void SceneRenderer::Passes::Rehearse(const Rehearsal& rehearsal) {
    const Material* material = rehearsal.material.empty() ? nullptr : &Resources::Load<Material>(rehearsal.material);
    switch (rehearsal.act) {
        case Act::Mesh:
            // The state is set as DrawMesh would have it, since a driver may compile a program
            // anew for another state.
            glEnable(GL_CULL_FACE);
            SetBlend(material->GetBlend());
            _programs.Use(*material, rehearsal.variant);
            return MeshQueue::NewBuffer().Rehearse();
        case Act::Sky: return DrawSky(*material);
        case Act::Effect:
            ResetState();
            return _target->Present(std::array{SceneTarget::Effect{material, 1}}, true, _programs);
        case Act::Particles: return _sprites.Rehearse(_programs);
        // DrawWorld also draws its lines without the depth test.
        case Act::Lines: glDisable(GL_DEPTH_TEST); return _lines.Rehearse(_programs);
        case Act::Overlays:
            // Follows the order in Draw, where the last lines and particles come after Present.
            ResetState();
            _target->Present({}, false, _programs);
            _lines.Rehearse(_programs);
            return _sprites.Rehearse(_programs);
    }
}

void SceneRenderer::Passes::DrawWorld(const SceneObject& viewer, const RenderSettings& settings) {
    _target->Bind();
    ClearTo(settings.skybox ? settings.skybox->GetColor("_GroundColor") : settings.fog.color,
            GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Unlike GL_LESS, this lets through a fragment at exactly the cleared depth of 1.
    glDepthFunc(GL_LEQUAL);

    // The ground and the sky are many pixels and few triangles, and the rest is the reverse. A software rasteriser
    // fills in the first on its own threads while this one sets up the second.
    DrawMeshes(Stage::Ground);
    if (settings.skybox) DrawSky(*settings.skybox);
    glFlush();
    DrawMeshes(Stage::Scenery);
    glFlush();

    // Untested, the lines cover ground and scenery at any depth; the figures, drawn next, then
    // cover the lines.
    glDisable(GL_DEPTH_TEST);
    _lines.Draw(LinePass::Layer::UnderFigures, viewer.Position(), _programs);
    glEnable(GL_DEPTH_TEST);

    DrawMeshes(Stage::Figures);
    DrawMeshes(Stage::Translucent);
    _sprites.DrawParticles(false, viewer, _programs);
    ResetState();
}

void SceneRenderer::Passes::DrawMeshes(Stage stage) {
    const std::span<const MeshDraw> draws = _meshes.Visible();
    glEnable(GL_CULL_FACE);
    for (std::size_t i = 0; i < draws.size(); ++i) {
        // Opaque meshes go front to back, so that the depth test spares hidden pixels. Translucent
        // ones go back to front to blend correctly: of three draws, 2, 1 and 0.
        const MeshDraw& draw = draws[stage == Stage::Translucent ? draws.size() - 1 - i : i];
        if (StageOf(draw) == stage) DrawMesh(draw);
    }
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::Passes::DrawMesh(const MeshDraw& draw) {
    const Material& material = draw.look->GetMaterial();
    SetBlend(material.GetBlend());
    draw.Submit(_programs.Use(material, draw.look->GetShadows() == Shadows::Receive ? RECEIVES_SHADOWS : ""), _toClip);
    if (material.GetFloat("_OutlineWidth") <= 0) return;

    // The second draw shows back faces only, so the mesh's own front stays free of the outline
    // colour.
    glCullFace(GL_FRONT);
    draw.Submit(_programs.Use(material, OUTLINE), _toClip);
    // Back to GL's default, which the other passes count on.
    glCullFace(GL_BACK);
}

void SceneRenderer::Passes::DrawSky(const Material& sky) {
    _programs.Use(sky, sky.GetFloat("_Stars") > 0 ? "STARS" : "");
    // The sky must not write depth, or it could hide scenery drawn after it. DrawMesh sets the
    // mask again through SetBlend.
    glDepthMask(GL_FALSE);
    DrawFullscreen();
}

void SceneRenderer::Passes::ApplyEffects(const Camera& camera) {
    _effects.clear();
    ImageEffect::ForEachEnabled([&](ImageEffect& effect) {
        if (&effect.Object() != &camera.Object()) return;
        // An effect that returns null has nothing to apply in this frame and is left out.
        if (const Material* material = effect.OnRenderImage()) _effects.push_back({material, effect.Reach()});
    });
    // Needed even without effects, since the scene has so far been drawn only into the target.
    _target->Present(_effects, camera.ProvidesDepth(), _programs);
}

void SceneRenderer::Passes::DrawGizmos() {
    _gizmos.Clear();
    World::Current().DrawGizmos(_gizmos);
    _sprites.DrawOutlines(_gizmos.Segments(), _programs);
}

SceneRenderer::SceneRenderer() = default;
// Defined here because destroying the passes needs their complete type.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(glm::ivec2 size, bool withGizmos) {
    if (size.x <= 0 || size.y <= 0) return;
    ResetState();
    const auto camera = Camera::Main();
    const bool isFirstFrame = !std::exchange(_hasDrawn, true);
    // A first frame without a camera builds nothing and comes up black at once. The passes follow
    // in the next frame, or straight away when there is a camera.
    if (!_passes && (camera || !isFirstFrame)) _passes = std::make_unique<Passes>();

    // With a camera, the rehearsals still left are all run now, before anything is shown. Without
    // one, each frame runs one, so twelve such frames finish the list.
    if (camera) {
        while (_passes->RehearseNext(size)) continue;
        _passes->Draw(*camera, size, withGizmos);
        ResetState();
    } else {
        if (_passes) _passes->RehearseNext(size);
        // A rehearsal leaves other targets bound and may have touched the window, so the window is
        // bound and cleared after it.
        RenderTarget::BindWindow(size);
        ClearTo(BLACK, GL_COLOR_BUFFER_BIT);
    }
}

}  // namespace vantor
