/*
 * Checks how sources share the output's single loop and its one-shots. Sources are spawned from
 * JSON, driven with Play, Pause, Resume and Stop, and judged by their own IsPlaying and by what
 * the fake output received. A looping source takes the loop over from the one before it, while the
 * bell, which does not loop, plays as a one-shot. Silence can come from the source, the audio
 * system or the engine, and these causes are kept apart.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "support/EngineTest.h"
#include "support/FakeAudioOutput.h"

namespace vantor {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    // The fields must be a whole JSON object with its own braces, since only the two outer levels
    // are closed here.
    AudioSource& NewSource(const std::string& fields) {
        return *Spawn(R"({"components": {"AudioSource": )" + fields + "}}").Get<AudioSource>();
    }

    AudioSource& NewLoop(const std::string& track) {
        return NewSource(R"({"loop": true, "volume": 0.5, "clip": "audio/music/)" + track + R"(.ogg"})");
    }

    AudioSource& NewBell() { return NewSource(R"({"clip": "audio/sfx/ko.ogg", "volume": 0.5})"); }
};

TEST_F(AudioSourceTest, KeepsItsStateWithoutAnOutput) {
    AudioSource& music = NewLoop("menu");
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    NewBell().Play();
    // A pause of the whole system leaves the source's own state alone, so IsPlaying stays true
    // until music.Pause().
    AudioSystem::Current().SetPaused(true);
    EXPECT_TRUE(music.IsPlaying());
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    music.Resume();
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    music.Resume();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsMultiplyTheVolumesAndNeedAnActiveSource) {
    auto& output = FakeAudioOutput::Current();
    AudioSource& bell = NewBell();
    bell.Play();
    bell.PlayOneShot(bell.Clip(), 0.5f);
    EXPECT_EQ(output.TakeOneShots().size(), 2u);
    // The source's 0.5 times the call's 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(output.lastOneShotVolume, 0.25f);

    bell.PlayOneShot(nullptr);
    bell.Object().SetActive(false);
    bell.Play();
    EXPECT_TRUE(output.oneShots.empty());
}

TEST_F(AudioSourceTest, TheLoopBelongsToTheLastSourceStartedAndEndsWithIt) {
    auto& output = FakeAudioOutput::Current();
    AudioSource& first = NewLoop("menu");
    AudioSource& second = NewLoop("dojo");
    first.Play();
    second.Play();
    EXPECT_FALSE(first.IsPlaying());
    // The first source has lost the loop, so neither its volume nor its Stop may touch the one
    // playing now.
    first.SetVolume(0);
    first.Stop();
    EXPECT_EQ(output.loop, "dojo");
    EXPECT_FLOAT_EQ(output.HeardLoopVolume(), 0.5f);

    second.Object().Destroy();
    RunFrames(1);
    EXPECT_EQ(output.loop, "");
}

TEST_F(AudioSourceTest, ALoopStartsOnlyFromAnActiveEnabledSourceWithAClip) {
    auto& output = FakeAudioOutput::Current();
    AudioSource& hidden = NewLoop("menu");
    hidden.Object().SetActive(false);
    hidden.Play();
    AudioSource& disabled = NewLoop("dojo");
    disabled.SetEnabled(false);
    disabled.Play();
    EXPECT_FALSE(hidden.IsPlaying());
    EXPECT_FALSE(disabled.IsPlaying());
    EXPECT_EQ(output.loop, "");

    AudioSource& empty = NewSource(R"({"loop": true})");
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(AudioSourceTest, SoundReturnsOnlyWhenEveryPauseHasEnded) {
    auto& output = FakeAudioOutput::Current();
    AudioSource& music = NewLoop("menu");
    AudioSource& bell = NewBell();
    music.Play();
    const std::vector<std::function<void(bool)>> pauses = {
        [](bool on) { AudioSystem::Current().SetPaused(on); },
        [this](bool on) { engine->SetInBackground(on); },
        [this](bool on) { on ? engine->Hold() : engine->Release(); },
    };

    for (std::size_t last = 0; last < pauses.size(); ++last) {
        SCOPED_TRACE(last);
        // Each pause gets a turn at ending last, overlapping with its neighbour: for last = 2 the
        // other is (2 + 1) % 3 = 0.
        const auto& other = pauses[(last + 1) % pauses.size()];
        other(true);
        pauses[last](true);
        other(false);
        bell.Play();
        EXPECT_EQ(output.HeardLoopVolume(), 0);
        EXPECT_TRUE(output.oneShotsPaused);

        pauses[last](false);
        EXPECT_FLOAT_EQ(output.HeardLoopVolume(), 0.5f);
        EXPECT_FALSE(output.oneShotsPaused);
        // The bell rung during the pause was dropped, not kept for later.
        EXPECT_TRUE(output.oneShots.empty());
    }
}

TEST_F(AudioSourceTest, ALoopStartedInAPauseWaitsAndOnePausedByItsSourceStaysSo) {
    auto& output = FakeAudioOutput::Current();
    engine->Hold();
    AudioSource& music = NewLoop("menu");
    music.Play();
    EXPECT_EQ(output.HeardLoopVolume(), 0);
    // The source's own pause outlasts the engine's hold, so Release alone must not make the loop
    // heard.
    music.Pause();
    engine->Release();
    EXPECT_EQ(output.HeardLoopVolume(), 0);
    music.Resume();
    EXPECT_FLOAT_EQ(output.HeardLoopVolume(), 0.5f);
}

}  // namespace
}  // namespace vantor
