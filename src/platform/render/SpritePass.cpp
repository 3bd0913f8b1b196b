/*
 * Turns particles into quads and debug segments into lines, gathers them in two arrays and draws
 * them with one shader and one picture sheet. DrawParticles and DrawOutlines both fill the arrays
 * and end in Flush, which uploads, draws and empties them, so each call starts from nothing.
 * Colours are premultiplied by alpha throughout, which lets additive and ordinary particles share
 * a draw call.
 */
#include "platform/render/SpritePass.h"

#include <SDL_image.h>

#include <cmath>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Guard.h"
#include "platform/render/Programs.h"

namespace vantor {
namespace {

constexpr char SHEET_PATH[] = "effects/sprites.svg";
constexpr int SHEET_PIXELS = 512;
constexpr int SHEET_CELLS = 4;  // each way
constexpr int SHEET_LEVELS = 4;
constexpr std::size_t USUAL_PARTICLES = 512;

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Texture LoadSheet() {
    const std::string text = Resources::Load<FileAsset>(SHEET_PATH).Read();
    // The reader works on the text's own memory without copying it, so the text must outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
    const SurfacePointer picture(IMG_LoadSizedSVG_RW(source.get(), SHEET_PIXELS, SHEET_PIXELS), SDL_FreeSurface);
    // The span below covers exactly 512 by 512 pixels, so a picture of another size has to be
    // refused first.
    if (!picture || picture->w != SHEET_PIXELS || picture->h != SHEET_PIXELS) {
        throw AssetError(std::string(SHEET_PATH) + ": is not a square SVG picture");
    }

    const std::span pixels(static_cast<std::array<std::uint8_t, 4>*>(picture->pixels), SHEET_PIXELS * SHEET_PIXELS);
    for (auto& [r, g, b, a] : pixels) {
        // A channel of 200 at alpha 128 becomes 100. This keeps the colour of transparent pixels
        // out of filtered samples.
        for (std::uint8_t* channel : {&r, &g, &b}) *channel = static_cast<std::uint8_t>(*channel * a / 255);
    }
    Texture sheet(glm::ivec2(SHEET_PIXELS), GL_RGBA8, SHEET_LEVELS);
    sheet.Upload({0, 0}, sheet.Size(), pixels.data());
    return sheet;
}

// `corner` runs from -1 to 1 across the sprite, with y up.
Vec2 SheetPoint(ParticleSprite sprite, Vec2 corner) {
    // Sprite 6 lies in column 2, row 1. Its top left corner (-1, 1) maps to (2, 1) / 4 = (0.5,
    // 0.25); y is negated because rows count downwards.
    const Vec2 cell(static_cast<int>(sprite) % SHEET_CELLS, static_cast<int>(sprite) / SHEET_CELLS);
    return (cell + 0.5f + corner * Vec2(0.5f, -0.5f)) / static_cast<float>(SHEET_CELLS);
}

}  // namespace

SpritePass::SpritePass() : _sheet(LoadSheet()) {
    _vertices.reserve(4 * USUAL_PARTICLES);
    _indices.reserve(6 * USUAL_PARTICLES);
}

void SpritePass::DrawParticles(bool onTop, const SceneObject& viewer, Programs& programs) {
    ParticleSystem::ForEachEnabled([&](const ParticleSystem& system) {
        if (system.Settings().onTop != onTop) return;
        // A level system lies flat along the world's axes; the others turn to face the viewer.
        const Vec3 right = system.Settings().level ? RIGHT : viewer.Right();
        const Vec3 up = system.Settings().level ? FORWARD : viewer.Up();
        for (const Particle& particle : system.Particles()) AddParticle(system, particle, right, up);
    });
    Flush(GL_TRIANGLES, programs);
}

void SpritePass::DrawOutlines(std::span<const Gizmos::Segment> segments, Programs& programs) {
    for (const auto& [from, to, color] : segments) {
        for (const Vec3 end : {from, to}) {
            _indices.push_back(static_cast<std::uint32_t>(_vertices.size()));
            // Both ends sample the centre of the dot's cell, so the texture stays constant along
            // the line and the tint alone varies its colour.
            _vertices.push_back({end, SheetPoint(ParticleSprite::Dot, {0, 0}), (color * color.a).WithAlpha(color.a)});
        }
    }
    Flush(GL_LINES, programs);
}

void SpritePass::AddParticle(const ParticleSystem& system, const Particle& particle, Vec3 right, Vec3 up) {
    const ParticleSettings& settings = system.Settings();
    const float size = system.SizeOf(particle);
    const Color tint = system.ColorOf(particle);
    // With premultiplied blending, alpha decides how much of the background is covered. An
    // additive share of 1 makes it 0, so the colour is purely added; a share of 0 blends as usual.
    const Color color = (tint * tint.a).WithAlpha(tint.a * (1 - settings.additive));

    const Vec3 velocity = particle.velocity + settings.drift;
    const Vec2 motion(glm::dot(velocity, right), glm::dot(velocity, up));
    // A stretched particle points along its motion as seen in the sprite's plane, and its own
    // rotation is ignored.
    const float angle = settings.stretch > 0 ? std::atan2(motion.y, motion.x) : glm::radians(particle.rotation);
    // Size 0.2, aspect 1, speed 3 and stretch 0.1 give a length of 0.2 + 0.3 = 0.5.
    const float length = size * settings.aspect + glm::length(motion) * settings.stretch;
    const Vec3 along = (right * std::cos(angle) + up * std::sin(angle)) * (length / 2);
    const Vec3 across = (up * std::cos(angle) - right * std::sin(angle)) * (size / 2);

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        _vertices.push_back(
            {particle.position + along * corner.x + across * corner.y, SheetPoint(settings.sprite, corner), color});
    }
    // Two triangles share the diagonal from the second corner to the third, and both wind the same
    // way.
    _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

void SpritePass::Rehearse(Programs& programs) {
    Prepare(programs);
    _buffer.Rehearse();
}

void SpritePass::Prepare(Programs& programs) const {
    programs.Use("shaders/Sprite.glsl");
    SetPremultipliedBlend();
    _sheet.Bind(TextureUnit::SOURCE);
}

void SpritePass::Flush(GLenum mode, Programs& programs) {
    // With nothing gathered, the GL state is left untouched too.
    if (_indices.empty()) return;
    Prepare(programs);
    _buffer.SetVertices(std::as_bytes(std::span(_vertices)));
    _buffer.SetIndices(_indices);
    _buffer.Draw(0, _indices.size(), mode);
    _vertices.clear();
    _indices.clear();
}

}  // namespace vantor
