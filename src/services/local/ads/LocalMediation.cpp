/*
 * Simulates an ad mediation SDK in which everything is addressed by ad unit id. A full-screen id
 * sits in `_loading` while its request runs, moves to `_ready` if it is filled, and leaves when it
 * is shown. Banners and MRecs are slots in `_views`. What happens to an ad arrives as an
 * `AdSignal`, which `Translate` turns into an event of the ad's kind.
 */
#include "services/local/ads/LocalMediation.h"

#include <nlohmann/json.hpp>

namespace vantor {

namespace {

constexpr std::uint64_t SEED = 1;
constexpr int STANDARD_WIDTH = 320;  // points

}  // namespace

LocalMediation::LocalMediation(LocalBackend& backend) : TestAdNetwork(backend, "Mediation", SEED) {}

void LocalMediation::SetTestDevices(const std::vector<std::string>& advertisingIds) {
    Record("SetTestDevices", {{"count", advertisingIds.size()}});
}

void LocalMediation::SetVerboseLogging(bool verbose) {
    Record("SetVerboseLogging", {{"verbose", verbose}});
}

void LocalMediation::SetDoNotSell(bool doNotSell) {
    Record("SetDoNotSell", {{"doNotSell", doNotSell}});
}

void LocalMediation::SetHasUserConsent(bool hasConsent) {
    Record("SetHasUserConsent", {{"hasConsent", hasConsent}});
}

void LocalMediation::Initialize() {
    Record("Initialize");
    // The country follows the settings alone; a debug geography given to the consent service has
    // no effect here.
    const MediationStatus status{true, Backend().Settings().inEuropeanArea ? "DE" : "US"};
    AskServerUntilItReplies([this, status] { Raise([this, status] { _onInitialized.Raise(status); }); });
}

void LocalMediation::LoadFullScreen(AdKind kind, const std::string& adUnitId) {
    Record("Load", {{"adUnitId", adUnitId}});
    // `insert` reports false for an id that is already loading, so two quick calls make one
    // request and raise one event.
    if (!_loading.insert(adUnitId).second) return;
    Request([=, this](const ServiceError& error) {
        // Both sets are up to date before the signal goes out: a handler of `Loaded` finds the ad
        // ready, and one of `LoadFailed` can load again without being turned away.
        _loading.erase(adUnitId);
        if (!error) {
            _ready.insert(adUnitId);
            Stock();
        }
        Signal(Translate(kind, adUnitId),
               {error ? AdSignal::Kind::Failed : AdSignal::Kind::Loaded, error.value_or("")});
    });
}

void LocalMediation::ShowFullScreen(AdKind kind, const std::string& adUnitId, const std::string& placement) {
    Record("Show", {{"adUnitId", adUnitId}, {"placement", placement}});
    // `erase` returns 1 only for a ready id and uses up its load, so a second show without a new
    // load is recorded but raises nothing. The load is also spent if `Present` refuses because
    // another ad is on screen.
    if (_ready.erase(adUnitId) > 0) Present(kind, Translate(kind, adUnitId));
}

void LocalMediation::CreateView(AdKind kind, const std::string& adUnitId, AdAnchor anchor) {
    const AdSize size = kind == AdKind::MRec ? AdSize::MediumRectangle : AdSize::Standard;
    // An id that already has a view keeps it, with its old size and anchor, and is merely loaded
    // again.
    _views.try_emplace(adUnitId, *this, size, anchor, Translate(kind, adUnitId));
    LoadView(adUnitId);
}

void LocalMediation::LoadView(const std::string& adUnitId) {
    Record("Load", {{"adUnitId", adUnitId}});
    if (TestAdSlot* view = FindView(adUnitId)) view->Load();
}

void LocalMediation::SetViewWidth(const std::string& adUnitId, int points) {
    if (TestAdSlot* view = FindView(adUnitId)) {
        // A width of 320 is still standard; 321 is adaptive.
        view->SetSize(points > STANDARD_WIDTH ? AdSize::Adaptive : AdSize::Standard);
    }
}

void LocalMediation::SetViewParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    TestAdSlot* view = FindView(adUnitId);
    // Any value but "true" goes back to the standard size, and other keys are ignored.
    if (view && key == "adaptive_banner") view->SetSize(value == "true" ? AdSize::Adaptive : AdSize::Standard);
}

void LocalMediation::SetViewAutoRefresh(const std::string& adUnitId, bool refresh) {
    if (TestAdSlot* view = FindView(adUnitId)) view->SetAutoRefresh(refresh);
}

void LocalMediation::SetViewVisible(const std::string& adUnitId, bool visible) {
    if (TestAdSlot* view = FindView(adUnitId)) view->SetVisible(visible);
}

void LocalMediation::SetViewPosition(const std::string& adUnitId, AdAnchor anchor) {
    if (TestAdSlot* view = FindView(adUnitId)) view->SetAnchor(anchor);
}

AdSignalHandler LocalMediation::Translate(AdKind kind, const std::string& adUnitId) {
    // The id is copied because the handler runs after the caller's string may be gone. The events
    // are held by reference, so the handler must not outlive this service.
    return [&events = Events(kind), adUnitId](const AdSignal& signal) {
        const MediatedAdInfo info{adUnitId, "Test Network", signal.revenue};
        switch (signal.kind) {
            using enum AdSignal::Kind;
            case Loaded: return events.Loaded.Raise(info);
            case Failed: return events.LoadFailed.Raise(adUnitId, signal.error);
            case Opened: return events.Displayed.Raise(info);
            case Paid: return events.RevenuePaid.Raise(info);
            case Clicked: return events.Clicked.Raise(info);
            case Rewarded: return events.RewardReceived.Raise(info);
            case Closed: return events.Hidden.Raise(info);
        }
    };
}

TestAdSlot* LocalMediation::FindView(const std::string& adUnitId) {
    // The pointer stays valid when views are added, since a `std::map` does not move its elements.
    const auto view = _views.find(adUnitId);
    return view == _views.end() ? nullptr : &view->second;
}

}  // namespace vantor
