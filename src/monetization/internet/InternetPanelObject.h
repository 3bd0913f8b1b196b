#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "monetization/internet/InternetPanelConfiguration.h"

namespace vantor {

class Button;

/// The no-connection panel. It stops game time and sound for as long as it exists, and leaves the time scale at 1.
class InternetPanelObject final : public Component {
public:
    void Describe(Fields& fields) override;

    void PanelRetryButton() { OnRetryButtonClickedEvent.Raise(); }

    Event<> OnRetryButtonClickedEvent;

private:
    void OnStart() override;
    void OnDestroy() override;
    void PauseBackground(bool paused) const;

    /// The help button: says what is wrong or, for those who may not read English, opens the Wi-Fi picker.
    void ShowToast();

    const InternetPanelConfiguration* configuration = nullptr;
    Handle<Button> _retryButton;
    Handle<Button> _helpButton;
};

}  // namespace vantor
