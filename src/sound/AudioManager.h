#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Singleton.h"

namespace vantor {

/// The music player, kept across scene loads. Its fades run on real time. Without a music source it does nothing.
///
/// Changing the track and ducking are independent fades whose levels multiply, so whatever the order of the calls, the
/// track asked for last ends up playing at the level asked for last. It starts silent if the music is switched off.
class AudioManager final : public Component, public Singleton<AudioManager> {
public:
    void Describe(Fields& fields) override;

    /// Each fades the old track out and the new one in, unless it is the one playing or on its way. Null fades out.
    void PlayMainMenu() { PlayClip(_mainMenuMusic); }
    void PlayTutorial() { PlayClip(_tutorialMusic); }
    void PlayGameplay(const AudioClip* clip) { PlayClip(clip); }

    /// Stops at once, and forgets a track that was on its way.
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();

    /// Clamped to 0..1, and heard at once.
    void SetMusicVolume(float volume);

    /// Fades to the duck volume, which never raises the music, and back. Ducks are not counted.
    void DuckMusic() { FadeDuckTo(1); }
    void RestoreMusic() { FadeDuckTo(0); }

private:
    void OnCreate() override;

    void PlayClip(const AudioClip* clip);
    void FadeDuckTo(float depth);
    Routine CrossfadeTo(const AudioClip* clip);
    Routine Fade(float AudioManager::*level, float target, float seconds);
    void ApplyVolume();

    Handle<AudioSource> _musicSource;
    const AudioClip* _mainMenuMusic = nullptr;
    const AudioClip* _tutorialMusic = nullptr;
    float _musicVolume = 0.5f;
    float _crossfadeDuration = 0.5f;  // real seconds of the fade-out, and again of the fade-in
    float _duckVolume = 0.2f;         // a level of its own, not a share of the music volume
    float _duckFadeDuration = 0.3f;   // real seconds

    const AudioClip* _requestedClip = nullptr;
    float _trackLevel = 1;  // 0 between two tracks
    float _duckDepth = 0;   // 1 while fully ducked
    RoutineHandle _fadeRoutine;
    RoutineHandle _duckRoutine;
};

}  // namespace vantor
