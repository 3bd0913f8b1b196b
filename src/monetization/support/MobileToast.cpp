/*
 * Passes each toast request to a service that the factory makes and the app's state keeps, and
 * from there to the device.
 */
#include "monetization/support/MobileToast.h"

#include "engine/core/AppState.h"
#include "engine/device/Device.h"
#include "monetization/support/Message.h"

namespace vantor {

namespace {

struct ToastState {
    std::unique_ptr<IToastService> service = ToastServiceFactory::Create();
};

}  // namespace

void AndroidToastService::Show(std::string_view message, bool isLong) {
    IDevice& device = Service<IDevice>();
    // Without an activity the message is dropped, not kept for later, and the caller learns
    // nothing of it: the warning is the only trace.
    if (!device.HasActivity()) {
        Message::LogUntagged("AndroidToastService: currentActivity is null", LogLevel::Warning);
        return;
    }
    device.ShowToast(message, isLong ? ToastLength::Long : ToastLength::Short);
}

std::unique_ptr<IToastService> ToastServiceFactory::Create() {
    return std::make_unique<AndroidToastService>();
}

void MobileToast::Show(std::string_view message, bool isLong) {
    AppState<ToastState>().service->Show(message, isLong);
}

}  // namespace vantor
