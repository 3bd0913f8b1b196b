#pragma once

#include <string>
#include <vector>

#include "services/AdKind.h"
#include "services/SharedEvent.h"

namespace vantor {

struct MediationStatus {
    bool succeeded = false;
    std::string countryCode;  // empty when it is not known
};

struct MediatedAdInfo {
    std::string adUnitId;
    std::string networkName;
    double revenue = 0;  // US dollars
};

/// The events of all ad units of one format.
struct MediatedAdEvents {
    SharedEvent<const MediatedAdInfo&> Loaded;
    SharedEvent<const std::string& /*adUnitId*/, const std::string& /*message*/> LoadFailed;
    SharedEvent<const MediatedAdInfo&> Displayed;
    SharedEvent<const MediatedAdInfo&> RevenuePaid;
    SharedEvent<const MediatedAdInfo&> Clicked;
    SharedEvent<const MediatedAdInfo&> RewardReceived;
    SharedEvent<const MediatedAdInfo&> Hidden;
};

/// The ad-mediation SDK, which keeps the ads itself and knows them by their ad-unit ids. Called on the main thread; it
/// raises its events on a thread of its own.
class IMediation {
public:
    virtual ~IMediation() = default;

    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
    virtual void SetInvokeEventsOnMainThread(bool onMainThread) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void Initialize() = 0;

    virtual SharedEvent<const MediationStatus&>& OnInitialized() = 0;
    virtual MediatedAdEvents& Events(AdKind kind) = 0;

    virtual void LoadFullScreen(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void ShowFullScreen(AdKind kind, const std::string& adUnitId, const std::string& placement) = 0;

    /// Makes a hidden view and starts its first load. The calls below do nothing for an id that has no view.
    virtual void CreateView(AdKind kind, const std::string& adUnitId, AdAnchor anchor) = 0;
    virtual void LoadView(const std::string& adUnitId) = 0;
    virtual void SetViewWidth(const std::string& adUnitId, int points) = 0;
    virtual void SetViewParameter(const std::string& adUnitId, const std::string& key, const std::string& value) = 0;
    virtual void SetViewAutoRefresh(const std::string& adUnitId, bool refresh) = 0;
    virtual void SetViewVisible(const std::string& adUnitId, bool visible) = 0;
    virtual void SetViewPosition(const std::string& adUnitId, AdAnchor anchor) = 0;
};

}  // namespace vantor
