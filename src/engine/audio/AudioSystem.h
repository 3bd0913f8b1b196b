#pragma once

#include "engine/core/Handle.h"

namespace vantor {

class AudioClip;
class AudioSource;

/// What lies between the sources and the `IAudioOutput`: the right to the one loop, and the pausing of all sound.
///
/// Sound stands still while `SetPaused` says so, and while the app is in the background or held. A one-shot asked for
/// in that time is dropped, since it would be out of place later.
class AudioSystem final : public Tracked {
public:
    AudioSystem();

    static AudioSystem& Current();

    /// The game's own pause of all sound. The app's pause neither sets nor lifts it.
    void SetPaused(bool paused);
    bool IsPaused() const { return _pausedByGame; }

private:
    friend class AudioSource;

    void PlayOneShot(const AudioClip& clip, float volume) const;
    void StartLoop(AudioSource& source, const AudioClip& clip);
    void StopLoop();
    bool OwnsLoop(const AudioSource& source) const;

    /// Brings the output in line with the pauses and with the loop's source.
    void Refresh() const;
    bool IsSilenced() const;

    Handle<AudioSource> _loopSource;
    bool _pausedByGame = false;
};

}  // namespace vantor
