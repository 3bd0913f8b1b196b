/*
 * Passes sounds on to the output service, if there is one, and keeps track of which source owns
 * the loop. Refresh derives the output's pauses and loop volume afresh from the current state, so
 * whatever changes that state calls it afterwards.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace vantor {

AudioSystem::AudioSystem() {
    Engine::Current().OnPauseChanged.Subscribe(this, &AudioSystem::Refresh);
}

AudioSystem& AudioSystem::Current() {
    return AppState<AudioSystem>();
}

void AudioSystem::SetPaused(bool paused) {
    _pausedByGame = paused;
    Refresh();
}

void AudioSystem::PlayOneShot(const AudioClip& clip, float volume) const {
    if (volume <= 0 || IsSilenced()) return;
    if (auto* output = FindService<IAudioOutput>()) output->PlayOneShot(clip, volume);
}

void AudioSystem::StartLoop(AudioSource& source, const AudioClip& clip) {
    _loopSource = &source;
    if (auto* output = FindService<IAudioOutput>()) output->CueLoop(clip);
    // A cued loop waits at its start; this sets its volume and lets it go unless sound is
    // silenced.
    Refresh();
}

void AudioSystem::StopLoop() {
    _loopSource = nullptr;
    if (auto* output = FindService<IAudioOutput>()) output->StopLoop();
}

bool AudioSystem::OwnsLoop(const AudioSource& source) const {
    return _loopSource.Get() == &source;
}

void AudioSystem::Refresh() const {
    auto* output = FindService<IAudioOutput>();
    if (!output) return;
    output->SetOneShotsPaused(IsSilenced());
    if (!_loopSource) return;
    output->SetLoopVolume(_loopSource->Volume());
    // The two pauses are combined, so lifting the pause of all sound does not resume a loop that
    // its source has paused.
    output->SetLoopPaused(IsSilenced() || !_loopSource->IsPlaying());
}

bool AudioSystem::IsSilenced() const {
    const Engine& engine = Engine::Current();
    return _pausedByGame || engine.IsHeld() || engine.IsInBackground();
}

}  // namespace vantor
