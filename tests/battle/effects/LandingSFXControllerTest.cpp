/*
 * Raises the landing event of a fighter by hand, with a chosen fall distance, and checks the two
 * listeners that answer it: one plays a sound, the other raises dust. No fall is simulated, so
 * each result depends only on the distance, the sound setting and the values in the asset.
 */
#include "battle/effects/LandingSFXController.h"

#include <gmock/gmock.h>

#include <vector>

#include "battle/BattleTypes.h"
#include "battle/fighter/GravityFaller.h"
#include "engine/core/World.h"
#include "sound/SoundSettings.h"
#include "support/EngineTest.h"
#include "support/FakeAudioOutput.h"

namespace vantor {
namespace {

using LandingSFXControllerTest = EngineTest;

TEST_F(LandingSFXControllerTest, SoundsAfterALongEnoughFallWithTheSoundSwitchedOnAsLoudAsItsAssetSays) {
    struct Case {
        float fallDistance;
        float soundSetting;
        std::size_t sounds;
    };
    RegisterBattleTypes(types);
    auto& output = FakeAudioOutput::Current();
    const SceneObject& fighter =
        Spawn(R"({"components": {"GravityFaller": {}, "LandingSFXController": {"extends": "audio/LandingSounds"}}})");

    // The shortest fall that sounds is 0.5 units, and the limit itself counts: 0.4 is silent, 0.5
    // is heard. A setting of 0 mutes even a fall of 3. One fighter goes through all four cases, so
    // a changed setting must reach a controller that already exists.
    for (const auto& [fallDistance, soundSetting, sounds] : {Case{0.4f, 1, 0}, {0.5f, 1, 1}, {3, 0, 0}, {3, 1, 1}}) {
        Prefs().SetFloat(SoundSettings::SOUND_KEY, soundSetting);
        fighter.Get<GravityFaller>()->OnLanded.Raise(fallDistance);
        EXPECT_EQ(output.TakeOneShots().size(), sounds) << fallDistance << " units, switch at " << soundSetting;
    }

    // Its asset may ask for a longer fall and a quieter sound.
    const SceneObject& quiet = Spawn(R"({"components": {"GravityFaller": {},
        "LandingSFXController": {"extends": "audio/LandingSounds", "_minFallDistance": 1, "_volume": 0.25}}})");
    // 0.7 would be enough for the shared asset's 0.5 but not for the 1 set here, so the override
    // must have replaced it.
    quiet.Get<GravityFaller>()->OnLanded.Raise(0.7f);
    EXPECT_TRUE(output.TakeOneShots().empty());
    quiet.Get<GravityFaller>()->OnLanded.Raise(1);
    EXPECT_EQ(output.TakeOneShots().size(), 1u);
    EXPECT_EQ(output.lastOneShotVolume, 0.25f);
}

using LandingEffectControllerTest = EngineTest;

TEST_F(LandingEffectControllerTest, DustRisesAfterALongEnoughFallWhereItsAssetSays) {
    RegisterBattleTypes(types);
    // Finds the dust by the start of its name among the scene's roots.
    const auto dust = [] {
        std::vector<Vec3> found;
        for (const auto& root : World::Current().Roots()) {
            if (root->Name().starts_with("Landing")) found.push_back(root->Position());
        }
        return found;
    };
    SceneObject& fighter = Spawn(R"({"components": {"GravityFaller": {},
        "LandingEffectController": {"_landingParticlePrefabs": ["effects/Landing"]}}})");
    fighter.SetPosition({2, 0, 0});
    fighter.Get<GravityFaller>()->OnLanded.Raise(0.1f);
    EXPECT_TRUE(dust().empty()) << "a step down raises none";
    fighter.Get<GravityFaller>()->OnLanded.Raise(2);
    EXPECT_EQ(dust(), std::vector{Vec3(2, 0, 0)});

    // Its asset may ask for a longer fall, and raise the dust elsewhere.
    SceneObject& heavy = Spawn(R"({"components": {"GravityFaller": {}, "LandingEffectController":
        {"_landingParticlePrefabs": ["effects/Landing"], "_minFallDistance": 3, "_spawnOffset": [0, 0.5, 0]}}})");
    heavy.Get<GravityFaller>()->OnLanded.Raise(2);
    // The first fighter's dust is still there, so a count of 1 means that this fall of 2, short of
    // the 3 required, added none.
    EXPECT_EQ(dust().size(), 1u);
    heavy.Get<GravityFaller>()->OnLanded.Raise(3);
    // This fighter was given no position and stands at the origin, so its dust appears at the
    // offset itself.
    EXPECT_THAT(dust(), testing::UnorderedElementsAre(Vec3(2, 0, 0), Vec3(0, 0.5f, 0)));
}

}  // namespace
}  // namespace vantor
