/*
 * Decides whether a source may sound and hands its clips to the AudioSystem, which knows which
 * source owns the one loop. Changes of volume or pause reach the output only while this source is
 * that owner.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSystem.h"

namespace vantor {

void AudioSource::Describe(Fields& fields) {
    fields("clip", _clip)("loop", _loop).InRange("volume", _volume, 0, 1);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    RefreshLoop();
}

void AudioSource::Play() {
    Stop();
    // Cleared before StartLoop, whose refresh asks IsPlaying and would otherwise leave the new
    // loop paused.
    _paused = false;
    if (!_loop) {
        PlayOneShot(_clip);
    } else if (_clip && MayPlay()) {
        AudioSystem::Current().StartLoop(*this, *_clip);
    }
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) const {
    if (clip && MayPlay()) AudioSystem::Current().PlayOneShot(*clip, Clamp01(_volume * volumeScale));
}

void AudioSource::Stop() {
    AudioSystem& audio = AudioSystem::Current();
    // Without this check, disabling one source would end another's loop.
    if (audio.OwnsLoop(*this)) audio.StopLoop();
}

bool AudioSource::IsPlaying() const {
    return !_paused && AudioSystem::Current().OwnsLoop(*this);
}

void AudioSource::SetPaused(bool paused) {
    _paused = paused;
    RefreshLoop();
}

void AudioSource::RefreshLoop() const {
    const AudioSystem& audio = AudioSystem::Current();
    if (audio.OwnsLoop(*this)) audio.Refresh();
}

}  // namespace vantor
