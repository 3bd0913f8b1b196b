/*
 * Passes frame rate and restart requests on to the engine's current instance, and shows the banner
 * once the scene starts.
 */
#include "frontend/GameManager.h"

#include "engine/assets/Scenes.h"
#include "engine/core/Engine.h"
#include "monetization/MonetizationServices.h"

namespace vantor {

void GameManager::TargetFPS(int fps) {
    Engine::Current().SetTargetFrameRate(fps);
}

void GameManager::RestartGame() {
    Scenes::Current().Reload();
}

void GameManager::OnStart() {
    MonetizationServices::Ads::ShowBanner();
}

}  // namespace vantor
