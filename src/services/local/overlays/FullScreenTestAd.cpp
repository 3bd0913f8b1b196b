/*
 * Takes a full-screen ad from hidden to closed. Load opens it with its children off, Show holds
 * the game and starts the countdown, and OnUpdate moves that on and raises OnWatched as it reaches
 * zero. _secondsLeft steers this: at zero, as before Show, no time is counted. The close button
 * ends the ad and releases the game.
 */
#include "services/local/overlays/FullScreenTestAd.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vantor {

FullScreenTestAd& FullScreenTestAd::Load() {
    auto& ad = OpenOverlay<FullScreenTestAd>("services/FullScreenAd");
    // The canvas stays on, so that the painter finds what lies in it.
    for (const auto& child : ad.Object().Children()) child->SetActive(false);
    return ad;
}

bool FullScreenTestAd::IsAnyShown() {
    // Tests _shown, so an ad that is loaded but still hidden does not count.
    return std::ranges::any_of(World::Current().FindAll<FullScreenTestAd>(), &FullScreenTestAd::_shown);
}

void FullScreenTestAd::Show(AdKind kind) {
    // A second call would subscribe the buttons twice, so it is ignored.
    if (std::exchange(_shown, true)) return;
    Hold();
    // Comes before Begin, which may hide the close button again; the other way round, this loop
    // could turn it back on.
    for (const auto& child : Object().Children()) child->SetActive(true);
    Begin(kind);
}

void FullScreenTestAd::Describe(Fields& fields) {
    fields.Required("_formatLabel", _formatLabel).Required("_status", _status).Required("_progress", _progress);
    fields.Required("_closeButton", _closeButton).Required("_installButton", _installButton);
}

void FullScreenTestAd::Begin(AdKind kind) {
    _rewarded = kind == AdKind::Rewarded;
    _formatLabel->SetText(kind == AdKind::AppOpen ? "App open" : NameOf(kind));
    ShowSecondsLeft(static_cast<int>(DURATION));

    _installButton->OnClick.Subscribe(this, [this] { OnClicked.Raise(); });
    _closeButton->OnClick.Subscribe(this, [this] {
        // Closed first, so listeners to OnClosed run with the ad inactive and its hold on the game
        // released.
        Close();
        OnClosed.Raise();
    });
}

void FullScreenTestAd::OnUpdate() {
    // Zero both before the ad begins and after its countdown, so a hidden ad does not run down and
    // OnWatched is not raised again.
    if (_secondsLeft == 0) return;
    _elapsed += Time::WallDelta();
    _progress->SetFillAmount(_elapsed / DURATION);

    // Rounded up, so a second is shown until it is used up: 0.4 seconds in, 2.6 remain and it says
    // 3; at 2.1, 0.9 remain and it says 1. The label is set only when this number changes.
    const int seconds = static_cast<int>(std::ceil(DURATION - _elapsed));
    if (seconds != _secondsLeft) ShowSecondsLeft(seconds);
    if (_secondsLeft == 0) OnWatched.Raise();
}

void FullScreenTestAd::ShowSecondsLeft(int seconds) {
    _secondsLeft = seconds;
    _closeButton->Object().SetActive(_rewarded || seconds == 0);
    if (seconds > 0) {
        _status->SetText(fmt::format("{} in {}", _rewarded ? "Reward" : "Close", seconds));
    } else {
        _status->SetText(_rewarded ? "Reward earned!" : "Thanks for watching!");
    }
}

}  // namespace vantor
