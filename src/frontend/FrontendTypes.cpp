/*
 * Pairs front-end component classes with the strings under which data files refer to them: the
 * scene-wide controllers first, then the panels, then the widgets they show. It keeps no state of
 * its own; the result lives in the registry that the caller passes in. Nothing is created here, so
 * a class listed below still has to be placed by a scene's data.
 */
#include "frontend/FrontendTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "frontend/GameManager.h"
#include "frontend/SplashLoader.h"
#include "frontend/UIFlowController.h"
#include "frontend/UINavigator.h"
#include "frontend/WorldRegistry.h"
#include "frontend/panels/DailyRewardPanel.h"
#include "frontend/panels/GameplayPanel.h"
#include "frontend/panels/HeroUnlockPanel.h"
#include "frontend/panels/KOPanel.h"
#include "frontend/panels/LevelCompletePanel.h"
#include "frontend/panels/LevelFailPanel.h"
#include "frontend/panels/MainMenuPanel.h"
#include "frontend/panels/NewComboUnlockPanel.h"
#include "frontend/panels/NotEnoughCoinsPanel.h"
#include "frontend/panels/SettingsPanel.h"
#include "frontend/panels/ShopPanel.h"
#include "frontend/panels/VSScreenPanel.h"
#include "frontend/widgets/AnimatedToggle.h"
#include "frontend/widgets/Confetti.h"
#include "frontend/widgets/DailyRewardSlot.h"
#include "frontend/widgets/FighterIconSlot.h"
#include "frontend/widgets/HealthBar.h"
#include "frontend/widgets/LevelBarSlot.h"
#include "frontend/widgets/MultiplierWheelController.h"
#include "frontend/widgets/WorldProgressBar.h"

namespace vantor {

// The string is independent of the C++ name: a class can be renamed freely while its string stays,
// but a changed string must also be changed in the data that uses it.
void RegisterFrontendTypes(TypeRegistry& types) {
    types.AddComponent<UINavigator>("UINavigator");
    types.AddComponent<UIFlowController>("UIFlowController");
    types.AddComponent<GameManager>("GameManager");
    types.AddComponent<SplashLoader>("SplashLoader");
    types.AddComponent<WorldRegistry>("WorldRegistry");
    // A line here gives a panel no `UIPanelID`. That pairing is made in the `_panels` list of the
    // scene's `UINavigator`, so a new panel needs both.
    types.AddComponent<DailyRewardPanel>("DailyRewardPanel");
    types.AddComponent<MainMenuPanel>("MainMenuPanel");
    types.AddComponent<NewComboUnlockPanel>("NewComboUnlockPanel");
    types.AddComponent<NotEnoughCoinsPanel>("NotEnoughCoinsPanel");
    types.AddComponent<SettingsPanel>("SettingsPanel");
    types.AddComponent<ShopPanel>("ShopPanel");
    types.AddComponent<VSScreenPanel>("VSScreenPanel");
    types.AddComponent<GameplayPanel>("GameplayPanel");
    types.AddComponent<KOPanel>("KOPanel");
    types.AddComponent<LevelCompletePanel>("LevelCompletePanel");
    types.AddComponent<LevelFailPanel>("LevelFailPanel");
    types.AddComponent<HeroUnlockPanel>("HeroUnlockPanel");
    types.AddComponent<AnimatedToggle>("AnimatedToggle");
    types.AddComponent<DailyRewardSlot>("DailyRewardSlot");
    types.AddComponent<FighterIconSlot>("FighterIconSlot");
    types.AddComponent<LevelBarSlot>("LevelBarSlot");
    types.AddComponent<WorldProgressBar>("WorldProgressBar");
    types.AddComponent<HealthBar>("HealthBar");
    types.AddComponent<MultiplierWheelController>("MultiplierWheelController");
    types.AddComponent<Confetti>("Confetti");
}

}  // namespace vantor
