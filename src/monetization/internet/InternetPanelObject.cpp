/*
 * Pauses the game from OnStart until OnDestroy and wires up the two buttons. The retry button only
 * raises an event, so the subscriber decides whether the panel goes. The help button is handled
 * here.
 */
#include "monetization/internet/InternetPanelObject.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/AppState.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/support/Message.h"
#include "monetization/support/MobileToast.h"

namespace vantor {

void InternetPanelObject::Describe(Fields& fields) {
    fields.Required("configuration", configuration);
    fields.Required("_retryButton", _retryButton).Required("_helpButton", _helpButton);
}

void InternetPanelObject::OnStart() {
    _retryButton->OnClick.Subscribe(this, &InternetPanelObject::PanelRetryButton);
    _helpButton->OnClick.Subscribe(this, &InternetPanelObject::ShowToast);
    PauseBackground(true);
    AnalyticsManager::SendEvent(AnalyticsManager::PACKAGE_EVENT, "InternetPopup", "Show");
}

void InternetPanelObject::OnDestroy() {
    PauseBackground(false);
    AnalyticsManager::SendEvent(AnalyticsManager::PACKAGE_EVENT, "InternetPopup", "Hide");
}

// The same flags guard both directions, so a game that keeps its own time scale or sound running
// has neither touched when the panel goes.
void InternetPanelObject::PauseBackground(bool paused) const {
    if (configuration->PauseTimeScale) Time::SetScale(paused ? 0 : 1);
    if (configuration->MuteAudioListener) AudioSystem::Current().SetPaused(paused);
}

void InternetPanelObject::ShowToast() {
    IDevice& device = Service<IDevice>();
    if (device.Language() != "en") {
        try {
            // Any language but "en" ends here without a toast. If the picker throws, the exception
            // is logged and the toast below serves as the fallback.
            return device.OpenWifiPicker();
        } catch (const std::exception& exception) {
            Message::LogException(Tag::SDK, exception);
        }
    }
    MobileToast::Show("No Internet Connection!", false);
}

}  // namespace vantor
