#pragma once

#include <cstddef>

#include "bench/MeasuredGame.h"

namespace vantor {

/// Counts the main thread's calls of `operator new` in each frame of a fight in which nobody begins, draws or lets go
/// of a stroke, nobody is hit, and no object is spawned or destroyed.
class SteadyAllocations final : public Tracked {
public:
    /// Watches the game's frames for as long as it lives.
    explicit SteadyAllocations(MeasuredGame& game);

    std::size_t Frames() const { return _frames; }
    std::size_t MostInAFrame() const { return _most; }

private:
    /// What hits, spawns and strokes change.
    struct Fight {
        bool operator==(const Fight&) const = default;

        float health = 0;
        std::size_t objects = 0;
        std::size_t attacks = 0;  // those decided on, and again those that are running
        std::size_t linePoints = 0;
    };

    static Fight Observe();
    void BeginFrame();
    void EndFrame();

    const Bot& _bot;
    Fight _before;
    bool _fingerWasDown = false;
    float _hitEndTime = 0;
    std::size_t _countBefore = 0;
    std::size_t _frames = 0;
    std::size_t _most = 0;
};

}  // namespace vantor
