#pragma once

#include <functional>
#include <string>

#include "monetization/consent/ConsentConfiguration.h"

namespace vantor {

enum class UMPStatus { HasConsent, Timeout, UpdateError, CanRequestAds, LoadError, ShowError, ShowSuccess };

struct UMPResult {
    /// True when the user had to be asked, whether or not that worked. The stored consent is then new.
    bool FormWasRequired() const {
        return Status == UMPStatus::LoadError || Status == UMPStatus::ShowError || Status == UMPStatus::ShowSuccess;
    }

    UMPStatus Status;
    std::string Message = "OK";  // or the SDK's error
};

using UMPTextHandler = std::function<void(const std::string&)>;
using UMPResultHandler = std::function<void(const UMPResult&)>;

/// A consent flow that reports in words. Once started, a flow must live until the package shuts down.
class IUserMessagingPlatformService {
public:
    virtual ~IUserMessagingPlatformService() = default;

    virtual void Initialize(const ConsentConfiguration& settings, UMPTextHandler onComplete) = 0;

    /// Lets the user change their mind; the SDKs are told of it straight away.
    virtual void ShowPrivacyOptionsForm(Completion onComplete) = 0;
    virtual bool PrivacyOptionsRequired() const = 0;
};

/// A consent flow that reports with a status.
class IAdvanceUMPService : public IUserMessagingPlatformService {
public:
    using IUserMessagingPlatformService::Initialize;

    virtual void Initialize(const ConsentConfiguration& settings, UMPResultHandler onComplete) = 0;
};

}  // namespace vantor
