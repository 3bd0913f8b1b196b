/*
 * Simulates a mobile ads SDK that hands out objects instead of working by id. `Load` asks the
 * pretend server and delivers a `FullScreenAd` that can be shown once, while `CreateView` returns
 * a `View` around an ad slot. `Translate` turns the network's signals into the listener's
 * callbacks for both. Each object keeps a reference to the service and must not outlive it.
 */
#include "services/local/ads/LocalMobileAds.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Engine.h"
#include "services/local/ads/TestAdSlot.h"

namespace vantor {

namespace {

constexpr std::uint64_t SEED = 2;
constexpr double MICROS_PER_DOLLAR = 1'000'000;

// The handler owns its copies of the callbacks, so it still works once the ad object is gone. The
// reward comes separately because it is given to `Show` and not to `Listen`; views have none.
AdSignalHandler Translate(AdListener listener, std::function<void()> onReward = {}) {
    return [listener = std::move(listener), onReward = std::move(onReward)](const AdSignal& signal) {
        const auto call = [](const auto& callback, auto... args) {
            // Calling an empty `std::function` throws, so this lets a listener leave callbacks
            // unset.
            if (callback) callback(args...);
        };
        switch (signal.kind) {
            using enum AdSignal::Kind;
            case Loaded: return call(listener.loaded);
            case Failed: return call(listener.failed);
            case Opened: return call(listener.opened);
            // Revenue is in dollars and the listener gets micros: 0.012 becomes 12000. Rounding
            // keeps a product that falls just short of a whole number from losing a micro.
            case Paid: return call(listener.paid, AdValue{std::llround(signal.revenue * MICROS_PER_DOLLAR), "USD"});
            case Clicked: return call(listener.clicked);
            case Rewarded: return call(onReward);
            case Closed: return call(listener.closed);
        }
    };
}

}  // namespace

class LocalMobileAds::FullScreenAd final : public IFullScreenAd {
public:
    FullScreenAd(LocalMobileAds& sdk, AdKind kind, std::string adUnitId)
        : _sdk(sdk), _kind(kind), _adUnitId(std::move(adUnitId)) {}

    void Listen(AdListener listener) override { _listener = std::move(listener); }
    // False after the first `Show`, whether or not the ad reached the screen.
    bool CanShow() const override { return !_used; }

    void Show(std::function<void()> onReward) override {
        _sdk.Record("Show", {{"adUnitId", _adUnitId}});
        // The listener is copied here, so `Listen` has to come first; a later one does not reach
        // this showing.
        const AdSignalHandler handler = Translate(_listener, std::move(onReward));
        // Marks the ad as used before anything can refuse it, so an ad turned down because another
        // is on screen cannot be tried again.
        if (std::exchange(_used, true)) return _sdk.Signal(handler, {AdSignal::Kind::Failed, "The ad has been used."});
        _sdk.Present(_kind, handler);
    }

private:
    LocalMobileAds& _sdk;
    AdKind _kind;
    std::string _adUnitId;
    AdListener _listener;
    bool _used = false;
};

class LocalMobileAds::View final : public IAdView {
public:
    View(LocalMobileAds& sdk, std::string adUnitId, AdSize size, AdAnchor anchor, AdListener listener)
        : _sdk(sdk), _adUnitId(std::move(adUnitId)), _slot(sdk, size, anchor, Translate(std::move(listener))) {
        _slot.SetVisible(true);
    }

    void Load(const AdRequest& request) override {
        _sdk.RecordLoad(_adUnitId, request);
        // Only the presence of the key counts, not its value.
        _slot.Load(request.extras.contains("collapsible"));
    }

    void SetVisible(bool visible) override { _slot.SetVisible(visible); }
    void SetPosition(AdAnchor anchor) override { _slot.SetAnchor(anchor); }
    bool IsCollapsible() const override { return _slot.IsCollapsible(); }

private:
    LocalMobileAds& _sdk;
    std::string _adUnitId;
    TestAdSlot _slot;
};

LocalMobileAds::LocalMobileAds(LocalBackend& backend) : TestAdNetwork(backend, "MobileAds", SEED) {
    Engine::Current().OnBackgroundChanged.Subscribe(this, [this](bool inBackground) {
        const AppVisibility state = inBackground ? AppVisibility::Background : AppVisibility::Foreground;
        // Going through `Raise` puts this event on the same thread as the ad events.
        Raise([this, state] { _onAppStateChanged.Raise(state); });
    });
}

void LocalMobileAds::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    Record("SetRequestConfiguration", {{"underAgeOfConsent", configuration.underAgeOfConsent},
                                       {"childDirectedTreatment", configuration.childDirectedTreatment}});
}

void LocalMobileAds::Initialize(std::function<void()> onComplete) {
    Record("Initialize");
    // Being offline only delays `onComplete`, which has no way to report an error.
    AskServerUntilItReplies([this, onComplete = std::move(onComplete)] { Raise(onComplete); });
}

void LocalMobileAds::Load(AdKind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) {
    RecordLoad(adUnitId, request);
    Request([=, this](const ServiceError& error) {
        // Readies an overlay at load time, so that `Show` need not load one.
        if (!error) Stock();
        // The callback gets either an ad or an error. The pointer is shared because the task that
        // carries it is a `std::function`, which has to be copyable.
        const auto ad = error ? nullptr : std::make_shared<FullScreenAd>(*this, kind, adUnitId);
        Raise([onLoaded, ad, error] { onLoaded(ad, error); });
    });
}

std::unique_ptr<IAdView> LocalMobileAds::CreateView(const std::string& adUnitId, AdSize size, AdAnchor anchor,
                                                    AdListener listener) {
    // Every call makes a view of its own, even for an id that already has one.
    return std::make_unique<View>(*this, adUnitId, size, anchor, std::move(listener));
}

void LocalMobileAds::RecordLoad(const std::string& adUnitId, const AdRequest& request) const {
    Record("Load", {{"adUnitId", adUnitId}, {"extras", request.extras}});
}

}  // namespace vantor
