/*
 * Plays by planning one stroke at a time and advancing it frame by frame until it ends. A new one
 * is planned once the finger is free and the wait has run out. Limb, shape, aim, tremor and pause
 * all draw on the bot's own generator, so adding, dropping or reordering a draw changes every
 * later stroke of a given seed.
 */
#include "playtest/Bot.h"

#include "battle/fighter/EnemyFacer.h"
#include "battle/fighter/Health.h"
#include "battle/fighter/PlayerFacer.h"
#include "battle/line/AnchorPoint.h"
#include "battle/line/DrawManager.h"
#include "engine/core/Engine.h"
#include "playtest/StrokeShapes.h"

namespace vantor {
namespace {

using enum StrokeShape;

constexpr std::string_view LIMBS[] = {RIGHT_HAND, LEFT_HAND, RIGHT_FOOT, LEFT_FOOT};
// Repeats serve as weights: half of the entries are Straight, and each curved shape has one in
// eight.
constexpr StrokeShape SHAPES[] = {Straight, Straight, Straight, Straight, Arch, Scoop, Loop, Wave};

constexpr float INTERVAL_SPREAD = 0.2f;  // a share of the interval, each way
constexpr float AIM_HEIGHT = 1.15f;      // of an enemy's chest
constexpr float STRAIGHT_SECONDS = 0.25f;
constexpr float CURVED_SECONDS = 0.45f;

/// The enemy to draw at, while the fight is on and takes a stroke.
Handle<SceneObject> FindTarget() {
    const auto drawing = DrawManager::Instance();
    const auto player = PlayerFacer::Instance();
    const bool running = Time::Scale() > 0 && !Engine::Current().IsHeld() && !Engine::Current().IsInBackground();
    if (!running || !drawing || !drawing->CanDraw() || !player) return nullptr;
    const auto* facer = player->Sibling<EnemyFacer>();
    const auto target = facer ? facer->Target() : nullptr;
    // A target that is inactive or has no Health is treated like no target at all.
    const auto* health = target && target->IsActiveInHierarchy() ? target->Get<Health>() : nullptr;
    return health && !health->IsDead() ? target : nullptr;
}

}  // namespace

void Bot::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled || !_stroke) return;
    _stroke->Lift();
    _stroke.reset();
}

void Bot::Update(float frameSeconds) {
    if (!_enabled) return;
    // PlanStroke sets the wait at the press, so the time spent drawing is part of the interval.
    // Without a target the wait stays below zero, and planning is tried again on each frame.
    _wait -= Time::Delta();
    if (!_stroke && _wait <= 0) _stroke = PlanStroke();
    if (_stroke && !_stroke->Advance(frameSeconds)) _stroke.reset();
}

std::optional<FingerStroke> Bot::PlanStroke() {
    const auto enemy = FindTarget();
    if (!enemy) return std::nullopt;
    const auto pick = [this](const auto& list) { return list[_random.Range(0, static_cast<int>(std::size(list)))]; };
    const std::string_view limb = pick(LIMBS);
    const StrokeShape shape = pick(SHAPES);
    const auto start = FingerStroke::FindLimb(limb);
    if (!start) return std::nullopt;

    // The vector leads from the limb to the enemy's chest. This scatter shifts the mark as a
    // whole, while the tremor below shifts each point on its own.
    const Vec2 target = Vec2(enemy->Position() + UP * AIM_HEIGHT - *start) + Scatter(_settings.aimError);
    std::vector<Vec2> offsets = TraceStroke(shape, target);
    for (Vec2& offset : offsets) offset += Scatter(_settings.tremor);

    auto stroke = FingerStroke::From(limb, offsets, shape == Straight ? STRAIGHT_SECONDS : CURVED_SECONDS);
    stroke->StayOnScreen();
    // With the default interval of 1.2 s, the next press is due after 0.96 to 1.44 s.
    _wait = _settings.interval * _random.Range(1 - INTERVAL_SPREAD, 1 + INTERVAL_SPREAD);
    ++_strokeCount;
    return stroke;
}

Vec2 Bot::Scatter(float reach) {
    return {_random.Range(-reach, reach), _random.Range(-reach, reach)};
}

}  // namespace vantor
