/*
 * Keeps a saved count of completed levels and a saved position in the queue of offers. Recording a
 * level, forcing completion and resetting all pass through SetProgress, which stores the count,
 * saves, and only then raises the events. OnCreate restores both numbers without raising either
 * event.
 */
#include "progression/RewardProgressService.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "progression/HeroUnlockConfig.h"

namespace vantor {

void RewardProgressService::Describe(Fields& fields) {
    fields("_unlockQueue", _unlockQueue);
}

float RewardProgressService::FillAmount() const {
    return Clamp01(static_cast<float>(_levelsCompletedInCycle) / LEVELS_PER_CYCLE);
}

bool RewardProgressService::RecordLevelComplete() {
    // Stops at the largest int instead of overflowing.
    SetProgress(std::min(_levelsCompletedInCycle, std::numeric_limits<int>::max() - 1) + 1);
    return IsCycleComplete();
}

bool RewardProgressService::DebugForceComplete() {
    SetProgress(LEVELS_PER_CYCLE);
    Log::Info("[RewardProgressService] DEBUG: Cycle force-completed.");
    return true;
}

void RewardProgressService::ResetCycle() {
    if (_currentQueueIndex < LastIndex()) ++_currentQueueIndex;
    // Set before SetProgress, whose Save then covers the index as well as the zeroed count.
    Prefs().SetInt(QUEUE_KEY, _currentQueueIndex);
    SetProgress(0);
    Log::Info("[RewardProgressService] Cycle reset. Next config index: {} ({})", _currentQueueIndex,
              CurrentConfig() ? CurrentConfig()->Name() : "none");
}

void RewardProgressService::OnCreate() {
    if (!BecomeInstance(Duplicate::DestroyComponent)) return;
    _levelsCompletedInCycle = std::max(Prefs().GetInt(PROGRESS_KEY), 0);
    _currentQueueIndex = std::max(Prefs().GetInt(QUEUE_KEY), 0);
}

const HeroUnlockConfig* RewardProgressService::GetConfig(int index) const {
    // An empty queue makes LastIndex -1, an upper bound below 0 that std::clamp does not allow. A
    // saved index past the end of the queue gives the last offer.
    return _unlockQueue.empty() ? nullptr : _unlockQueue[std::clamp(index, 0, LastIndex())];
}

int RewardProgressService::LastIndex() const {
    return static_cast<int>(_unlockQueue.size()) - 1;
}

void RewardProgressService::SetProgress(int levels) {
    _levelsCompletedInCycle = levels;
    Prefs().SetInt(PROGRESS_KEY, levels);
    Prefs().Save();
    OnProgressChanged.Raise(FillAmount());
    // Raised again for each level recorded past the fifth, until ResetCycle.
    if (IsCycleComplete()) OnCycleComplete.Raise(CurrentConfig());
}

}  // namespace vantor
