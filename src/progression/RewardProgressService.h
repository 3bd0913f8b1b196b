#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace vantor {

class HeroUnlockConfig;

/// Counts completed levels towards the next offer of a fighter, and saves every step.
///
/// The offers come in the order of the queue, whose last one repeats.
class RewardProgressService final : public Component, public Singleton<RewardProgressService> {
public:
    static constexpr std::string_view PROGRESS_KEY = "RewardProgress_LevelsCompleted";
    static constexpr std::string_view QUEUE_KEY = "RewardProgress_QueueIndex";
    static constexpr int LEVELS_PER_CYCLE = 5;

    void Describe(Fields& fields) override;

    /// Grows past `LEVELS_PER_CYCLE` until the cycle is reset.
    int LevelsCompletedInCycle() const { return _levelsCompletedInCycle; }
    float FillAmount() const;
    bool IsCycleComplete() const { return _levelsCompletedInCycle >= LEVELS_PER_CYCLE; }

    /// Null when the queue is empty.
    const HeroUnlockConfig* CurrentConfig() const { return GetConfig(_currentQueueIndex); }

    /// Both return whether the cycle is now complete.
    bool RecordLevelComplete();
    bool DebugForceComplete();

    /// Starts the count over, towards the next offer.
    void ResetCycle();

    Event<float> OnProgressChanged;
    Event<const HeroUnlockConfig*> OnCycleComplete;

private:
    void OnCreate() override;

    const HeroUnlockConfig* GetConfig(int index) const;
    int LastIndex() const;
    void SetProgress(int levels);

    std::vector<const HeroUnlockConfig*> _unlockQueue;

    int _levelsCompletedInCycle = 0;
    int _currentQueueIndex = 0;
};

}  // namespace vantor
