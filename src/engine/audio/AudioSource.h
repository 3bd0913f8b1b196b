#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace vantor {

/// Plays clips, the same from anywhere in the scene and at any time scale. It starts nothing by itself, and nothing
/// while its object is inactive or it is disabled.
///
/// One source in the app loops at a time: the last to start takes over. Its loop ends when it is disabled, whereas a
/// one-shot always rings out at the volume it started with, even past a scene load.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The clip and the looping take effect at the next `Play`.
    const AudioClip* Clip() const { return _clip; }
    void SetClip(const AudioClip* clip) { _clip = clip; }
    void SetLoop(bool loop) { _loop = loop; }

    /// An amplitude, clamped to 0..1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Plays the source's clip, if it has one, from its start: as the loop, or else as a one-shot.
    void Play();

    /// Plays `clip` over whatever is sounding, at the source's volume times `volumeScale`. Null plays nothing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1) const;

    /// These four concern the loop alone. The pausing of all sound does not change `IsPlaying`.
    void Stop();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    void SetPaused(bool paused);
    void RefreshLoop() const;
    bool MayPlay() const { return IsEnabled() && Object().IsActiveInHierarchy(); }

    const AudioClip* _clip = nullptr;
    float _volume = 1;
    bool _loop = false;
    bool _paused = false;
};

}  // namespace vantor
