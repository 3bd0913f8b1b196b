/*
 * Drives a navigator over three small panels and one preview point that are spawned from JSON,
 * without the game's scenes. The panels note each show and hide in a journal kept in the app
 * state, which gives the order of the calls, while other checks read the objects' active state and
 * the log.
 */
#include "frontend/UINavigator.h"

#include "engine/core/AppState.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

struct Journal {
    // Hands the notes over and clears them, so that each check sees only what happened since the
    // last one.
    std::string Take() { return std::exchange(text, {}); }

    std::string text;
};

class NotedPanel final : public UIPanel {
    void OnShow() override { AppState<Journal>().text += "+" + Object().Name(); }
    void OnHide() override { AppState<Journal>().text += "-" + Object().Name(); }
};

// Is neither registered nor spawned: it serves as a type that no panel here has, so a lookup by it
// must give null.
class OtherPanel final : public UIPanel {};

class UINavigatorTest : public EngineTest {
protected:
    UINavigatorTest() {
        types.AddComponent<UINavigator>("UINavigator");
        types.AddComponent<NotedPanel>("NotedPanel");
    }

    // The text goes into the JSON as it is, so it has to be a whole array. Its entries refer to
    // the children A, B and C by name.
    UINavigator& Navigator(const std::string& panels) {
        Spawn(R"({"components": {"UINavigator": {"_previewSpawnPoints": ["Point"], "_panels": )" + panels + R"(}},
                  "children": {"Point": {}, "A": {"components": {"NotedPanel": {}}},
                               "B": {"components": {"NotedPanel": {}}}, "C": {"components": {"NotedPanel": {}}}}})");
        return *UINavigator::Instance();
    }

    static bool IsActive(std::string_view name) { return World::Current().Find(name)->IsActiveInHierarchy(); }
};

TEST_F(UINavigatorTest, ShowOnlyHidesEveryPanelInOrderAndShowsItsTargetAfresh) {
    auto& navigator = Navigator(R"([{"ID": "Shop", "Panel": "A"}, {"ID": "MainMenu", "Panel": "B"},
                                    {"ID": "Shop", "Panel": "C"}])");
    EXPECT_EQ(AppState<Journal>().Take(), "-A-B-C");

    navigator.ShowPanel(UIPanelID::Shop);
    // C is already up, yet it is hidden and shown again. ShowPanel notes +C, then ShowOnly notes
    // -C in the first entry's place, -B, and +C. A has lost its id to C and is left alone.
    navigator.ShowOnly(UIPanelID::Shop);

    EXPECT_EQ(AppState<Journal>().Take(), "+C-C-B+C") << "the later panel takes the place of the first of its id";
    EXPECT_TRUE(IsActive("C"));
    EXPECT_FALSE(IsActive("A") || IsActive("B"));
}

TEST_F(UINavigatorTest, OnlyPopupsHideThePreviews) {
    auto& navigator = Navigator(R"([{"ID": "Settings", "Panel": "A"}, {"ID": "HeroUnlock", "Panel": "B"},
                                    {"ID": "NotEnoughCoins", "Panel": "C"}])");
    navigator.ShowPanel(UIPanelID::NotEnoughCoins);
    EXPECT_TRUE(IsActive("Point"));

    navigator.ShowPanel(UIPanelID::Settings);
    navigator.ShowPanel(UIPanelID::HeroUnlock);
    // Closing one panel must not bring the point back while HeroUnlock is still up.
    navigator.HidePanel(UIPanelID::Settings);
    EXPECT_FALSE(IsActive("Point"));

    navigator.HidePanel(UIPanelID::HeroUnlock);
    EXPECT_TRUE(IsActive("Point"));
}

TEST_F(UINavigatorTest, WarnsAboutMissingPanels) {
    // The first entry names no panel, so it is skipped with a warning, and showing its id later
    // finds nothing registered.
    auto& navigator = Navigator(R"([{"ID": "Shop"}, {"ID": "MainMenu", "Panel": "A"}])");
    EXPECT_TRUE(Logged("[UINavigator] 'Shop' has no UIPanel assigned — skipped."));

    navigator.ShowPanel(UIPanelID::Shop);
    EXPECT_TRUE(Logged("[UINavigator] Panel 'Shop' not registered."));

    EXPECT_NE(navigator.GetPanel<NotedPanel>(UIPanelID::MainMenu), nullptr);
    EXPECT_EQ(navigator.GetPanel<OtherPanel>(UIPanelID::MainMenu), nullptr);
    EXPECT_EQ(CountLogged("[UINavigator] Panel 'MainMenu' not found or wrong type."), 1);
}

}  // namespace
}  // namespace vantor
