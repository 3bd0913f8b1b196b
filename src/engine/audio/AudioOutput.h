#pragma once

namespace vantor {

class AudioClip;

/// The speakers: one loop, which is the music, under any number of one-shots. Volumes are amplitudes from 0 to 1.
///
/// The service is optional, and nothing is ever read back from it, so the game plays the same without one. A clip that
/// cannot be played is logged and left out. Main thread only.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;

    /// Halts the one-shots that are sounding, or lets them go on.
    virtual void SetOneShotsPaused(bool paused) = 0;

    /// Replaces the loop. The new one waits at its start for `SetLoopPaused(false)`.
    virtual void CueLoop(const AudioClip& clip) = 0;
    virtual void StopLoop() = 0;
    virtual void SetLoopVolume(float volume) = 0;
    virtual void SetLoopPaused(bool paused) = 0;
};

}  // namespace vantor
