#pragma once

#include "engine/core/Event.h"
#include "services/AdKind.h"
#include "services/local/overlays/ModalOverlay.h"

namespace vantor {

class Button;
class Image;
class Text;

/// A test ad over the whole screen. It can be closed once its countdown has ended, and a rewarded one at any time.
///
/// It is made when an ad has loaded, as an SDK fetches the ad's pictures with it, and waits hidden until it is shown:
/// meanwhile the painter prepares its pictures, which the first ad would otherwise stop a frame to make.
class FullScreenTestAd final : public ModalOverlay {
public:
    static constexpr float DURATION = 3;  // seconds

    /// A hidden ad, which holds nothing up until `Show`.
    static FullScreenTestAd& Load();

    /// Whether any ad is over the screen.
    static bool IsAnyShown();

    /// Covers the screen and holds the game until it is closed. For calling once.
    void Show(AdKind kind);

    void Describe(Fields& fields) override;

    Event<> OnWatched;
    Event<> OnClicked;
    Event<> OnClosed;

private:
    void OnCreate() override {}  // it holds the game only once it shows
    void Begin(AdKind kind);
    void OnUpdate() override;
    void ShowSecondsLeft(int seconds);

    Handle<Text> _formatLabel;
    Handle<Text> _status;
    Handle<Image> _progress;
    Handle<Button> _closeButton;
    Handle<Button> _installButton;

    bool _shown = false;
    bool _rewarded = false;
    float _elapsed = 0;
    int _secondsLeft = 0;
};

}  // namespace vantor
