/*
 * Opens the settings panel in the running game and checks its effects outside itself: it stops
 * time and physics once open, blurs what lies behind it, and applies the audio and haptics
 * switches on saving. Time::Scale() and Time::FixedStep() are shared by the whole game, so several
 * tests make sure that the panel gives back what it took and leaves alone a scale that something
 * else has set. Switches count when saved; closing throws the changes away.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"
#include "frontend/FrontendTest.h"
#include "frontend/widgets/AnimatedToggle.h"
#include "monetization/MonetizationServices.h"

namespace vantor {
namespace {

using SettingsPanelTest = FrontendTest;

TEST_F(SettingsPanelTest, StopsTimeOnceItHasOpenedAndResumesOnClosing) {
    Open();
    Tap("SettingsButton");
    // The pause takes hold between 0.3 s and 0.5 s after the tap, leaving the opening itself to
    // run in normal time.
    RunSeconds(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Time::FixedStep(), 0);

    Tap("CloseButton");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), 0.01f);
}

TEST_F(SettingsPanelTest, BlursWhatLiesBehindItWhileItIsOpen) {
    const auto blurs = [] {
        // Counts the blurs in the list that is actually drawn, so a blur left behind by the closed
        // panel would show up.
        return std::ranges::count_if(UISystem::Current().Layout().DrawList(), [](const UIDrawItem& item) {
            return std::holds_alternative<BlurStyle>(item.content);
        });
    };
    Open();
    EXPECT_EQ(blurs(), 0);
    Tap("SettingsButton");
    RunSeconds(0.5f);
    EXPECT_EQ(blurs(), 1);
    Tap("CloseButton");
    RunSeconds(0.5f);
    EXPECT_EQ(blurs(), 0);
}

TEST_F(SettingsPanelTest, PhysicsResumesEvenIfTheNoConnectionPanelHasStartedTimeMeanwhile) {
    Open();
    Tap("SettingsButton");
    RunSeconds(0.5f);
    device.reachable = false;
    MonetizationServices::Internet::ShowPanelIfRequired();
    RunFrames(2);
    device.reachable = true;
    // Retrying sets the scale back to 1 while the settings are still open. Closing them must
    // restore the physics step even though time already runs; a check of the scale alone would
    // skip it.
    Tap("InternetRetry");
    ASSERT_EQ(Time::Scale(), 1);

    Tap("CloseButton");
    EXPECT_EQ(Time::FixedStep(), 0.01f);
}

TEST_F(SettingsPanelTest, ClosedEarlyItLeavesTimeAlone) {
    Open();
    // An unusual scale, so that a reset to 1 is noticed. The second that follows gives a delayed
    // pause time to fire if closing did not cancel it.
    Time::SetScale(0.15f);
    Tap("SettingsButton");
    Tap("CloseButton");
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0.15f);
}

TEST_F(SettingsPanelTest, AChangeOfScreenDoesNotLiftAPauseThatIsNotItsOwn) {
    Open();
    // The test stops time itself here, with the settings closed. Leaving the menu must not take
    // this for the panel's own pause and lift it.
    Time::SetScale(0);
    Tap("FightButton");
    EXPECT_TRUE(IsShown("VSScreen"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(SettingsPanelTest, ASwitchSlidesAtItsAssetsPaceAndReopeningStopsItAtWhatWasKept) {
    WriteAsset("scenes/SlowSwitch.json", R"({"extends": "scenes/Gameplay", "patch": {"MusicToggle": {"components": {
        "AnimatedToggle": {"_animDuration": 2, "_ease": "Linear"}}}}})");
    Open("SlowSwitch");
    const auto knob = [] { return At("MusicToggle").Get<Slider>()->Value(); };
    Tap("SettingsButton");
    Tap("MusicToggle");
    // Halfway through a linear slide of 2 s from on to off, the knob stands at 0.5.
    RunSeconds(1);
    EXPECT_NEAR(knob(), 0.5f, 0.05f);

    Tap("CloseButton");
    Tap("SettingsButton");
    EXPECT_EQ(knob(), 1);
    // The interrupted slide had 1 s left to run, so 1.5 s is enough for it to reach 0 if it were
    // still alive.
    RunSeconds(1.5f);
    EXPECT_EQ(knob(), 1) << "the slide that was cut short goes no further";
}

TEST_F(SettingsPanelTest, CloseForgetsTheSwitchesAndSaveKeepsAndAppliesThem) {
    // Expects every switch to be on before it is flipped. The second call therefore also proves
    // that closing the panel after the first one forgot the changes.
    const auto flipAll = [this] {
        Tap("SettingsButton");
        for (const char* name : {"MusicToggle", "SoundToggle", "HapticsToggle"}) {
            EXPECT_TRUE(At(name).Get<AnimatedToggle>()->IsOn()) << name;
            EXPECT_EQ(At(name).Get<Slider>()->Value(), 1) << name << "'s knob stands at on";
            Tap(name);
        }
        RunSeconds(1);
        for (const char* name : {"MusicToggle", "SoundToggle", "HapticsToggle"}) {
            EXPECT_EQ(At(name).Get<Slider>()->Value(), 0) << name << "'s knob has slid to off";
        }
    };
    auto& speakers = FakeAudioOutput::Current();
    const auto clickHeard = [&](const char* button) {  // a click at no volume is not heard
        speakers.TakeOneShots();
        Tap(button);
        return !speakers.TakeOneShots().empty() && speakers.lastOneShotVolume > 0;
    };
    Open();

    flipAll();
    EXPECT_TRUE(clickHeard("CloseButton"));
    EXPECT_FALSE(Prefs().HasKey("Settings_Music"));
    EXPECT_GT(speakers.HeardLoopVolume(), 0);

    flipAll();
    Tap("SaveButton");
    EXPECT_EQ(speakers.HeardLoopVolume(), 0);
    // Reads from disk through a fresh store, with a default of 1, so a setting that was not
    // written fails the check for 0.
    const PreferenceStore onDisk(DataFolder());
    EXPECT_EQ(onDisk.GetFloat("Settings_Music", 1), 0);
    EXPECT_EQ(onDisk.GetFloat("Settings_Sound", 1), 0);
    EXPECT_EQ(onDisk.GetInt("Settings_Haptics", 1), 0);

    // With sound saved as off, a button elsewhere in the game is silent too.
    EXPECT_FALSE(clickHeard("ShopButton"));
}

}  // namespace
}  // namespace vantor
