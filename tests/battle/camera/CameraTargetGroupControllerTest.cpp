/*
 * Checks where the camera looks as the controller changes modes, and which fighters its target
 * group weighs. The first tests judge the picture, projecting world positions to the screen after
 * the camera has had seconds to settle; the later ones read the group's members and weights
 * directly. Tests that need other settings write a scene that extends the campaign, and open it in
 * place of the one from the constructor.
 */
#include "battle/camera/CameraTargetGroupController.h"

#include <gmock/gmock.h>

#include "battle/level/CampaignFixture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TargetGroup.h"
#include "engine/core/Screen.h"

namespace vantor {
namespace {

struct CameraTargetGroupControllerTest : CampaignFixture {
    CameraTargetGroupControllerTest() { Open(); }

    /// Whether the camera, once settled, has the object in the middle of the picture's width.
    static bool Centred(std::string_view name) {
        const Vec2 seen = Camera::Main()->WorldToScreenPoint(World::Current().Find(name)->Position());
        // Allows 5% of the width to either side: on a screen 540 wide, from 243 to 297.
        return std::abs(seen.x - Screen::Size().x / 2) < 0.05f * Screen::Size().x;
    }
};

TEST_F(CameraTargetGroupControllerTest, TheMenuAndTheShopEachFrameTheirOwnPoints) {
    const auto camera = CameraTargetGroupController::Instance();
    // The shop comes first because the camera starts on the menu's point; that way each switch has
    // to move it.
    const std::pair<void (CameraTargetGroupController::*)(), std::string> modes[] = {
        {&CameraTargetGroupController::EnterShopMode, "ShopAim"},
        {&CameraTargetGroupController::EnterPreviewMode, "MenuAim"},
    };
    RunSeconds(3);
    EXPECT_TRUE(Centred("MenuAim")) << "at the start";
    for (const auto& [enter, point] : modes) {
        (camera.Get()->*enter)();
        RunSeconds(3);
        EXPECT_TRUE(Centred(point)) << point;
        EXPECT_FALSE(Centred(point == "ShopAim" ? "MenuAim" : "ShopAim")) << point;
    }
}

// The camera frames the fight between the player and the foe, the foes of a later wave too.
TEST_F(CameraTargetGroupControllerTest, EachWavesFoeIsBroughtIntoThePicture) {
    OpenAt(0, 1);
    BeginFight();
    CameraTargetGroupController::Instance()->EnterCombatMode();  // as the fight's panel does
    for (int wave = 0; wave < 2; ++wave) {
        RunSeconds(4);
        // Asked for anew in each round, since the foe of the round before has been killed.
        const Handle<Health> foe = levels->FirstEnemyHealth();
        const auto seenX = [](const SceneObject& object) {
            return Camera::Main()->WorldToScreenPoint(object.Position()).x;
        };
        const float player = seenX(levels->PlayerHealth()->Object()), enemy = seenX(foe->Object());
        // Where the screen's middle lies between the two: 0 at the player, 1 at the enemy. With
        // the player at 100, the enemy at 400 and the middle at 270 it is 170 / 300, or 0.57. The
        // signs cancel if the enemy is on the left.
        const float centre = (Screen::Size().x / 2 - player) / (enemy - player);
        EXPECT_TRUE(centre > 0.2f && centre < 0.8f) << "wave " << wave << ": the centre is " << centre << " of the way";
        Kill(foe);
        RunFrames(1);
        levels->NotifyKOScreenComplete();
    }
}

// Of a crowd, the camera keeps as many foes in the picture as its asset says.
TEST_F(CameraTargetGroupControllerTest, ACrowdIsCutToAsManyFoesAsTheAssetSays) {
    WriteAsset("scenes/OneInFrame.json", R"({"extends": "scenes/Campaign", "patch": {"CameraRig": {"components": {
        "CameraTargetGroupController": {"_maxEnemiesInFrame": 1, "_updateInterval": 0.1,
            "_playerWeight": 3, "_enemyWeight": 2}}}}})");
    Open("OneInFrame");
    BeginFight();
    CameraTargetGroupController::Instance()->EnterCombatMode();
    RunSeconds(3);
    const auto members = World::Current().FindFirst<TargetGroup>()->Members();
    // The player and three foes: those cut from the picture stay in the group with a weight of
    // about zero.
    ASSERT_EQ(members.size(), 4u);
    std::vector<float> weights;
    // Rounded to one decimal, so a weight that is still easing towards its goal, such as 1.96,
    // counts as 2.
    for (const auto& member : members) weights.push_back(std::round(member.weight * 10) / 10);
    EXPECT_THAT(weights, testing::UnorderedElementsAre(3, 2, 0, 0)) << "the player and the nearest foe, as weighed";

    // The first member with next to no weight, or an empty handle if all of them count.
    const auto firstLeftOut = [] {
        for (const auto& member : World::Current().FindFirst<TargetGroup>()->Members()) {
            if (member.weight < 0.1f) return member.object;
        }
        return Handle<SceneObject>();
    };
    // The weights of the group without `leaving`; an empty handle is passed to count everyone.
    const auto weighed = [](Handle<SceneObject> leaving) {
        std::vector<float> weights;
        for (const auto& member : World::Current().FindFirst<TargetGroup>()->Members()) {
            if (member.object != leaving) weights.push_back(std::round(member.weight * 10) / 10);
        }
        return weights;
    };
    // One left out that comes nearest takes the place in the picture.
    const Handle<SceneObject> comer = firstLeftOut();
    // Close beside the player, so that this foe becomes the nearest.
    comer->SetPosition(levels->PlayerHealth()->Object().Position() + RIGHT * 0.8f);
    RunSeconds(2);
    EXPECT_NE(firstLeftOut(), comer);
    // The same weights as before: the place has changed hands, and no second foe was let in.
    EXPECT_THAT(weighed({}), testing::UnorderedElementsAre(3, 2, 0, 0));

    // One of those left out goes, and the crowd that is left is still too many: nobody else comes in.
    const Handle<SceneObject> gone = firstLeftOut();
    CameraTargetGroupController::Instance()->RemoveEnemy(gone);
    // Half of the 0.1 second update interval, so the check follows closely on the removal. The foe
    // that went is left out of the count, whether or not the group still lists it.
    RunSeconds(0.05f);
    EXPECT_THAT(weighed(gone), testing::UnorderedElementsAre(3, 2, 0));
}

TEST_F(CameraTargetGroupControllerTest, AGroupThatTheAssetNamesIsTheOneThatIsFilled) {
    // The rig has a group of its own as well, which must stay empty once a child's group is named.
    WriteAsset("scenes/OtherGroup.json", R"({"extends": "scenes/Campaign", "patch": {"CameraRig": {
        "components": {"CameraTargetGroupController": {"_targetGroup": "Elsewhere"}},
        "children": {"Elsewhere": {"components": {"TargetGroup": {}}}}}}})");
    Open("OtherGroup");
    SceneObject& rig = *World::Current().Find("CameraRig");
    EXPECT_FALSE(rig.Find("Elsewhere")->Get<TargetGroup>()->Members().empty());
    EXPECT_TRUE(rig.Get<TargetGroup>()->Members().empty());
}

}  // namespace
}  // namespace vantor
