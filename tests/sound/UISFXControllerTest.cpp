/*
 * Checks the interface sounds by the names and the volume of the one-shots that reach a fake audio
 * output. Most tests use the shipped template, so they also cover the clips and the source that it
 * assigns. The last one sends a click from a button through UIButtonSFX to the controller.
 */
#include "sound/UISFXController.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "sound/SoundSettings.h"
#include "sound/SoundTypes.h"
#include "sound/UIButtonSFX.h"
#include "support/EngineTest.h"
#include "support/FakeAudioOutput.h"

namespace vantor {
namespace {

using Names = std::vector<std::string>;

class UISFXControllerTest : public EngineTest {
protected:
    UISFXControllerTest() { RegisterSoundTypes(types); }

    UISFXController& SpawnSounds() { return *Spawn(R"({"extends": "audio/InterfaceSounds"})").Get<UISFXController>(); }

    FakeAudioOutput& output = FakeAudioOutput::Current();
};

TEST_F(UISFXControllerTest, EachOperationHasItsOwnClipInTheShippedTemplate) {
    using Sounds = UISFXController;
    const std::pair<void (Sounds::*)() const, std::string> cases[] = {
        {&Sounds::PlayButtonClick, "button_click"},
        {&Sounds::PlayPurchase, "purchase"},
        {&Sounds::PlayLevelComplete, "level_complete"},
        {&Sounds::PlayLevelFail, "level_fail"},
        {&Sounds::PlayReady, "ready"},
        {&Sounds::PlayFight, "fight"},
        {&Sounds::PlayVSOpen, "vs_open"},
        {&Sounds::PlayRewardClaim, "reward_claim"},
        {&Sounds::PlayRewardFill, "reward_fill"},
        {&Sounds::PlayHeroUnlock, "hero_unlock"},
        {&Sounds::PlayTutorialComplete, "tutorial_complete"},
        {&Sounds::PlayKO, "ko"},
        {&Sounds::PlayNotEnoughCoins, "not_enough_coins"},
    };
    const Sounds& sounds = SpawnSounds();
    for (const auto& [play, clip] : cases) {
        (sounds.*play)();
        // Taking the one-shots also clears them, so each operation must add exactly its own clip:
        // none, two or a wrong one fails.
        EXPECT_EQ(output.TakeOneShots(), Names{clip});
    }
}

TEST_F(UISFXControllerTest, PlaysThroughTheSourceThatItsAssetNames) {
    // Extends the shipped template and points its source at a child object, so the sound has to
    // come from there.
    const SceneObject& object = Spawn(R"({"extends": "audio/InterfaceSounds",
        "components": {"UISFXController": {"_audioSource": "Speaker"}},
        "children": {"Speaker": {"components": {"AudioSource": {}}}}})");
    object.Get<UISFXController>()->PlayKO();
    EXPECT_EQ(output.TakeOneShots(), Names{"ko"});
    EXPECT_EQ(object.Get<AudioSource>(), nullptr) << "it makes no source of its own";
}

TEST_F(UISFXControllerTest, StartsSilentWhenSwitchedOffAndIsHeardOnceSwitchedOn) {
    // Stored before the spawn, since the controller takes its starting volume from the
    // preferences.
    Prefs().SetFloat(SoundSettings::SOUND_KEY, 0);
    UISFXController& sounds = SpawnSounds();
    sounds.PlayKO();
    sounds.SetVolume(3);
    sounds.PlayReady();
    // The clip played at volume zero never reached the output, and the volume of 3 is limited to
    // 1.
    EXPECT_EQ(output.oneShots, Names{"ready"});
    EXPECT_EQ(output.lastOneShotVolume, 1);
}

TEST_F(UISFXControllerTest, AButtonClicksEvenWhenItsOwnHandlerHidesIt) {
    SceneObject& object = NewObject();
    Button& button = object.Add<Button>();
    // Subscribed before UIButtonSFX is added, so that the object can already be inactive when the
    // click is to sound.
    button.OnClick.Subscribe(this, [&object] { object.SetActive(false); });
    object.Add<UIButtonSFX>();
    button.OnClick.Raise();
    // Without a controller a click is silent and does no harm.
    EXPECT_TRUE(output.oneShots.empty());

    SpawnSounds();
    // The first click has hidden the object, so it must be shown again.
    object.SetActive(true);
    button.OnClick.Raise();
    EXPECT_EQ(output.oneShots, Names{"button_click"});
}

}  // namespace
}  // namespace vantor
