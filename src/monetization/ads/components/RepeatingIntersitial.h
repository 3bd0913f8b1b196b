#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace vantor {

class Text;

/// Asks for an interstitial every `NextInterstitialDelay` real seconds, the last few of which it counts down on
/// screen. It holds off while any of "NotShowOnPanels" is active.
class RepeatingIntersitial final : public Component, public Singleton<RepeatingIntersitial> {
public:
    void Describe(Fields& fields) override;

    /// Starts the wait afresh, or stops it.
    void StartShowingAd(bool status);

private:
    void OnCreate() override;
    void OnEnable() override { StartShowingAd(true); }
    void OnDisable() override { StartShowingAd(false); }

    Routine Repeat();
    Routine CountDown();
    void ShowAdOnly() const;
    bool IsPanelActive() const;

    std::string placement;
    int RepeatInterstitialTime = 0;  // seconds
    int showCounterTime = 5;
    Handle<SceneObject> AdCounter;
    Handle<Text> AdCounterText;
    std::vector<Handle<SceneObject>> NotShowOnPanels;
    RoutineHandle showAd;
};

}  // namespace vantor
