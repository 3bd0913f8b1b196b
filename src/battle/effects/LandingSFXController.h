#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace vantor {

class GravityFaller;

/// Plays one of its clips, at random, when its fighter lands after a fall and the sound is switched on. The faller and
/// the source are those of its object unless assigned; a missing source is added.
class LandingSFXController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    void HandleLanded(float fallDistance) const;

    Handle<GravityFaller> _gravityFaller;
    Handle<AudioSource> _audioSource;
    std::vector<const AudioClip*> _landingSFX;
    float _minFallDistance = 0.5f;  // a shorter fall is silent
    float _volume = 1;
};

}  // namespace vantor
