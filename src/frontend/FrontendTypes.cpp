#include "frontend/FrontendTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "frontend/GameManager.h"
#include "frontend/SplashLoader.h"
#include "frontend/UIFlowController.h"
#include "frontend/UINavigator.h"
#include "frontend/WorldRegistry.h"
#include "frontend/panels/DailyRewardPanel.h"
#include "frontend/panels/MainMenuPanel.h"
#include "frontend/panels/NewComboUnlockPanel.h"
#include "frontend/panels/NotEnoughCoinsPanel.h"
#include "frontend/panels/SettingsPanel.h"
#include "frontend/panels/ShopPanel.h"
#include "frontend/widgets/AnimatedToggle.h"
#include "frontend/widgets/DailyRewardSlot.h"
#include "frontend/widgets/FighterIconSlot.h"
#include "frontend/widgets/LevelBarSlot.h"
#include "frontend/widgets/WorldProgressBar.h"

namespace vantor {

void RegisterFrontendTypes(TypeRegistry& types) {
    types.AddComponent<UINavigator>("UINavigator");
    types.AddComponent<UIFlowController>("UIFlowController");
    types.AddComponent<GameManager>("GameManager");
    types.AddComponent<SplashLoader>("SplashLoader");
    types.AddComponent<WorldRegistry>("WorldRegistry");
    types.AddComponent<DailyRewardPanel>("DailyRewardPanel");
    types.AddComponent<MainMenuPanel>("MainMenuPanel");
    types.AddComponent<NewComboUnlockPanel>("NewComboUnlockPanel");
    types.AddComponent<NotEnoughCoinsPanel>("NotEnoughCoinsPanel");
    types.AddComponent<SettingsPanel>("SettingsPanel");
    types.AddComponent<ShopPanel>("ShopPanel");
    types.AddComponent<AnimatedToggle>("AnimatedToggle");
    types.AddComponent<DailyRewardSlot>("DailyRewardSlot");
    types.AddComponent<FighterIconSlot>("FighterIconSlot");
    types.AddComponent<LevelBarSlot>("LevelBarSlot");
    types.AddComponent<WorldProgressBar>("WorldProgressBar");
}

}  // namespace vantor
