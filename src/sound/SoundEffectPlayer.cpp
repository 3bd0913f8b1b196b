/*
 * Copies the stored sound level into a member and the audio source on creation and on each enable,
 * and scales one-shots by that member.
 */
#include "sound/SoundEffectPlayer.h"

#include "engine/assets/Fields.h"
#include "sound/SoundSettings.h"

namespace vantor {

void SoundEffectPlayer::Describe(Fields& fields) {
    fields("_audioSource", _audioSource);
}

void SoundEffectPlayer::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_audioSource) _audioSource->SetVolume(_volume);
}

void SoundEffectPlayer::OnCreate() {
    // The source must be found before SetVolume runs, or its own volume stays unset.
    if (!_audioSource) _audioSource = &Object().GetOrAdd<AudioSource>();
    SetVolume(SoundSettings::SoundVolume());
}

void SoundEffectPlayer::OnEnable() {
    SetVolume(SoundSettings::SoundVolume());
}

void SoundEffectPlayer::Play(const AudioClip* clip) const {
    if (_audioSource) _audioSource->PlayOneShot(clip, _volume);
}

}  // namespace vantor
