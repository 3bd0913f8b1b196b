#pragma once

#include "engine/core/Event.h"
#include "services/AdKind.h"
#include "services/local/overlays/ModalOverlay.h"

namespace vantor {

class Button;
class Image;
class Text;

/// A test ad over the whole screen. It can be closed once its countdown has ended, and a rewarded one at any time.
class FullScreenTestAd final : public ModalOverlay {
public:
    static constexpr float DURATION = 3;  // seconds

    static FullScreenTestAd& Open(AdKind kind);

    void Describe(Fields& fields) override;

    Event<> OnWatched;
    Event<> OnClicked;
    Event<> OnClosed;

private:
    void Begin(AdKind kind);
    void OnUpdate() override;
    void ShowSecondsLeft(int seconds);

    Handle<Text> _formatLabel;
    Handle<Text> _status;
    Handle<Image> _progress;
    Handle<Button> _closeButton;
    Handle<Button> _installButton;

    bool _rewarded = false;
    float _elapsed = 0;
    int _secondsLeft = 0;
};

}  // namespace vantor
