#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/AppState.h"

namespace vantor {

/// Speakers that a test can question. Clips go by their names, such as "hit_1".
struct FakeAudioOutput final : IAudioOutput {
    /// The running app's fake, which becomes its output on first use and ends with it.
    static FakeAudioOutput& Current() { return AppState<FakeAudioOutput>(); }

    FakeAudioOutput() { AppStore::Current().Provide<IAudioOutput>(*this); }

    void PlayOneShot(const AudioClip& clip, float volume) override {
        oneShots.push_back(clip.Name());
        lastOneShotVolume = volume;
    }

    void CueLoop(const AudioClip& clip) override {
        loop = clip.Name();
        loopPaused = true;
        ++loopStarts;
    }

    void SetOneShotsPaused(bool paused) override { oneShotsPaused = paused; }
    void StopLoop() override { loop.clear(); }
    void SetLoopVolume(float volume) override { loopVolume = volume; }
    void SetLoopPaused(bool paused) override { loopPaused = paused; }

    /// The one-shots played since the last call.
    std::vector<std::string> TakeOneShots() { return std::exchange(oneShots, {}); }

    /// How loud the music is right now.
    float HeardLoopVolume() const { return loop.empty() || loopPaused ? 0 : loopVolume; }

    std::vector<std::string> oneShots;
    float lastOneShotVolume = 0;
    bool oneShotsPaused = false;
    std::string loop;
    float loopVolume = 1;
    bool loopPaused = false;
    int loopStarts = 0;
};

}  // namespace vantor
