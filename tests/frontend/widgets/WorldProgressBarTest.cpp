/*
 * Opens a menu scene, gives it a hand-written list of worlds and checks the dots, markers, names
 * and icons that the progress bar shows for a chosen world and level. `Refresh` does the whole
 * set-up, and its order matters: the scene first, then the level, then the registry, and only then
 * the bar's own refresh. The lookup helpers search the open scene at each call, so they stay valid
 * after another `Refresh`.
 */
#include "frontend/widgets/WorldProgressBar.h"

#include "battle/level/LevelManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "frontend/FrontendTest.h"
#include "frontend/WorldRegistry.h"

namespace vantor {
namespace {

// The four levels are the cases the tests index as 0 to 3: a reward, a plain level, a boss, and a
// boss with an icon of its own. This world has an icon and the second has none, which the icon
// checks rely on.
constexpr const char* FIRST = R"({"WorldName": "First", "WorldIcon": "art/worlds/dojo.svg",
    "Levels": [{"IndicatorType": "Reward"}, {}, {"IndicatorType": "Boss"},
               {"IndicatorType": "Boss", "CustomIndicatorIcon": "art/icons/star.svg"}]})";
constexpr const char* SECOND = R"({"WorldName": "Second", "Levels": [{}]})";

class WorldProgressBarTest : public FrontendTest {
protected:
    void Refresh(const std::string& worlds, int world, int level, const std::string& scene = "Gameplay") {
        Open(scene);
        LevelManager::Instance()->GoToLevel(world, level);
        // The scene has to bring a registry, since the instance is dereferenced. The frames that
        // follow let it go before another takes its place.
        WorldRegistry::Instance()->Destroy();
        RunFrames(2);
        Spawn(R"({"components": {"WorldRegistry": {"_worlds": [)" + worlds + "]}}}");
        At("MainMenu").GetInChildren<WorldProgressBar>()->Refresh();
        RunFrames(1);
    }

    static auto Dots() { return At("MainMenu/Dots").Children(); }
    static Image& Part(std::size_t dot, std::string_view name) { return *Dots()[dot]->Find(name)->Get<Image>(); }
    static bool ShowsIcon(const std::string& name) { return At("MainMenu/" + name).Get<Image>()->IsEnabled(); }
};

TEST_F(WorldProgressBarTest, MarksEachLevelOfTheOnlyWorld) {
    Refresh(FIRST, 0, 1);
    EXPECT_EQ(TextAt("MainMenu/NextWorldName"), "");
    EXPECT_FALSE(ShowsIcon("NextWorldIcon"));

    ASSERT_EQ(Dots().size(), 4);
    // Level 1 is the current one, so dot 0 lies behind it and dots 2 and 3 ahead. Colours change
    // on either side of the current level, and the two ahead match.
    EXPECT_NE(Part(0, "Dot").GetColor(), Part(1, "Dot").GetColor());
    EXPECT_NE(Part(1, "Dot").GetColor(), Part(2, "Dot").GetColor());
    EXPECT_EQ(Part(2, "Dot").GetColor(), Part(3, "Dot").GetColor());

    EXPECT_EQ(Part(0, "Icon").GetSprite()->Name(), "gift");
    EXPECT_FALSE(Part(1, "Marker").IsActiveAndEnabled());
    EXPECT_EQ(Part(2, "Icon").GetSprite()->Name(), "skull");
    EXPECT_EQ(Part(3, "Icon").GetSprite()->Name(), "star");
}

TEST_F(WorldProgressBarTest, ADotOfItsOwnColoursTheMarkersOfRewardsAndBosses) {
    WriteAsset("ui/widgets/TintedDot.json", R"({"type": "Template", "extends": "ui/widgets/LevelDot",
        "components": {"LevelBarSlot": {"_rewardPointerColor": "#00ff00", "_bossPointerColor": "#0000ff"}}})");
    WriteAsset("scenes/TintedDots.json", R"({"extends": "scenes/Gameplay", "patch": {
        "MainMenu": {"children": {"ProgressBar": {"components": {
            "WorldProgressBar": {"_levelBarPrefab": "ui/widgets/TintedDot"}}}}}}})");
    Refresh(FIRST, 0, 1, "TintedDots");
    EXPECT_EQ(Part(0, "Marker").GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(Part(2, "Marker").GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(Part(3, "Marker").GetColor(), (Color{0, 0, 1, 1}));
}

TEST_F(WorldProgressBarTest, AMarkerWithNoPictureToShowShowsNone) {
    WriteAsset("scenes/NoGifts.json", R"({"extends": "scenes/Gameplay", "patch": {"MainMenu": {"children": {
        "ProgressBar": {"components": {"WorldProgressBar": {"_defaultRewardIcon": null}}}}}}})");
    Refresh(FIRST, 0, 1, "NoGifts");
    // Only the picture is switched off, not the marker around it, and the bosses keep theirs
    // because the null applies to rewards alone.
    EXPECT_TRUE(Part(0, "Marker").IsActiveAndEnabled());
    EXPECT_FALSE(Part(0, "Icon").IsEnabled());
    EXPECT_TRUE(Part(2, "Icon").IsEnabled());
}

TEST_F(WorldProgressBarTest, EachWorldIsFollowedByTheNextAndTheLastByTheFirst) {
    Refresh(std::string(FIRST) + "," + SECOND, 0, 0);
    EXPECT_EQ(TextAt("MainMenu/NextWorldName"), "Second");
    // World 1 is the last of two, so the next one wraps round to world 0.
    Refresh(std::string(FIRST) + "," + SECOND, 1, 0);
    EXPECT_EQ(TextAt("MainMenu/CurrentWorldName"), "Second");
    EXPECT_FALSE(ShowsIcon("CurrentWorldIcon"));
    EXPECT_EQ(TextAt("MainMenu/NextWorldName"), "First");
    EXPECT_TRUE(ShowsIcon("NextWorldIcon"));
}

TEST_F(WorldProgressBarTest, AWorldThatTheRegistryLacksIsWarnedAbout) {
    Refresh(FIRST, 1, 0);
    EXPECT_TRUE(Logged("World index 1 out of range."));
}

TEST_F(WorldProgressBarTest, IsBlankWithoutWorlds) {
    Refresh("", 0, 0);
    EXPECT_TRUE(Dots().empty());
    // The joined text is empty only if both names are.
    EXPECT_EQ(TextAt("MainMenu/CurrentWorldName") + TextAt("MainMenu/NextWorldName"), "");
    EXPECT_FALSE(ShowsIcon("CurrentWorldIcon") || ShowsIcon("NextWorldIcon"));
}

TEST_F(WorldProgressBarTest, ASceneWithoutWorldsLeavesTheBarAsItWas) {
    Refresh(FIRST, 0, 1);
    WorldRegistry::Instance()->Destroy();
    RunFrames(1);
    At("MainMenu").GetInChildren<WorldProgressBar>()->Refresh();
    EXPECT_EQ(Dots().size(), 4);
    EXPECT_EQ(TextAt("MainMenu/CurrentWorldName"), "First");
}

}  // namespace
}  // namespace vantor
