/*
 * Follows the mist from an arena's HeightFogZone to the VerticalFogEffect on the main camera. The
 * effect's OnRenderImage returns a material while there is mist to draw and null otherwise.
 */
#include "battle/level/HeightFogZone.h"

#include "battle/BattleTypes.h"
#include "battle/level/VerticalFogEffect.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Material.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

class HeightFogZoneTest : public EngineTest {
protected:
    HeightFogZoneTest() { RegisterBattleTypes(types); }
};

TEST_F(HeightFogZoneTest, FogsTheCameraOnlyWhileAMistyArenaIsShown) {
    SceneObject& first = Spawn(R"({"components": {"HeightFogZone": {
        "_color": "#336699", "_startHeight": -4, "_endHeight": -1, "_density": 0.5}}})");
    RunFrames(1);
    // The camera arrives a frame after the zone, which therefore must not rely on finding one when
    // it starts.
    Spawn(R"({"extends": "scenes/CameraRig"})");
    const auto effect = Camera::Main()->Sibling<VerticalFogEffect>();
    RunFrames(1);
    EXPECT_EQ(effect->fogDensity, 0.5f);
    EXPECT_EQ(effect->fogEndHeight, -1);
    EXPECT_EQ(effect->fogStartHeight, -4);
    EXPECT_EQ(effect->fogColor, *Color::Parse("#336699"));
    EXPECT_EQ(effect->OnRenderImage()->GetFloat("_FogDensity"), 0.5f);

    first.Destroy();
    // Old and new arena change places with no frame between them, so the end of one and the start
    // of the other come close together.
    SceneObject& second = Spawn(R"({"extends": "arenas/Glacier"})");
    RunFrames(2);
    const Material* mist = effect->OnRenderImage();
    ASSERT_NE(mist, nullptr) << "the old arena's end must not clear the new one's mist";
    EXPECT_EQ(mist->GetFloat("_FogDensity"), 1) << "the shader must see the new arena's mist";

    // Hiding the arena has to clear the mist just as destroying it would.
    second.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(effect->OnRenderImage(), nullptr);
}

}  // namespace
}  // namespace vantor
