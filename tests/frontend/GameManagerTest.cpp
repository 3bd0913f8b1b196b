/*
 * Works the manager in the loaded gameplay scene: a frame rate given to it has to reach the
 * engine, and its restart has to load the scene afresh, which drops objects added at run time.
 */
#include "frontend/GameManager.h"

#include "engine/core/Engine.h"
#include "frontend/FrontendTest.h"

namespace vantor {
namespace {

using GameManagerTest = FrontendTest;

TEST_F(GameManagerTest, StartsItsSceneAgainAndSetsTheFrameRate) {
    Open();
    auto* manager = World::Current().FindAll<GameManager>().at(0);
    NewObject("Leftover");

    manager->TargetFPS(30);
    EXPECT_EQ(Engine::Current().TargetFrameRate(), 30);
    manager->RestartGame();
    RunFrames(2);
    EXPECT_FALSE(World::Current().Find("Leftover"));
    EXPECT_EQ(World::Current().FindAll<GameManager>().size(), 1u);
    EXPECT_TRUE(IsShown("MainMenu"));
}

}  // namespace
}  // namespace vantor
