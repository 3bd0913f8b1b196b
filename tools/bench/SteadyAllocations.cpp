/*
 * Finds the largest number of allocations in a frame during which the fight does not change. It
 * takes a snapshot of the fight and the allocation count on both sides of each frame. A frame
 * enters the figures when the snapshots match, an enemy is left, and neither a stroke nor a recent
 * hit touches it.
 */
#include "bench/SteadyAllocations.h"

#include <algorithm>

#include "allocations/AllocationCount.h"
#include "battle/enemy/EnemyAI.h"
#include "battle/fighter/Health.h"
#include "battle/level/LevelManager.h"
#include "battle/line/LineFollower.h"
#include "engine/graphics/LineRenderer.h"

namespace vantor {
namespace {

// A hit lasts until the next physics step, in which a knocked-out fighter becomes a ragdoll.
constexpr float HIT_SECONDS = 0.04f;

std::size_t CountObjects(std::span<const std::unique_ptr<SceneObject>> objects) {
    std::size_t count = objects.size();
    for (const auto& object : objects) count += CountObjects(object->Children());
    return count;
}

}  // namespace

SteadyAllocations::SteadyAllocations(MeasuredGame& game) : _bot(game.GetBot()) {
    game.GetDriver().BeforeFrame.Subscribe(this, &SteadyAllocations::BeginFrame);
    game.GetDriver().AfterFrame.Subscribe(this, &SteadyAllocations::EndFrame);
}

SteadyAllocations::Fight SteadyAllocations::Observe() {
    World& world = World::Current();
    Fight fight{.objects = CountObjects(world.Roots())};
    for (const Health* health : world.FindAll<Health>()) fight.health += health->CurrentHealth();
    for (const EnemyAI* enemy : world.FindAll<EnemyAI>()) fight.attacks += enemy->IsAttacking();
    for (const LineFollower* follower : world.FindAll<LineFollower>()) fight.attacks += follower->IsAttacking();
    LineRenderer::ForEachEnabled([&](const LineRenderer& line) { fight.linePoints += line.Positions().size(); });
    return fight;
}

void SteadyAllocations::BeginFrame() {
    _before = Observe();
    // Read last here and first in EndFrame, so that what Observe itself allocates stays out of the
    // difference.
    _countBefore = AllocationCount();
}

void SteadyAllocations::EndFrame() {
    const std::size_t count = AllocationCount() - _countBefore;
    const Fight after = Observe();
    // The frame of the hit already drops out because its snapshots differ; the end time is for the
    // frames after it.
    if (after.health != _before.health) _hitEndTime = Time::Now() + HIT_SECONDS;
    // exchange returns the state after the last frame and stores the present one, so the frames in
    // which a stroke begins or ends count as well. It must run before the early return, or the
    // stored state would go stale.
    const bool hasStroke = std::exchange(_fingerWasDown, _bot.IsDrawing()) || _bot.IsDrawing();
    const bool isOver = !LevelManager::Instance()->FirstEnemyHealth();
    if (hasStroke || isOver || Time::Now() < _hitEndTime || after != _before) return;
    ++_frames;
    _most = std::max(_most, count);
}

}  // namespace vantor
