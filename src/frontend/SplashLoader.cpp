/*
 * Takes the player from the privacy notice to the gameplay scene. `OnStart` either starts `Load`
 * at once or shows the notice, whose accept button reaches the same routine through `LoadScene`.
 * `Load` then waits for the classifier, loads the next scene while holding it back, and lets it
 * take over when both the loading and the minimum splash time are done.
 */
#include "frontend/SplashLoader.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/assets/Scenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "monetization/MonetizationPreferences.h"
#include "monetization/MonetizationServices.h"
#include "recognition/MLPatternClassifier.h"
#include "services/GameAnalytics.h"

namespace vantor {
namespace {

constexpr std::string_view INITIALIZING = "Initializing AI...";
constexpr std::string_view LOADING = "Loading game...";
constexpr std::string_view READY = "Ready!";
constexpr float INITIALIZING_PROGRESS = 0.05f;
constexpr float LOADING_PROGRESS = 0.15f;
constexpr float FULL_BAR_SECONDS = 0.1f;

// A broken model counts as settled, or the splash would wait for it forever; `Load` tells the two
// outcomes apart afterwards. A missing instance counts as unsettled, which is why `Load` can use
// the instance without a check after the wait.
bool IsClassifierSettled() {
    const auto classifier = MLPatternClassifier::Instance();
    return classifier && (classifier->IsReady() || classifier->IsModelBroken());
}

}  // namespace

void SplashLoader::Describe(Fields& fields) {
    fields("_gameplaySceneName", _gameplaySceneName)("_minSplashDuration", _minSplashDuration);
    fields("_progressBar", _progressBar)("_statusText", _statusText);
    fields.Required("_privacyPolicyPanel", _privacyPolicyPanel).Required("_loadingBar", _loadingBar);
    fields("_acceptButton", _acceptButton)("_policyButton", _policyButton);
    fields("privacyPolicyURL", privacyPolicyURL)("targetFrameRate", targetFrameRate)("audioSource", audioSource);
}

void SplashLoader::LoadScene() {
    MonetizationPreferences::PrivacyPolicy.Set(true);
    if (audioSource) audioSource->Play();
    if (!Prefs().HasKey(PRIVACY_KEY)) Prefs().SetInt(PRIVACY_KEY, 1);
    Prefs().Save();
    _privacyPolicyPanel->SetActive(false);
    if (!_isLoading) Start(Load());
}

void SplashLoader::OpenPrivacyPolicy() {
    Service<IDevice>().OpenUrl(privacyPolicyURL);
}

void SplashLoader::OnCreate() {
    if (_acceptButton) _acceptButton->OnClick.Subscribe(this, &SplashLoader::LoadScene);
    if (_policyButton) _policyButton->OnClick.Subscribe(this, &SplashLoader::OpenPrivacyPolicy);
}

void SplashLoader::OnStart() {
    // Analytics is optional: without the service the splash carries on.
    if (auto* analytics = FindService<IGameAnalytics>()) {
        analytics->Initialize();
        analytics->SubscribeMediationImpressions();
    }
    Engine::Current().SetTargetFrameRate(targetFrameRate);

    // Started without its acceptance, the package would show a notice of its own that goes with this scene unanswered.
    // So a store that has only the game's key (from a build without the package, or edited by hand) asks once more.
    if (Prefs().HasKey(PRIVACY_KEY) && MonetizationPreferences::PrivacyPolicy.Get()) {
        Start(Load());
    } else {
        _privacyPolicyPanel->SetActive(true);
    }
}

Routine SplashLoader::Load() {
    _isLoading = true;
    _loadingBar->SetActive(true);
    const float startTime = Time::Now();
    SetStatus(INITIALIZING, INITIALIZING_PROGRESS);
    co_await Until(IsClassifierSettled);
    if (MLPatternClassifier::Instance()->IsModelBroken()) co_return Engine::Current().Fail();  // it has said why

    SetStatus(LOADING, LOADING_PROGRESS);
    Scenes& scenes = Scenes::Current();
    // The scene loads in the background but stays inactive until `AllowActivation` below, so the
    // splash can finish its bar.
    scenes.LoadHeld(_gameplaySceneName);
    MonetizationServices::SDK::Initialize();

    while (true) {
        const float loaded = Clamp01(scenes.Progress() / Scenes::READY_PROGRESS);
        // The clock started before the wait for the classifier, so that wait counts towards the
        // minimum. With a minimum of 2 seconds, 0.5 seconds give 0.25. A minimum of zero or less
        // counts as already served, which also avoids the division.
        const float waited = _minSplashDuration > 0 ? Clamp01((Time::Now() - startTime) / _minSplashDuration) : 1;
        if (loaded == 1 && waited == 1) break;
        // The bar follows the slower of the two: loaded 0.9 and waited 0.25 show 0.25. The text
        // can therefore say ready while the bar is still filling.
        SetStatus(loaded == 1 ? READY : LOADING, std::min(loaded, waited));
        co_await NextFrame();
    }

    SetStatus(READY, 1);
    // Leaves the full bar on screen for a moment before the scene changes.
    co_await Seconds(FULL_BAR_SECONDS);
    scenes.AllowActivation();
}

void SplashLoader::SetStatus(std::string_view message, float progress) {
    if (_statusText) _statusText->SetText(message);
    if (_progressBar) _progressBar->SetValue(progress);
}

}  // namespace vantor
