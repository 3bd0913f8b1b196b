#pragma once

#include "engine/core/Routine.h"
#include "monetization/support/Tickable.h"

namespace vantor {

/// Keeps the one no-connection panel over the game. An instance is the watcher, which looks at the network once a
/// second. Main thread only.
class InternetPanelManager final : public ITickable {
public:
    static bool InternetAvailable();

    /// Without a watcher, the panel then stays until its retry button is pressed while online.
    static void ShowIfNoInternetAvailable();

    /// Ends at once when online; otherwise looks every two seconds, without limit.
    static Routine WaitForInternetAsync();

    void Tick() override;

private:
    static void TogglePanel(bool internetAvailable);
    static void OnRetryButtonClicked();

    float timer = 2;  // real seconds since the last look; overdue, so that the first tick looks
    bool status = true;
};

}  // namespace vantor
