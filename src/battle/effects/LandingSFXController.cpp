#include "battle/effects/LandingSFXController.h"

#include "battle/fighter/GravityFaller.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "sound/SoundSettings.h"

namespace vantor {

void LandingSFXController::Describe(Fields& fields) {
    fields("_gravityFaller", _gravityFaller)("_audioSource", _audioSource)("_landingSFX", _landingSFX);
    fields("_minFallDistance", _minFallDistance).InRange("_volume", _volume, 0, 1);
}

void LandingSFXController::OnCreate() {
    if (!_gravityFaller) _gravityFaller = Sibling<GravityFaller>();
    if (!_audioSource) _audioSource = &Object().GetOrAdd<AudioSource>();
    if (_gravityFaller) _gravityFaller->OnLanded.Subscribe(this, &LandingSFXController::HandleLanded);
}

void LandingSFXController::HandleLanded(float fallDistance) const {
    if (fallDistance < _minFallDistance || !_audioSource) return;
    // The clip is drawn even when muted, so that the sound switch does not change the game's random numbers.
    _audioSource->PlayOneShot(Random::Pick(_landingSFX), SoundSettings::IsSoundOn() ? _volume : 0);
}

}  // namespace vantor
