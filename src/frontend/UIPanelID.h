#pragma once

namespace vantor {

/// Names a screen of the front end. Which panel bears which id is up to the scene's `UINavigator`.
enum class UIPanelID {
    Settings,
    DailyReward,
    MainMenu,
    Shop,
    NewComboUnlock,
    VSScreen,
    Gameplay,
    KOScreen,
    LevelComplete,
    LevelFail,
    HeroUnlock,
    NotEnoughCoins,
};

}  // namespace vantor
