#pragma once

#include "engine/core/Handle.h"
#include "services/local/ads/TestAdNetwork.h"

namespace vantor {

class TestAdView;

/// The place of one banner or rectangle, which is on screen while it is visible and has an ad. Each ad pays once, when
/// it has been seen for a second. Main thread only; what is pending ends with the slot.
class TestAdSlot final : public Tracked {
public:
    TestAdSlot(TestAdNetwork& network, AdSize size, AdAnchor anchor, AdSignalHandler handler);
    ~TestAdSlot() override;

    /// A collapsible ad opens as a rectangle, and signals `Closed` when it has shrunk to the slot's size.
    void Load(bool collapsible = false);
    bool IsCollapsible() const { return _collapsible; }

    void SetVisible(bool visible);
    void SetSize(AdSize size);
    void SetAnchor(AdAnchor anchor);

    /// Whether an ad that has paid is replaced a minute later.
    void SetAutoRefresh(bool refresh) { _autoRefresh = refresh; }

private:
    bool IsOnScreen() const { return _hasAd && _visible; }
    void OnAnswer(const ServiceError& error);
    void UpdateView();
    void CountImpression();
    void Collapse();
    void Refresh();

    /// Takes the step later, if the slot still holds the same ad.
    void After(double seconds, void (TestAdSlot::*step)());

    TestAdNetwork& _network;
    AdSize _size;
    AdAnchor _anchor;
    AdSignalHandler _handler;
    Handle<TestAdView> _view;
    int _adNumber = 0;
    bool _hasAd = false;
    bool _paid = false;
    bool _visible = false;
    bool _autoRefresh = false;
    bool _collapsible = false;
    bool _expanded = false;
};

}  // namespace vantor
