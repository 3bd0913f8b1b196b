#pragma once

#include <vector>

#include "sound/SoundEffectPlayer.h"

namespace vantor {

/// A fighter's combat sounds. Each call plays one of its variants at random, or nothing when there is none.
class SFXController final : public SoundEffectPlayer {
public:
    void Describe(Fields& fields) override;

    /// The attacker's, on a hit that the victim survives.
    void PlayHitSFX() const;

    /// The attacker's and the victim's, on a kill.
    void PlayFinalBlowSFX() const;
    void PlayVictimFinalSFX() const;

    /// The attacker's, on a miss.
    void PlayWhooshSFX() const;

private:
    std::vector<const AudioClip*> _hitSFX;
    std::vector<const AudioClip*> _finalBlowSFX;
    std::vector<const AudioClip*> _victimFinalSFX;
    std::vector<const AudioClip*> _whooshSFX;
};

}  // namespace vantor
