/*
 * Carries one slot through a succession of ads. Load asks the network, OnAnswer starts a new ad
 * from the reply, and UpdateView opens or hides the view and queues the impression, which pays and
 * may lead to a refresh. Delayed steps go through After, which ties them to the current ad number,
 * so an answer makes whatever the previous ad still had pending lapse.
 */
#include "services/local/ads/TestAdSlot.h"

#include <utility>

#include "services/local/overlays/TestAdView.h"

namespace vantor {

namespace {

constexpr double SEEN_AFTER = 1;  // seconds
constexpr double COLLAPSE_AFTER = 3;
constexpr double REFRESH_AFTER = 60;

}  // namespace

TestAdSlot::TestAdSlot(TestAdNetwork& network, AdSize size, AdAnchor anchor, AdSignalHandler handler)
    : _network(network), _size(size), _anchor(anchor), _handler(std::move(handler)) {}

TestAdSlot::~TestAdSlot() {
    if (_view) _view->Object().Destroy();
}

void TestAdSlot::Load(bool collapsible) {
    _collapsible = collapsible;
    _network.Request([self = Handle(this)](const ServiceError& error) {
        if (self) self->OnAnswer(error);
    });
}

void TestAdSlot::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible) UpdateView();
}

void TestAdSlot::SetSize(AdSize size) {
    _size = size;
    UpdateView();
}

void TestAdSlot::SetAnchor(AdAnchor anchor) {
    _anchor = anchor;
    UpdateView();
}

void TestAdSlot::OnAnswer(const ServiceError& error) {
    // Raised for a failure too, and before After reads it: the old ad's steps lapse, while a
    // collapse queued below belongs to the new ad.
    ++_adNumber;
    _hasAd = !error;
    _paid = false;
    _expanded = _hasAd && _collapsible;
    if (_expanded) After(COLLAPSE_AFTER, &TestAdSlot::Collapse);
    UpdateView();
    _network.Signal(_handler, {error ? AdSignal::Kind::Failed : AdSignal::Kind::Loaded, error.value_or("")});
}

void TestAdSlot::UpdateView() {
    if (_view) _view->Object().SetActive(IsOnScreen());
    if (!IsOnScreen()) return;

    if (!_view) {
        // Opened only when an ad is first on screen, then kept and reused for later ads, so the
        // click handler is subscribed once.
        _view = &TestAdView::Open();
        _view->OnClicked.Subscribe(this, [this] { _network.Signal(_handler, {AdSignal::Kind::Clicked}); });
    }
    _view->Place(_expanded ? AdSize::MediumRectangle : _size, _anchor);
    if (!_paid) After(SEEN_AFTER, &TestAdSlot::CountImpression);
}

void TestAdSlot::CountImpression() {
    // Several updates may each have queued a count. The first to find the ad on screen pays and
    // the others return; one that finds it hidden leaves it unpaid, and the next update that shows
    // it queues another.
    if (!IsOnScreen() || std::exchange(_paid, true)) return;
    // Goes by the slot's size, not the expanded one: a collapsible banner is still a rectangle
    // after 1 second, as it collapses after 3, yet it pays as a banner.
    _network.SignalImpression(_handler, _size == AdSize::MediumRectangle ? AdKind::MRec : AdKind::Banner);
    After(REFRESH_AFTER, &TestAdSlot::Refresh);
}

void TestAdSlot::Collapse() {
    _expanded = false;
    UpdateView();
    _network.Signal(_handler, {AdSignal::Kind::Closed});
}

void TestAdSlot::Refresh() {
    // Load without an argument clears _collapsible, so the replacement opens at the slot's own
    // size.
    if (_autoRefresh) Load();
}

void TestAdSlot::After(double seconds, void (TestAdSlot::*step)()) {
    _network.Backend().After(seconds, [self = Handle(this), step, adNumber = _adNumber] {
        if (self && self->_adNumber == adNumber) (self.Get()->*step)();
    });
}

}  // namespace vantor
