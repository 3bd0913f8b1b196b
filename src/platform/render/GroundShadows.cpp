#include "platform/render/GroundShadows.h"

#include <algorithm>

#include "platform/render/Programs.h"

namespace vantor {
namespace {

constexpr int TEXELS = 1024;
constexpr Rect GROUND{{-20, -10}, {20, 30}};  // in x and z
constexpr float HIGHEST_CASTER = 200;
constexpr float BLUR_REACH = 4;  // texels

constexpr float LIVE_SWELL = 0.025f;     // makes up for what coarse shapes and the blur take from thin limbs
constexpr float LIVE_LIGHT_LIFT = 1.9f;  // a shadow that stays under a fighter shows how high he leaps

// From the world to the map's clip space. Depth is height, so that the near plane cuts off what lies underground.
Mat4 Flattening(Vec3 toLight) {
    const Vec4 area = GroundShadows::Area();
    const Vec2 scale = 2.0f * Vec2(area);
    const Vec2 slant = -scale * Vec2(toLight.x, toLight.z) / toLight.y;
    return {Vec4(scale.x, 0, 0, 0), Vec4(slant, 2 / HIGHEST_CASTER, 0), Vec4(0, scale.y, 0, 0),
            Vec4(2 * area.z - 1, 2 * area.w - 1, -1, 1)};
}

// Confines drawing to a patch of the map, given in its clip space, and to what blurring may carry out of it.
void Confine(const Bounds& patch) {
    const auto toTexel = [](Vec3 clip) { return (glm::clamp(Vec2(clip), -1.0f, 1.0f) + 1.0f) * (TEXELS / 2.0f); };
    const glm::ivec2 corner = toTexel(patch.min) - BLUR_REACH;
    const glm::ivec2 size = glm::ivec2(toTexel(patch.max) + BLUR_REACH) - corner;
    glScissor(corner.x, corner.y, size.x, size.y);
}

// Replaces one channel of the bound map.
void Flatten(std::span<const MeshDraw> casters, Shadows kind, const Mat4& toMap, Programs& programs) {
    constexpr Vec4 UNSHADED{0};
    glColorMask(kind == Shadows::Baked, kind == Shadows::Live, GL_FALSE, GL_FALSE);
    glClearBufferfv(GL_COLOR, 0, &UNSHADED.x);

    const ShaderProgram& program = programs.Use("shaders/ShadowCaster.glsl");
    program.Set("uToMap", toMap);
    program.Set("uSwell", kind == Shadows::Live ? LIVE_SWELL : 0);
    glEnable(GL_CULL_FACE);
    for (const MeshDraw& caster : casters) caster.Submit(program, toMap);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace

GroundShadows::GroundShadows() : _sharp(glm::ivec2(TEXELS), GL_RG8), _soft(glm::ivec2(TEXELS), GL_R8) {}

Vec4 GroundShadows::Area() {
    return {1.0f / GROUND.Size(), -GROUND.min / GROUND.Size()};
}

void GroundShadows::Draw(const MeshQueue& meshes, Vec3 toLight, Programs& programs) {
    const Mat4 liveToMap = Flattening(toLight * Vec3(1, LIVE_LIGHT_LIFT, 1));
    Bounds livePatch;
    for (const MeshDraw& caster : meshes.LiveCasters()) livePatch.Include(caster.bounds.Transformed(liveToMap));
    Bounds stale = std::exchange(_lastLivePatch, livePatch);
    stale.Include(livePatch);

    _sharp.Bind();
    const bool rebakes = NoteBaked(meshes.BakedCasters(), toLight);
    if (rebakes) Flatten(meshes.BakedCasters(), Shadows::Baked, Flattening(toLight), programs);
    if (!stale.IsEmpty()) {
        glEnable(GL_SCISSOR_TEST);
        Confine(stale);
        Flatten(meshes.LiveCasters(), Shadows::Live, liveToMap, programs);
    }
    if (rebakes) glDisable(GL_SCISSOR_TEST);
    if (rebakes || !stale.IsEmpty()) {
        _soft.Bind();
        programs.Use("shaders/ShadowBlur.glsl");
        _sharp.GetTexture().Bind(TextureUnit::SOURCE);
        DrawFullscreen();
    }
    glDisable(GL_SCISSOR_TEST);
    _soft.GetTexture().Bind(TextureUnit::SHADOWS);
}

// True when the scenery or the light is not what it was at the last call.
bool GroundShadows::NoteBaked(std::span<const MeshDraw> casters, Vec3 toLight) {
    const auto note = [](const MeshDraw& caster) { return Baked{caster.geometry, caster.model}; };
    if (toLight == _bakedToLight && std::ranges::equal(_baked, casters, {}, {}, note)) return false;
    _bakedToLight = toLight;
    _baked.clear();
    std::ranges::transform(casters, std::back_inserter(_baked), note);
    return true;
}

}  // namespace vantor
