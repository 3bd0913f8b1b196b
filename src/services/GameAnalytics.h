#pragma once

#include <string>
#include <string_view>

#include "services/SharedEvent.h"

namespace vantor {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

/// The analytics SDK for progression and design events, which also serves the remote values. The game talks to it
/// directly and must do without it: use `FindService`. The two questions are safe on any thread.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    /// Also starts the fetch of the remote values.
    virtual void Initialize() = 0;

    /// From now on the SDK records the revenue of each impression of the mediation SDK.
    virtual void SubscribeMediationImpressions() = 0;

    virtual void NewProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;
    virtual void NewDesignEvent(std::string_view name) = 0;

    virtual bool IsRemoteConfigsReady() const = 0;
    virtual std::string GetRemoteConfigsValue(std::string_view key, std::string_view defaultText) const = 0;

    /// Raised on a thread of the SDK.
    virtual SharedEvent<>& OnRemoteConfigsUpdated() = 0;
};

}  // namespace vantor
