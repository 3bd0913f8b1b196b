#include "bench/SteadyAllocations.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>

#include "allocations/AllocationCount.h"
#include "battle/fighter/Health.h"
#include "engine/graphics/LineRenderer.h"

namespace vantor {

SteadyAllocations::SteadyAllocations(MeasuredGame& game) : _bot(game.GetBot()) {
    // The counting operators are `malloc` and `free` underneath, as are the library's own, so they can take over.
    btAlignedAllocSetCustom([](std::size_t size) { return operator new(size); },
                            [](void* memory) { operator delete(memory); });
    game.GetDriver().BeforeFrame.Subscribe(this, &SteadyAllocations::BeginFrame);
    game.GetDriver().AfterFrame.Subscribe(this, &SteadyAllocations::EndFrame);
}

SteadyAllocations::Fight SteadyAllocations::Observe() {
    Fight fight;
    for (const Health* health : World::Current().FindAll<Health>()) {
        fight.health += health->CurrentHealth();
        ++fight.fighters;
    }
    LineRenderer::ForEachEnabled([&](const LineRenderer& line) { fight.linePoints += 1 + line.Positions().size(); });
    return fight;
}

void SteadyAllocations::BeginFrame() {
    _before = Observe();
    _countBefore = AllocationCount();
}

void SteadyAllocations::EndFrame() {
    const std::size_t count = AllocationCount() - _countBefore;
    const bool hasStroke = std::exchange(_fingerWasDown, _bot.IsDrawing()) || _bot.IsDrawing();
    if (hasStroke || Observe() != _before) return;
    ++_frames;
    _most = std::max(_most, count);
}

}  // namespace vantor
