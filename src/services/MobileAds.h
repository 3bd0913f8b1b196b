#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/AdKind.h"
#include "services/ServiceError.h"
#include "services/SharedEvent.h"

namespace vantor {

struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct AdRequestConfiguration {
    bool underAgeOfConsent = false;
    bool childDirectedTreatment = false;
};

/// What one impression earned.
struct AdValue {
    std::int64_t micros = 0;  // millionths of the currency's unit
    std::string currencyCode;
};

/// What an ad or a view reports. Any member may be left empty.
struct AdListener {
    std::function<void()> loaded = {};  // views only
    std::function<void()> failed = {};  // a view to load, or a full-screen ad to show
    std::function<void()> opened = {};
    std::function<void()> closed = {};  // for a view, the part of it that covered the game
    std::function<void()> clicked = {};
    std::function<void(const std::optional<AdValue>&)> paid = {};
};

/// A loaded full-screen ad, good for one showing. Destroying it does not cut a showing short.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    virtual void Listen(AdListener listener) = 0;
    virtual bool CanShow() const = 0;

    /// `onReward` is called only for a rewarded ad that was watched to the end.
    virtual void Show(std::function<void()> onReward) = 0;
};

/// A banner or a rectangle. It shows itself once loaded, unless hidden; destroying it takes it off the screen.
class IAdView {
public:
    virtual ~IAdView() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetPosition(AdAnchor anchor) = 0;

    /// Whether the loaded ad opens large and then collapses into the view.
    virtual bool IsCollapsible() const = 0;
};

enum class AppVisibility { Background, Foreground };

/// The mobile-ads SDK, which hands out ad objects. Called on the main thread; it calls back on a thread of its own.
class IMobileAds {
public:
    using LoadCallback = std::function<void(const std::shared_ptr<IFullScreenAd>&, const ServiceError&)>;

    virtual ~IMobileAds() = default;

    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual void SetIosPauseOnBackground(bool pause) = 0;
    virtual void SetRaiseEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;

    virtual void Load(AdKind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) = 0;
    virtual std::unique_ptr<IAdView> CreateView(const std::string& adUnitId, AdSize size, AdAnchor anchor,
                                                AdListener listener) = 0;

    /// Raised when the whole app comes or goes, which it does not for a full-screen ad.
    virtual SharedEvent<AppVisibility>& OnAppStateChanged() = 0;
};

}  // namespace vantor
