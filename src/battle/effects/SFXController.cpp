/*
 * Each play method draws one clip from its own list and passes it to `Play` of the base class, so
 * the four differ only in their list.
 */
#include "battle/effects/SFXController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

namespace vantor {

void SFXController::Describe(Fields& fields) {
    // The base class describes fields of its own, which would be left out without this call.
    SoundEffectPlayer::Describe(fields);
    fields("_hitSFX", _hitSFX)("_finalBlowSFX", _finalBlowSFX);
    fields("_victimFinalSFX", _victimFinalSFX)("_whooshSFX", _whooshSFX);
}

void SFXController::PlayHitSFX() const {
    Play(Random::Pick(_hitSFX));
}

void SFXController::PlayFinalBlowSFX() const {
    Play(Random::Pick(_finalBlowSFX));
}

void SFXController::PlayVictimFinalSFX() const {
    Play(Random::Pick(_victimFinalSFX));
}

void SFXController::PlayWhooshSFX() const {
    Play(Random::Pick(_whooshSFX));
}

}  // namespace vantor
