/*
 * Supplies what the test ad SDKs share: requests that may go unfilled, a full-screen overlay
 * loaded ahead, and the delivery of signals. `Present` takes the stocked overlay or loads one,
 * connects its events to the handler and reports the impression. Signals leave through `Raise`,
 * which picks the thread.
 */
#include "services/local/ads/TestAdNetwork.h"

#include "services/local/overlays/FullScreenTestAd.h"

namespace vantor {

namespace {

double RevenueOf(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return 0.012;
        case AdKind::Rewarded: return 0.025;
        case AdKind::AppOpen: return 0.008;
        case AdKind::Banner: return 0.0004;
        case AdKind::MRec: return 0.0009;
    }
    return 0;
}

}  // namespace

TestAdNetwork::TestAdNetwork(LocalBackend& backend, std::string_view name, std::uint64_t seed)
    : ThreadedLocalService(backend, name), _generator(seed), _fill(backend.Settings().fill) {}

TestAdNetwork::~TestAdNetwork() {
    // Only an overlay that was never shown is left here, since `Present` empties `_stocked` when
    // it takes one.
    if (_stocked) _stocked->Object().Destroy();
}

void TestAdNetwork::Request(Completion onAnswer) {
    AskServer([this, onAnswer = std::move(onAnswer)](const ServiceError& error) {
        if (error) return onAnswer(error);
        // With a fill of 0.25, a draw of 0.2 gets an ad and 0.3 does not. A fill of 1 makes no
        // draw.
        const bool filled = _fill >= 1 || _generator.Value() < _fill;
        onAnswer(filled ? ServiceError() : "No fill.");
    });
}

void TestAdNetwork::Stock() {
    // One overlay is enough however many ads are loaded, as only one can be on screen.
    if (!_stocked) _stocked = &FullScreenTestAd::Load();
}

void TestAdNetwork::Present(AdKind kind, AdSignalHandler handler) {
    Backend().After(0, [this, kind, handler = std::move(handler)] {
        using enum AdSignal::Kind;
        if (FullScreenTestAd::IsAnyShown()) return Signal(handler, {Failed, "Another ad is on screen."});

        FullScreenTestAd& ad = _stocked ? *std::exchange(_stocked, nullptr) : FullScreenTestAd::Load();
        ad.Show(kind);
        const auto relay = [&](Event<>& event, AdSignal::Kind signal) {
            // The handler is captured by value because these events fire long after this task has
            // ended.
            event.Subscribe(&ad, [this, handler, signal] { Signal(handler, {signal}); });
        };
        relay(ad.OnClicked, Clicked);
        relay(ad.OnClosed, Closed);
        if (kind == AdKind::Rewarded) relay(ad.OnWatched, Rewarded);

        Signal(handler, {Opened});
        // The impression is paid on opening, so a rewarded ad brings its 0.025 even if it is
        // closed before the reward.
        SignalImpression(handler, kind);
    });
}

void TestAdNetwork::Raise(std::function<void()> task) const {
    if (_raisesOnMainThread) {
        Backend().After(0, std::move(task));
    } else {
        Post(std::move(task));
    }
}

void TestAdNetwork::Signal(const AdSignalHandler& handler, AdSignal signal) const {
    Raise([handler, signal = std::move(signal)] { handler(signal); });
}

void TestAdNetwork::SignalImpression(const AdSignalHandler& handler, AdKind kind) const {
    Signal(handler, {.kind = AdSignal::Kind::Paid, .revenue = RevenueOf(kind)});
}

}  // namespace vantor
