/*
 * Answers the mediation interface with test ads, and writes settings such as the consent flags to
 * the journal without acting on them. Callers subscribe to the `Events` of a kind, then load and
 * show by ad unit id; outcomes come back through those events. Showing needs a ready id, and the
 * view setters do nothing for an id without a view.
 */
#pragma once

#include <array>
#include <map>
#include <set>

#include "services/Mediation.h"
#include "services/local/ads/TestAdSlot.h"

namespace vantor {

class LocalMediation final : public IMediation, public TestAdNetwork {
public:
    explicit LocalMediation(LocalBackend& backend);

    void SetTestDevices(const std::vector<std::string>& advertisingIds) override;
    void SetInvokeEventsOnMainThread(bool onMainThread) override { RaiseOnMainThread(onMainThread); }
    void SetVerboseLogging(bool verbose) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetHasUserConsent(bool hasConsent) override;
    void Initialize() override;

    SharedEvent<const MediationStatus&>& OnInitialized() override { return _onInitialized; }
    MediatedAdEvents& Events(AdKind kind) override { return _events[static_cast<std::size_t>(kind)]; }

    /// Does nothing but be recorded while a load for that id is running.
    void LoadFullScreen(AdKind kind, const std::string& adUnitId) override;
    // Stays true until `ShowFullScreen` takes the ad, as a loaded ad does not expire.
    bool IsReady(const std::string& adUnitId) const override { return _ready.contains(adUnitId); }
    void ShowFullScreen(AdKind kind, const std::string& adUnitId, const std::string& placement) override;

    void CreateView(AdKind kind, const std::string& adUnitId, AdAnchor anchor) override;
    void LoadView(const std::string& adUnitId) override;
    void SetViewWidth(const std::string& adUnitId, int points) override;
    void SetViewParameter(const std::string& adUnitId, const std::string& key, const std::string& value) override;
    void SetViewAutoRefresh(const std::string& adUnitId, bool refresh) override;
    void SetViewVisible(const std::string& adUnitId, bool visible) override;
    void SetViewPosition(const std::string& adUnitId, AdAnchor anchor) override;

private:
    AdSignalHandler Translate(AdKind kind, const std::string& adUnitId);
    TestAdSlot* FindView(const std::string& adUnitId);

    SharedEvent<const MediationStatus&> _onInitialized;
    // Indexed by kind without a bounds check, so `MRec` has to stay the last enumerator: a kind
    // added after it would reach past the end.
    std::array<MediatedAdEvents, static_cast<std::size_t>(AdKind::MRec) + 1> _events;
    std::set<std::string> _loading;
    // A set and not a count: two loads of one id before a show leave one ad to show.
    std::set<std::string> _ready;
    // Views are not removed, so each lives as long as the service.
    std::map<std::string, TestAdSlot> _views;
};

}  // namespace vantor
