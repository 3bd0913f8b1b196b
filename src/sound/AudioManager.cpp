/*
 * Plays one music track at a time through a single source. Two independent routines, one for
 * changing the track and one for ducking, each move a level of their own, and ApplyVolume combines
 * those with the music volume. Whatever changes a level must call ApplyVolume to be heard.
 */
#include "sound/AudioManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "sound/SoundSettings.h"

namespace vantor {

void AudioManager::Describe(Fields& fields) {
    fields("_musicSource", _musicSource)("_mainMenuMusic", _mainMenuMusic)("_tutorialMusic", _tutorialMusic);
    fields.InRange("_musicVolume", _musicVolume, 0, 1)("_crossfadeDuration", _crossfadeDuration);
    fields.InRange("_duckVolume", _duckVolume, 0, 1)("_duckFadeDuration", _duckFadeDuration);
}

void AudioManager::StopMusic() {
    // Must end the fade as well, or a crossfade under way would go on to start its track. A duck
    // fade is left running.
    _fadeRoutine.Stop();
    if (_musicSource) _musicSource->Stop();
}

void AudioManager::PauseMusic() {
    if (_musicSource) _musicSource->Pause();
}

void AudioManager::ResumeMusic() {
    if (_musicSource) _musicSource->Resume();
}

void AudioManager::SetMusicVolume(float volume) {
    _musicVolume = Clamp01(volume);
    ApplyVolume();
}

void AudioManager::OnCreate() {
    // An object that does not become the instance is left as it is: not kept across scenes and not
    // set up.
    if (!BecomeInstance()) return;
    Object().KeepAcrossScenes();
    if (!SoundSettings::IsMusicOn()) _musicVolume = 0;
    if (_musicSource) _musicSource->SetLoop(true);
    ApplyVolume();
}

void AudioManager::PlayClip(const AudioClip* clip) {
    if (!_musicSource) return;
    // The same clip is ignored only while it is fading or playing, so after StopMusic it can be
    // asked for again.
    if (clip == _requestedClip && (_fadeRoutine || _musicSource->IsPlaying())) return;
    _requestedClip = clip;
    Restart(_fadeRoutine, CrossfadeTo(clip));
}

void AudioManager::FadeDuckTo(float depth) {
    if (_musicSource) Restart(_duckRoutine, Fade(&AudioManager::_duckDepth, depth, _duckFadeDuration));
}

Routine AudioManager::CrossfadeTo(const AudioClip* clip) {
    co_await Fade(&AudioManager::_trackLevel, 0, _crossfadeDuration);
    // The source may have gone during the fade, so it is checked again after the wait.
    if (!_musicSource) co_return;
    _musicSource->Stop();
    if (!clip) co_return;
    _musicSource->SetClip(clip);
    _musicSource->Play();
    co_await Fade(&AudioManager::_trackLevel, 1, _crossfadeDuration);
}

Routine AudioManager::Fade(float AudioManager::*level, float target, float seconds) {
    // Starts from the present level, so a fade that replaces another continues without a jump.
    const float start = this->*level;
    // With zero seconds the loop is skipped, which avoids dividing by zero, and the level goes
    // straight to the target.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::RealDelta();
        this->*level = Lerp(start, target, elapsed / seconds);
        ApplyVolume();
        co_await NextFrame();
    }
    // Lands exactly on the target, whatever the last frame added.
    this->*level = target;
    ApplyVolume();
}

void AudioManager::ApplyVolume() {
    if (!_musicSource) return;
    // The lower of the two, so ducking never raises quiet music. At music volume 0.5, duck volume
    // 0.2 and half depth the result is 0.35 times the track level; at music volume 0.1 it stays
    // 0.1 at any depth.
    const float ducked = std::min(_duckVolume, _musicVolume);
    _musicSource->SetVolume(_trackLevel * Lerp(_musicVolume, ducked, _duckDepth));
}

}  // namespace vantor
