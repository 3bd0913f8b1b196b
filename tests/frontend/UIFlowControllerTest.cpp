/*
 * Runs the flow controller's handlers in the game's scenes, by direct calls or by taps on buttons,
 * and checks which panels are up afterwards. Each test opens its scene first, because the
 * controllers are then reached through their instances. The navigator puts a panel up, and the
 * handler has to close it, keep it or lead on to another one.
 */
#include "frontend/UIFlowController.h"

#include "battle/level/LevelManager.h"
#include "engine/ui/Button.h"
#include "frontend/FrontendTest.h"
#include "frontend/UINavigator.h"
#include "frontend/panels/NewComboUnlockPanel.h"
#include "sound/UIButtonSFX.h"
#include "sound/UISFXController.h"

namespace vantor {
namespace {

using UIFlowControllerTest = FrontendTest;

TEST_F(UIFlowControllerTest, ADelayedPopupWaitsOnGameTimeAndClosesOverTheMenu) {
    Open();
    UINavigator::Instance()->GetPanel<NewComboUnlockPanel>(UIPanelID::NewComboUnlock)->Inject("Tornado", nullptr);
    UIFlowController::Instance()->ShowPanelDelayed(UIPanelID::NewComboUnlock, 1);
    // At half speed, 1.8 seconds of running give 0.9 seconds of game time, which is short of the
    // delay of 1. Another 0.4 seconds bring it to 1.1, and the popup is up.
    Time::SetScale(0.5f);
    RunSeconds(1.8f);
    EXPECT_FALSE(IsShown("NewComboUnlock"));
    RunSeconds(0.4f);
    EXPECT_EQ(TextAt("NewComboUnlock/ComboName"), "Tornado");

    Tap("GotItButton");
    EXPECT_FALSE(IsShown("NewComboUnlock"));
    EXPECT_TRUE(IsShown("MainMenu"));
}

TEST_F(UIFlowControllerTest, TheResultsCanLeadToTheShopAndTheMenu) {
    Open();
    const auto flow = UIFlowController::Instance();
    UINavigator::Instance()->ShowOnly(UIPanelID::LevelFail);
    flow->LevelFail_OnShop();
    EXPECT_TRUE(IsShown("Shop"));
    EXPECT_FALSE(IsShown("LevelFail"));

    UINavigator::Instance()->ShowOnly(UIPanelID::LevelComplete);
    flow->LevelComplete_OnMainMenu();
    RunFrames(3);
    EXPECT_TRUE(IsShown("MainMenu"));
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 1);
}

TEST_F(UIFlowControllerTest, WithoutAVideoEachOfferSaysSoAndStaysOpen) {
    Open();
    const std::pair<UIPanelID, const char*> offers[] = {{UIPanelID::LevelFail, "ReviveButton"},
                                                        {UIPanelID::NotEnoughCoins, "AddCoinsButton"},
                                                        {UIPanelID::LevelComplete, "ClaimButton"},
                                                        {UIPanelID::HeroUnlock, "ClaimButton"}};
    for (const auto& [id, button] : offers) {
        SCOPED_TRACE(NameOf(id));
        // Emptied for each offer, so that the count of one below is this offer's toast alone.
        device.toasts.clear();
        UINavigator::Instance()->ShowOnly(id);
        Tap(button);
        ASSERT_EQ(device.toasts.size(), 1u);
        EXPECT_EQ(device.toasts.front(), "No ad available. Please try again later.");
        EXPECT_EQ(device.lastToastLength, ToastLength::Short);
        EXPECT_TRUE(IsShown(NameOf(id)));
        // The button is looked up below its own panel, because two of the panels have a
        // ClaimButton. It has to stay usable so that the player can try again.
        EXPECT_TRUE(At(NameOf(id)).Find(button)->Get<Button>()->IsInteractable());
    }
}

TEST_F(UIFlowControllerTest, APopupThatIsClosedGoesAndLeavesTheMenuBehindIt) {
    Open();
    const auto flow = UIFlowController::Instance();
    // Pointers to the handlers let one loop close each popup in its own way.
    const std::pair<UIPanelID, void (UIFlowController::*)()> popups[] = {
        {UIPanelID::DailyReward, &UIFlowController::DailyReward_OnClose},
        {UIPanelID::HeroUnlock, &UIFlowController::HeroUnlock_OnClose},
        {UIPanelID::NewComboUnlock, &UIFlowController::NewCombo_OnGotIt}};
    for (const auto& [id, close] : popups) {
        SCOPED_TRACE(NameOf(id));
        // Each round starts from the menu alone and lays the popup over it with ShowPanel, since
        // ShowOnly would hide the menu that has to remain.
        UINavigator::Instance()->ShowOnly(UIPanelID::MainMenu);
        UINavigator::Instance()->ShowPanel(id);
        ASSERT_TRUE(IsShown(NameOf(id)));
        ((*flow).*close)();
        RunFrames(1);
        EXPECT_FALSE(IsShown(NameOf(id)));
        EXPECT_TRUE(IsShown("MainMenu"));
    }
}

TEST_F(UIFlowControllerTest, EveryButtonOfBothScenesClicks) {
    for (const char* scene : {"Splash", "Gameplay"}) {
        Open(scene);
        EXPECT_TRUE(UISFXController::Instance()) << scene;
        // Buttons on hidden panels count too, so the search includes inactive objects.
        for (const Button* button : World::Current().FindAll<Button>(Search::IncludeInactive)) {
            EXPECT_TRUE(button->Sibling<UIButtonSFX>()) << scene << ": " << button->Object().Name();
        }
    }
}

}  // namespace
}  // namespace vantor
