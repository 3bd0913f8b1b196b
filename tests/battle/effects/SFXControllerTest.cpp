/*
 * Plays a fighter's combat sounds into a fake output and checks which clips arrive there. The
 * sounds draw from the clips of one shared asset, and taking the recorded clips empties the
 * record, so each check starts from nothing. The last test covers a sound setting that changes
 * while the fighter is inactive.
 */
#include "battle/effects/SFXController.h"

#include <set>

#include "battle/BattleTypes.h"
#include "engine/audio/AudioSource.h"
#include "sound/SoundSettings.h"
#include "support/EngineTest.h"
#include "support/FakeAudioOutput.h"

namespace vantor {
namespace {

class SFXControllerTest : public EngineTest {
protected:
    SFXControllerTest() { RegisterBattleTypes(types); }

    SFXController& SpawnFighter() {
        return *Spawn(R"({"components": {"SFXController": {"extends": "audio/CombatSounds"}}})").Get<SFXController>();
    }

    FakeAudioOutput& output = FakeAudioOutput::Current();
};

TEST_F(SFXControllerTest, EachSoundDrawsFromItsOwnVariants) {
    const std::pair<void (SFXController::*)() const, std::string> cases[] = {
        {&SFXController::PlayHitSFX, "hit_"},
        {&SFXController::PlayFinalBlowSFX, "final_blow_"},
        {&SFXController::PlayVictimFinalSFX, "victim_final_"},
        {&SFXController::PlayWhooshSFX, "whoosh_"},
    };
    const SFXController& sounds = SpawnFighter();
    // A controller without clips must stay silent rather than fail, which each round checks before
    // the real one plays.
    const SFXController& withoutClips = NewObject().Add<SFXController>();
    for (const auto& [play, prefix] : cases) {
        (withoutClips.*play)();
        EXPECT_TRUE(output.oneShots.empty());

        // The choice is random. With three equally likely variants, 50 draws would miss one of
        // them about once in 200 million rounds.
        for (int i = 0; i < 50; ++i) (sounds.*play)();
        const auto played = output.TakeOneShots();
        const std::set<std::string> variants(played.begin(), played.end());
        EXPECT_GE(variants.size(), 3u);
        for (const std::string& variant : variants) EXPECT_TRUE(variant.starts_with(prefix)) << variant;
    }
}

TEST_F(SFXControllerTest, AFighterMayNameTheSourceItsSoundsComeFrom) {
    SceneObject& fighter = Spawn(R"({"components": {"SFXController": {"extends": "audio/CombatSounds",
        "_audioSource": "Mouth"}}, "children": {"Mouth": {"components": {"AudioSource": {}}}}})");
    fighter.Get<SFXController>()->PlayHitSFX();
    EXPECT_EQ(output.TakeOneShots().size(), 1u);
    EXPECT_FALSE(fighter.Get<AudioSource>()) << "it needs no source of its own";
}

TEST_F(SFXControllerTest, AWaitingFighterFollowsASwitchThatChangedMeanwhile) {
    SFXController& sounds = SpawnFighter();
    for (const float setting : {0.0f, 1.0f}) {
        // The setting changes while the fighter is inactive, so it must be up to date again on
        // activation. The loop goes through off first and then on, which covers a change in both
        // directions.
        sounds.Object().SetActive(false);
        Prefs().SetFloat(SoundSettings::SOUND_KEY, setting);
        sounds.Object().SetActive(true);
        sounds.PlayHitSFX();
        EXPECT_EQ(output.TakeOneShots().size(), setting > 0 ? 1u : 0u);
    }
}

}  // namespace
}  // namespace vantor
