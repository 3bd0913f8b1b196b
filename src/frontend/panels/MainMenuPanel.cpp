/*
 * Connects the home screen's buttons to the flow and keeps its coins and fighter preview current
 * while it is shown. Showing refreshes everything once and then subscribes to the currency and
 * roster events, which repeat the matching refresh on each change. Hiding drops the subscriptions
 * and puts the preview and wind particles away.
 */
#include "frontend/panels/MainMenuPanel.h"

#include "battle/camera/CameraTargetGroupController.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/UIFlowController.h"
#include "frontend/widgets/CoinText.h"
#include "frontend/widgets/WorldProgressBar.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "progression/CharacterRoster.h"
#include "progression/PlayerCurrencyService.h"

namespace vantor {

void MainMenuPanel::Describe(Fields& fields) {
    // The preview is a plain member, not a handle, so it adds its own fields to this panel's.
    _preview.DescribeIn(fields);
    fields("_coinBalanceText", _coinBalanceText)("_windParticles", _windParticles)("_progressBar", _progressBar);
    fields.Required("_settingsButton", _settingsButton).Required("_dailyRewardButton", _dailyRewardButton);
    fields.Required("_shopButton", _shopButton).Required("_fightButton", _fightButton);
    fields("_trainingRoomButton", _trainingRoomButton)("RemoteTest", RemoteTest);
}

void MainMenuPanel::OnCreate() {
    RouteToFlow(_settingsButton, &UIFlowController::MainMenu_OnSettingsClicked);
    RouteToFlow(_dailyRewardButton, &UIFlowController::MainMenu_OnDailyRewardClicked);
    RouteToFlow(_shopButton, &UIFlowController::MainMenu_OnShopClicked);
    RouteToFlow(_fightButton, &UIFlowController::MainMenu_OnFightClicked);
    RouteToFlow(_trainingRoomButton, &UIFlowController::MainMenu_OnTrainingRoomClicked);
}

void MainMenuPanel::OnShow() {
    if (auto camera = CameraTargetGroupController::Instance()) camera->EnterPreviewMode();
    if (_windParticles) _windParticles->SetActive(true);
    // The events report only later changes, so the present balance and selection have to be drawn
    // here.
    RefreshCoins();
    if (_progressBar) _progressBar->Refresh();
    RefreshPreview();

    // Dropping old subscriptions first keeps a repeated show without a hide from leaving two of
    // them.
    Unsubscribe();
    if (auto currency = PlayerCurrencyService::Instance()) {
        currency->OnBalanceChanged.Subscribe(this, &MainMenuPanel::RefreshCoins);
    }
    if (auto roster = CharacterRoster::Instance()) {
        roster->OnSelectionChanged.Subscribe(this, &MainMenuPanel::RefreshPreview);
    }
}

void MainMenuPanel::OnHide() {
    if (_windParticles) _windParticles->SetActive(false);
    Unsubscribe();
    _preview.Hide();
}

// Also runs on every balance change. Without a balance text or a currency service it returns
// early, and the remote label is then left as it was too.
void MainMenuPanel::RefreshCoins() {
    if (!_coinBalanceText || !PlayerCurrencyService::Instance()) return;
    CoinText::ShowBalance(_coinBalanceText);
    if (RemoteTest) RemoteTest->SetText(std::to_string(RemoteConfigManager::Configuration().FirstInterAd));
}

// Without a roster the preview is given null, the same as for no selected fighter.
void MainMenuPanel::RefreshPreview() {
    const auto roster = CharacterRoster::Instance();
    _preview.Show(roster ? roster->SelectedCharacter() : nullptr);
}

// Each service is looked up again and may be absent, so this can be called at any time, even
// before the first subscription.
void MainMenuPanel::Unsubscribe() {
    if (auto currency = PlayerCurrencyService::Instance()) currency->OnBalanceChanged.Unsubscribe(this);
    if (auto roster = CharacterRoster::Instance()) roster->OnSelectionChanged.Unsubscribe(this);
}

}  // namespace vantor
