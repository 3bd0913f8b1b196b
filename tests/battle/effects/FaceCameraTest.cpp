/*
 * Spawns a camera and, for three facing modes in turn, an object at (3, 0, 0), then runs one frame
 * and compares the object's rotation with the one expected of that mode.
 */
#include "battle/BattleTypes.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

class FaceCameraTest : public EngineTest {
protected:
    FaceCameraTest() { RegisterBattleTypes(types); }
};

TEST_F(FaceCameraTest, EachModeTurnsTheObjectItsOwnWay) {
    const SceneObject& camera =
        Spawn(R"({"position": [0, 4, 10], "rotation": [20, 180, 0], "components": {"Camera": {}}})");
    const Vec3 away = glm::normalize(Vec3(3, 0, 0) - camera.Position());
    // From the camera at (0, 4, 10) the object lies along (3, -4, -10). YAxisOnly drops the -4
    // before it normalizes, so the object turns but does not tilt.
    const std::pair<const char*, Quat> modes[] = {
        {"Full", camera.Rotation()},
        {"YAxisOnly", LookRotation(glm::normalize(Vec3(away.x, 0, away.z)))},
        {"Opposite", LookRotation(away)},
    };
    for (const auto& [mode, rotation] : modes) {
        SceneObject& flat =
            Spawn(fmt::format(R"({{"position": [3, 0, 0], "components": {{"FaceCamera": {{"_mode": "{}"}}}}}})", mode));
        RunFrames(1);
        EXPECT_LT(AngleBetween(flat.Rotation(), rotation), 0.1f) << mode;
        flat.Destroy();
    }
}

}  // namespace
}  // namespace vantor
