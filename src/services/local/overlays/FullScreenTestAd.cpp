#include "services/local/overlays/FullScreenTestAd.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vantor {

FullScreenTestAd& FullScreenTestAd::Open(AdKind kind) {
    auto& ad = OpenOverlay<FullScreenTestAd>("services/FullScreenAd");
    ad.Begin(kind);
    return ad;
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
        Close();
        OnClosed.Raise();
    });
}

void FullScreenTestAd::OnUpdate() {
    if (_secondsLeft == 0) return;
    _elapsed += Time::WallDelta();
    _progress->SetFillAmount(_elapsed / DURATION);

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
