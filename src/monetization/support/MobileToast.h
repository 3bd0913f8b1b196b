#pragma once

#include <memory>
#include <string_view>

namespace vantor {

class IToastService {
public:
    virtual ~IToastService() = default;

    virtual void Show(std::string_view message, bool isLong) = 0;
};

/// Shows the device's own toasts; only warns while the app has no activity to show them over.
class AndroidToastService final : public IToastService {
public:
    void Show(std::string_view message, bool isLong) override;
};

namespace ToastServiceFactory {

std::unique_ptr<IToastService> Create();

}  // namespace ToastServiceFactory

/// Short messages that float over the game and go away by themselves. Main thread only.
namespace MobileToast {

void Show(std::string_view message, bool isLong);

}  // namespace MobileToast

}  // namespace vantor
