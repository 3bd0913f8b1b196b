#include "platform/render/GroundShadows.h"

#include <algorithm>

#include "platform/render/FrameUniforms.h"
#include "platform/render/Programs.h"

namespace vantor {
namespace {

constexpr glm::ivec2 SCENERY_TEXELS{768, 768};
constexpr Vec2 SCENERY_METRES{48, 48};
constexpr Vec2 SCENERY_CENTER{0, 12};
constexpr glm::ivec2 FIGHTER_TEXELS{512, 256};
constexpr Vec2 FIGHTER_METRES{18, 9};
constexpr float FIGHTER_SWELL = 0.025f;
constexpr float FIGHTER_LIGHT_LIFT = 1.9f;  // a shadow that stays under a fighter shows how high he leaps
constexpr int BLUR_REACH = 4;               // texels
constexpr float HIGHEST_CASTER = 200;

void Clear(const RenderTarget& target) {
    constexpr Vec4 UNSHADED{0};
    target.Bind();
    glClearBufferfv(GL_COLOR, 0, &UNSHADED.x);
}

// From the world to a map's clip space. Depth is height, so that the near plane cuts off what lies underground.
Mat4 Flattening(Vec4 area, Vec3 toLight) {
    const Vec2 scale = 2.0f * Vec2(area);
    const Vec2 slant = -scale * Vec2(toLight.x, toLight.z) / toLight.y;
    return {Vec4(scale.x, 0, 0, 0), Vec4(slant, 2 / HIGHEST_CASTER, 0), Vec4(0, scale.y, 0, 0),
            Vec4(2 * area.z - 1, 2 * area.w - 1, -1, 1)};
}

}  // namespace

GroundShadows::GroundShadows() : _scenery(SCENERY_TEXELS, SCENERY_METRES), _fighters(FIGHTER_TEXELS, FIGHTER_METRES) {
    _scenery.center = SCENERY_CENTER;
    _fighters.swell = FIGHTER_SWELL;
}

void GroundShadows::Aim(const MeshQueue& meshes, FrameUniforms& frame) {
    _scenery.toLight = frame.toLight;
    _fighters.toLight = _scenery.toLight * Vec3(1, FIGHTER_LIGHT_LIFT, 1);

    // The fighters' map lies round the middle of the view's foreground. It moves by whole texels, or edges would crawl.
    const Rect wanted = Footprint(_fighters, meshes.LiveCasters());
    const Vec2 reach = _fighters.size / 3.0f;
    const Vec2 nearest(frame.eye.x, wanted.min.y);
    const Vec2 texel = _fighters.size / Vec2(FIGHTER_TEXELS);
    _fighters.center = glm::round(glm::clamp(wanted.Center(), nearest - reach, nearest + reach) / texel) * texel;

    frame.bakedShadowArea = _scenery.Area();
    frame.liveShadowArea = _fighters.Area();
}

void GroundShadows::Draw(const MeshQueue& meshes, Programs& programs) {
    if (NoteBaked(meshes.BakedCasters())) Redraw(_scenery, meshes.BakedCasters(), programs);
    Redraw(_fighters, meshes.LiveCasters(), programs);
    _scenery.soft.GetTexture().Bind(TextureUnit::BAKED_SHADOWS);
    _fighters.soft.GetTexture().Bind(TextureUnit::LIVE_SHADOWS);
}

// The x and z of the ground that the casters may shade.
Rect GroundShadows::Footprint(const Map& map, std::span<const MeshDraw> casters) {
    const Vec3 slant = map.toLight / map.toLight.y;
    Bounds ground;
    for (const MeshDraw& caster : casters) {
        for (const float height : {caster.bounds.min.y, caster.bounds.max.y}) {
            ground.Include(Bounds{caster.bounds.min - slant * height, caster.bounds.max - slant * height});
        }
    }
    return ground.IsEmpty() ? Rect{} : Rect{{ground.min.x, ground.min.z}, {ground.max.x, ground.max.z}};
}

// True when the scenery or the light is not what it was at the last call.
bool GroundShadows::NoteBaked(std::span<const MeshDraw> casters) {
    const auto note = [](const MeshDraw& caster) { return Baked{caster.geometry, caster.model}; };
    if (_scenery.toLight == _bakedToLight && std::ranges::equal(_baked, casters, {}, {}, note)) return false;
    _bakedToLight = _scenery.toLight;
    _baked.clear();
    std::ranges::transform(casters, std::back_inserter(_baked), note);
    return true;
}

void GroundShadows::Redraw(const Map& map, std::span<const MeshDraw> casters, Programs& programs) {
    if (casters.empty()) return Clear(map.soft);

    Clear(map.sharp);
    const Vec4 area = map.Area();
    const Mat4 toMap = Flattening(area, map.toLight);
    const ShaderProgram& flatten = programs.Use("shaders/ShadowCaster.glsl");
    flatten.Set("uToMap", toMap);
    flatten.Set("uSwell", map.swell);
    glEnable(GL_CULL_FACE);
    for (const MeshDraw& caster : casters) caster.Submit(flatten, toMap);
    glDisable(GL_CULL_FACE);

    const Rect shaded = Footprint(map, casters);
    const auto toTexel = [&](Vec2 ground) {
        return glm::ivec2(glm::clamp(ground * Vec2(area) + Vec2(area.z, area.w), 0.0f, 1.0f) * Vec2(map.soft.Size()));
    };
    const glm::ivec2 corner = toTexel(shaded.min) - BLUR_REACH;
    const glm::ivec2 size = toTexel(shaded.max) + BLUR_REACH - corner;

    Clear(map.soft);
    programs.Use("shaders/ShadowBlur.glsl");
    map.sharp.GetTexture().Bind(TextureUnit::SOURCE);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    DrawFullscreen();
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace vantor
