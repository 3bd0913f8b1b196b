/*
 * Clears the flag through a short-lived engine on the data folder, then checks the stored result.
 */
#include "assets/Commands.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/DesktopDevice.h"
#include "tutorial/TutorialManager.h"

namespace vantor {

void ResetTutorial(std::filesystem::path dataFolder) {
    if (dataFolder.empty()) dataFolder = DesktopDevice::UserDataFolder();
    const LogListener console(Log::Print);
    {
        // This scope ends the engine before the preferences are opened afresh for the check below.
        SystemClock clock;
        const Engine engine({dataFolder}, clock);
        TutorialManager::ResetTutorialFlag();
    }
    if (PreferenceStore(dataFolder).HasKey(TutorialState::TUTORIAL_DONE_KEY))
        throw std::runtime_error("nothing was saved");
}

}  // namespace vantor
