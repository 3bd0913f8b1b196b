#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "services/AdKind.h"
#include "services/local/LocalService.h"

namespace vantor {

class FullScreenTestAd;

/// Something that happened to a test ad.
struct AdSignal {
    enum class Kind { Loaded, Failed, Opened, Paid, Clicked, Rewarded, Closed };

    Kind kind;
    std::string error = {};  // when `Failed`
    double revenue = 0;      // when `Paid`, in US dollars
};

/// Turns signals into the events of one SDK, on that SDK's thread.
using AdSignalHandler = std::function<void(const AdSignal&)>;

/// What the two local ad SDKs share: a server that fills requests, and the showing of its ads. Main thread only.
class TestAdNetwork : public ThreadedLocalService {
public:
    /// Overrides the settings' fill for this network alone.
    void SetFill(double fill) { _fill = fill; }

protected:
    TestAdNetwork(LocalBackend& backend, std::string_view name, std::uint64_t seed);
    ~TestAdNetwork();

    /// Asks for one ad. `onAnswer` runs on the main thread.
    void Request(Completion onAnswer);

    /// Has a full-screen ad waiting, hidden, for the next `Present`. For when one has loaded.
    void Stock();

    /// Puts a full-screen ad up at the next frame, unless one is up already, of whichever network.
    void Present(AdKind kind, AdSignalHandler handler);

    /// Runs the task on the SDK's thread, or on the main one if the SDK was told to.
    void Raise(std::function<void()> task) const;
    void Signal(const AdSignalHandler& handler, AdSignal signal) const;
    void SignalImpression(const AdSignalHandler& handler, AdKind kind) const;
    void RaiseOnMainThread(bool onMainThread) { _raisesOnMainThread = onMainThread; }

private:
    friend class TestAdSlot;

    RandomGenerator _generator;  // its own, so that ads never change the course of the game
    Handle<FullScreenTestAd> _stocked;
    double _fill;
    bool _raisesOnMainThread = false;
};

}  // namespace vantor
