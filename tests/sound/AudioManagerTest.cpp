/*
 * Checks the music manager by what a fake audio output hears: which track loops and how loudly.
 * Most tests start from StartMenuMusic(), which returns once the menu's track has reached its full
 * level, then make requests and run frames to let the fades play out. Where no frame runs between
 * a call and its check, the call has to take effect at once.
 */
#include "sound/AudioManager.h"

#include "engine/assets/Resources.h"
#include "sound/SoundSettings.h"
#include "sound/SoundTypes.h"
#include "support/EngineTest.h"
#include "support/FakeAudioOutput.h"

namespace vantor {
namespace {

// The levels that the manager reaches with its default fields, undisturbed and ducked.
constexpr float FULL = 0.5f;
constexpr float DUCKED = 0.2f;
// Long enough for a fade out, a fade in and a duck to settle.
constexpr float ALL_FADES = 1.2f;  // seconds

class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() { RegisterSoundTypes(types); }

    static FakeAudioOutput& Output() { return FakeAudioOutput::Current(); }
    static const AudioClip* Dojo() { return &Resources::Load<AudioClip>("audio/music/dojo.ogg"); }

    /// A manager with the default levels that has settled on the menu's music.
    AudioManager& StartMenuMusic(const std::string& moreFields = "") {
        Output();
        // The extra fields are pasted in after the last one of AudioManager, so they must begin
        // with a comma.
        SceneObject& object = Spawn(R"({"components": {"AudioSource": {}, "AudioManager": {"_musicSource": ".",
            "_mainMenuMusic": "audio/music/menu.ogg")" +
                                    moreFields + "}}}");
        AudioManager& music = *object.Get<AudioManager>();
        music.PlayMainMenu();
        RunSeconds(ALL_FADES);
        return music;
    }

    void ExpectPlaying(const std::string& track, float volume, float tolerance = 1e-5f) {
        EXPECT_EQ(Output().loop, track);
        EXPECT_NEAR(Output().HeardLoopVolume(), volume, tolerance);
    }
};

TEST_F(AudioManagerTest, FadesOutThenInOnRealTime) {
    AudioManager& music = StartMenuMusic();
    Time::SetScale(0);
    music.PlayGameplay(Dojo());
    // The fade out is half done after about 14 frames, the fade in after 44, and 62 frames finish
    // both. The tolerance allows for a midpoint that falls between two frames.
    RunFrames(14);
    ExpectPlaying("menu", FULL / 2, 0.02f);
    RunFrames(30);
    ExpectPlaying("dojo", FULL / 2, 0.02f);
    RunFrames(18);
    ExpectPlaying("dojo", FULL);

    music.DuckMusic();
    // Halfway between 0.5 and 0.2 is 0.35.
    RunFrames(8);
    ExpectPlaying("dojo", (FULL + DUCKED) / 2, 0.02f);
}

TEST_F(AudioManagerTest, LeavesThePlayingTrackAloneAndFadesOutForNone) {
    AudioManager& music = StartMenuMusic();
    music.PlayMainMenu();
    RunFrames(10);
    ExpectPlaying("menu", FULL);

    music.PlayGameplay(nullptr);
    RunSeconds(ALL_FADES);
    // With no track left, restoring the level must not bring the menu's music back.
    music.RestoreMusic();
    RunSeconds(ALL_FADES);
    ExpectPlaying("", 0);
    // The one start is that of StartMenuMusic(): asking for the playing track again did not
    // restart it.
    EXPECT_EQ(Output().loopStarts, 1);

    music.PlayMainMenu();
    RunSeconds(ALL_FADES);
    ExpectPlaying("menu", FULL);
}

TEST_F(AudioManagerTest, TheRequestedTrackArrivesAtTheLevelLastAskedFor) {
    AudioManager& music = StartMenuMusic();
    // The change of level comes together with the request, during the fade out and later in the
    // switch. Each round ends with the menu at full level, where the next one begins.
    for (const float delay : {0.0f, 0.2f, 0.7f}) {
        SCOPED_TRACE(delay);
        music.PlayGameplay(Dojo());
        RunSeconds(delay);
        music.DuckMusic();
        RunSeconds(ALL_FADES);
        ExpectPlaying("dojo", DUCKED);

        music.PlayMainMenu();
        RunSeconds(delay);
        music.RestoreMusic();
        RunSeconds(ALL_FADES);
        ExpectPlaying("menu", FULL);
    }
}

TEST_F(AudioManagerTest, GoingBackToTheTrackThatIsFadingOutKeepsIt) {
    AudioManager& music = StartMenuMusic();
    music.PlayGameplay(Dojo());
    RunSeconds(0.2f);
    music.PlayMainMenu();
    RunSeconds(ALL_FADES);
    ExpectPlaying("menu", FULL);
}

TEST_F(AudioManagerTest, SwitchedOffItIsSilentInADuckAndAfterARestart) {
    AudioManager& music = StartMenuMusic();
    music.DuckMusic();
    RunFrames(3);
    // The duck is still under way here, and its remaining steps must not make the music heard
    // again.
    music.SetMusicVolume(0);
    ExpectPlaying("menu", 0);
    Prefs().SetFloat(SoundSettings::MUSIC_KEY, 0);

    RestartApp();
    // The restart destroys the first manager, so the old reference must not be used from here on.
    AudioManager& restarted = StartMenuMusic();
    restarted.DuckMusic();
    restarted.PlayGameplay(Dojo());
    // RunUntil looks after each frame, so even a short burst of sound during the fades would be
    // caught.
    EXPECT_FALSE(RunUntil([] { return Output().HeardLoopVolume() > 0; }, ALL_FADES));

    // A volume of 7 counts as 1. The ducked level stays 0.2, as it was with the default volume of
    // 0.5, so it is a level of its own and not a share of the volume.
    restarted.SetMusicVolume(7);
    ExpectPlaying("dojo", DUCKED);
    restarted.RestoreMusic();
    RunSeconds(ALL_FADES);
    ExpectPlaying("dojo", 1);
}

TEST_F(AudioManagerTest, PausesResumesAndStopsEvenWithATrackOnItsWay) {
    AudioManager& music = StartMenuMusic();
    music.PauseMusic();
    ExpectPlaying("menu", 0);
    music.ResumeMusic();
    ExpectPlaying("menu", FULL);

    music.PlayGameplay(Dojo());
    // The requested track has not started yet, and stopping must cancel it as well as the one that
    // plays.
    music.StopMusic();
    RunSeconds(ALL_FADES);
    ExpectPlaying("", 0);
    music.PlayGameplay(Dojo());
    RunSeconds(ALL_FADES);
    ExpectPlaying("dojo", FULL);
}

TEST_F(AudioManagerTest, SwitchesAtOnceWithoutAFadeTime) {
    StartMenuMusic(R"(, "_crossfadeDuration": 0)").PlayGameplay(Dojo());
    ExpectPlaying("dojo", FULL);
}

TEST_F(AudioManagerTest, PlaysOnThroughASceneLoadThatBringsASecondManager) {
    const Handle<AudioManager> music = &StartMenuMusic();
    World::Current().UnloadScene();
    const Handle<SceneObject> second = &Spawn(R"({"extends": "audio/Music"})");
    // The surplus manager's object is gone only after a frame has run; its handle then tests
    // false.
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(music && AudioManager::Instance() == music);
    ExpectPlaying("menu", FULL);
}

TEST_F(AudioManagerTest, DoesNothingWithoutASource) {
    const auto tracksStarted = [this](AudioManager& music) {
        music.PlayGameplay(Dojo());
        music.DuckMusic();
        music.SetMusicVolume(1);
        music.PauseMusic();
        music.ResumeMusic();
        RunSeconds(ALL_FADES);
        music.StopMusic();
        // Takes the count and sets it back to zero, so that the second run is not credited with
        // starts of the first.
        return std::exchange(Output().loopStarts, 0);
    };
    Output();
    SceneObject& silent = NewObject();
    EXPECT_EQ(tracksStarted(silent.Add<AudioManager>()), 0);

    // The same calls play once there is a source.
    silent.Destroy();
    // Lets the first manager go before the next is spawned, which would otherwise be the surplus
    // one and be removed.
    RunFrames(1);
    SceneObject& heard = Spawn(R"({"components": {"AudioSource": {}, "AudioManager": {"_musicSource": "."}}})");
    EXPECT_EQ(tracksStarted(*heard.Get<AudioManager>()), 1);
}

}  // namespace
}  // namespace vantor
