/*
 * Tests the sound output by listening to the mixed buffers on their way to SDL's dummy driver, so
 * no sound card is needed. A hook counts the buffers and notes which of them hold sound, while the
 * test thread waits for a number of buffers to pass and compares. For the looped music the tests
 * can also keep the first sounding buffer, to see where in the clip it plays. Waiting is measured
 * in buffers because the mixer works at its own pace on another thread.
 */
#include "platform/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <span>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

/// Listens to what the mixer sends to SDL's dummy sound card.
class MixerOutputTest : public EngineTest {
protected:
    static const AudioClip& Clip(const std::string& path) { return Resources::Load<AudioClip>(path); }

    void Open(const char* driver) {
        // Has to be set before the output is opened, since SDL reads the driver's name when it
        // starts its audio.
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        mixer = MixerOutput::Open();
        if (mixer) Mix_SetPostMix(Listen, this);
    }

    // The mixer is declared before the counters and the mutex, so by itself it would be destroyed
    // after them. Its thread calls `Listen`, which uses them, so it has to go first.
    void TearDown() override { mixer.reset(); }

    /// Whether anything sounds in the next few buffers.
    bool IsHeard() {
        // Lets the buffer pass that may have been mixed before the latest change, so that the old
        // state is not counted as the new one.
        AwaitBuffers(1);
        const int before = _soundingBuffers;
        AwaitBuffers(4);
        return _soundingBuffers > before;
    }

    void AwaitBuffers(int count) {
        for (const int last = _buffers + count; _buffers < last;) SDL_Delay(1);
    }

    /// The first buffer that sounds after this call, as `TakeSound` hands it over.
    void ListenForSound() {
        // The mixer's thread may be inside `Listen` at this moment, so the buffer and the flag
        // change together under the lock.
        const std::lock_guard lock(_mutex);
        _sound.clear();
        _listening = true;
    }

    // Needs a call to `ListenForSound` before it and something audible to follow, as it waits
    // without a limit until a sounding buffer has arrived.
    std::vector<Uint8> TakeSound() {
        for (;;) {
            {
                const std::lock_guard lock(_mutex);
                if (!_listening) return std::move(_sound);
            }
            SDL_Delay(1);
        }
    }

    std::unique_ptr<MixerOutput> mixer;

private:
    // Called by SDL_mixer on its audio thread for each finished mix, with the pointer handed to
    // `Mix_SetPostMix`.
    static void Listen(void* self, Uint8* bytes, int size) {
        auto& test = *static_cast<MixerOutputTest*>(self);
        // Silence is a buffer of nothing but zero bytes; a single other byte counts as sound.
        if (std::ranges::any_of(std::span(bytes, size), std::identity{})) {
            ++test._soundingBuffers;
            const std::lock_guard lock(test._mutex);
            // Taking the flag down at the first sounding buffer keeps later ones from overwriting
            // it.
            if (std::exchange(test._listening, false)) test._sound.assign(bytes, bytes + size);
        }
        // Raised last, so whoever has waited for this buffer also finds its sound counted already.
        ++test._buffers;
    }

    std::atomic<int> _buffers = 0;
    std::atomic<int> _soundingBuffers = 0;
    std::mutex _mutex;
    bool _listening = false;
    std::vector<Uint8> _sound;
};

TEST_F(MixerOutputTest, WithoutASoundCardThereIsNoOutputAndNoError) {
    Open("missing");
    EXPECT_EQ(mixer, nullptr);
    EXPECT_TRUE(Logged("without sound"));
}

TEST_F(MixerOutputTest, TheLoopIsHeardOnlyWhileItRuns) {
    Open("dummy");
    ASSERT_NE(mixer, nullptr);
    // Cueing only makes the loop ready; it is silent until the pause is lifted.
    mixer->CueLoop(Clip("audio/music/menu.ogg"));
    EXPECT_FALSE(IsHeard());
    mixer->SetLoopPaused(false);
    EXPECT_TRUE(IsHeard());
    mixer->SetLoopPaused(true);
    EXPECT_FALSE(IsHeard());

    mixer->CueLoop(Clip("audio/music/dojo.ogg"));
    // Set while the loop is still paused, so not even its first buffer may be heard.
    mixer->SetLoopVolume(0);
    mixer->SetLoopPaused(false);
    EXPECT_FALSE(IsHeard());
    mixer->SetLoopVolume(0.5f);
    EXPECT_TRUE(IsHeard());
    mixer->StopLoop();
    EXPECT_FALSE(IsHeard());
}

TEST_F(MixerOutputTest, APausedLoopGoesOnFromWhereItWasAndACuedOneStartsFromItsTop) {
    Open("dummy");
    ASSERT_NE(mixer, nullptr);
    const AudioClip& menu = Clip("audio/music/menu.ogg");
    mixer->CueLoop(menu);
    ListenForSound();
    mixer->SetLoopPaused(false);
    const std::vector<Uint8> top = TakeSound();
    ASSERT_FALSE(top.empty());
    // Moves well away from the start, so that going on from here gives a buffer different from
    // `top`.
    AwaitBuffers(8);
    mixer->SetLoopPaused(true);
    // Buffers mixed before the pause must be through first, or one of them could be taken for the
    // resumed sound.
    AwaitBuffers(2);
    ListenForSound();
    mixer->SetLoopPaused(false);
    EXPECT_NE(TakeSound(), top);

    // The loop is still running here, so cueing has to silence it at once; otherwise the next
    // sounding buffer would come from the old position and not match `top`.
    mixer->CueLoop(menu);
    ListenForSound();
    mixer->SetLoopPaused(false);
    EXPECT_EQ(TakeSound(), top);
}

TEST_F(MixerOutputTest, AOneShotFindsAChannelInACrowdAndCanBePaused) {
    Open("dummy");
    ASSERT_NE(mixer, nullptr);
    const AudioClip& fanfare = Clip("audio/sfx/hero_unlock.ogg");
    // Forty silent shots are more than the 24 that can sound together, so the channels are used up
    // when the audible one arrives, and it still has to find a place.
    for (int i = 0; i < 40; ++i) mixer->PlayOneShot(fanfare, 0);
    mixer->PlayOneShot(fanfare, 1);
    mixer->SetOneShotsPaused(true);
    EXPECT_FALSE(IsHeard());
    mixer->SetOneShotsPaused(false);
    EXPECT_TRUE(IsHeard());
}

TEST_F(MixerOutputTest, ANewOneShotTakesAFreeChannelRatherThanCutTheOldestShort) {
    Open("dummy");
    ASSERT_NE(mixer, nullptr);
    const AudioClip& click = Clip("audio/sfx/button_click.ogg");
    // With no other shots playing, the click takes channel 0 and the fanfare channel 1. When the
    // click has ended, the newer clip holds the busy channel and the free one was used longest
    // ago.
    mixer->PlayOneShot(click, 0);
    mixer->PlayOneShot(Clip("audio/sfx/hero_unlock.ogg"), 1);
    while (Mix_Playing(0)) SDL_Delay(1);
    ASSERT_TRUE(Mix_Playing(1)) << "the fanfare outlasts the click";
    // Silent, so whatever is heard next can only be the fanfare, which must not have lost its
    // channel.
    mixer->PlayOneShot(click, 0);
    EXPECT_TRUE(IsHeard()) << "the fanfare plays on";
}

TEST_F(MixerOutputTest, TwentyFourOneShotsSoundAtOnce) {
    Open("dummy");
    ASSERT_NE(mixer, nullptr);
    const AudioClip& fanfare = Clip("audio/sfx/hero_unlock.ogg");
    // The only audible shot, and also the oldest. The 23 silent ones after it fill up the 24
    // channels, and it would be the one to go if there were fewer.
    mixer->PlayOneShot(fanfare, 1);
    ASSERT_TRUE(IsHeard());
    for (int i = 1; i < 24; ++i) mixer->PlayOneShot(fanfare, 0);
    EXPECT_TRUE(IsHeard());
}

TEST_F(MixerOutputTest, ABrokenClipIsReportedOnceAndLeftOut) {
    Open("dummy");
    ASSERT_NE(mixer, nullptr);
    // Begins like an Ogg file but holds no stream, so it is found and opened as a clip and fails
    // only in decoding.
    WriteAsset("broken.ogg", "OggS and then nothing of the kind");
    const AudioClip& broken = Clip("broken.ogg");
    mixer->Preload(broken.File().parent_path());
    while (mixer->DecodeNext()) continue;
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The failure is already known from the preloading, so playing the clip must neither report it
    // again nor stop anything.
    mixer->PlayOneShot(broken, 1);
    EXPECT_TRUE(TakeErrors().empty());

    mixer->CueLoop(broken);
    mixer->SetLoopPaused(false);
    // Cueing it as the loop is reported separately, and once: lifting the pause adds no second
    // error.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(IsHeard());
}

}  // namespace
}  // namespace vantor
