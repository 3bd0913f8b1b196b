#pragma once

#include <cstddef>

#include "bench/MeasuredGame.h"

namespace vantor {

/// Counts the main thread's heap allocations, the physics library's among them, in each frame of a fight in which
/// nobody draws or lets go of a stroke, nobody is hit and no enemy comes on.
class SteadyAllocations final : public Tracked {
public:
    /// Watches the game's frames for as long as it lives.
    explicit SteadyAllocations(MeasuredGame& game);

    std::size_t Frames() const { return _frames; }
    std::size_t MostInAFrame() const { return _most; }

private:
    /// What a hit, a spawn and the start of a stroke change.
    struct Fight {
        bool operator==(const Fight&) const = default;

        float health = 0;
        std::size_t fighters = 0;
        std::size_t linePoints = 0;
    };

    static Fight Observe();
    void BeginFrame();
    void EndFrame();

    const Bot& _bot;
    Fight _before;
    bool _fingerWasDown = false;
    std::size_t _countBefore = 0;
    std::size_t _frames = 0;
    std::size_t _most = 0;
};

}  // namespace vantor
