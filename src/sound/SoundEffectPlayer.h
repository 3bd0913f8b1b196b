#pragma once

#include "engine/audio/AudioSource.h"

namespace vantor {

/// Base of the components that play one-shots at the volume of the sound switch, all through one source: the one
/// assigned, or else that of the object, which is added when missing.
///
/// The switch is read each time the component is enabled, so one that slept through a change catches up.
class SoundEffectPlayer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Clamped to 0..1. It is both the source's volume and the scale of each one-shot.
    void SetVolume(float volume);

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// Null plays nothing.
    void Play(const AudioClip* clip) const;

private:
    Handle<AudioSource> _audioSource;
    float _volume = 1;
};

}  // namespace vantor
