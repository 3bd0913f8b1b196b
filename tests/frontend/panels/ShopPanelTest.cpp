/*
 * Walks through the shop on the stock roster: browsing with arrows, cards and drags, buying,
 * selecting, and the coin display. The fixture opens the game and the shop before each test, and a
 * test with its own scene opens both again. One chosen fighter ties the parts together, since the
 * name, stat bars, preview, buttons, highlighted card and shelf position must all follow it.
 * Purchases go through PlayerCurrencyService and CharacterRoster, so the tests change those
 * directly and then look at what the shop shows.
 */
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "frontend/FrontendTest.h"
#include "frontend/panels/ShopPanel.h"
#include "frontend/widgets/FighterIconSlot.h"
#include "progression/CharacterRoster.h"
#include "progression/PlayerCurrencyService.h"

namespace vantor {
namespace {

class ShopPanelTest : public FrontendTest {
protected:
    ShopPanelTest() {
        Open();
        Tap("ShopButton");
    }

    // Indexes the roster in its own order, which is also the order of the cards and of the arrows.
    static const CharacterDefinition& Fighter(std::size_t index) { return *CharacterRoster::Instance()->All()[index]; }
    static bool CanPress(std::string_view path) { return At(path).Get<Button>()->IsInteractable(); }
};

TEST_F(ShopPanelTest, TheArrowsWalkTheRosterAndBringEachCardAndItsPriceIntoView) {
    EXPECT_FALSE(CanPress("Shop/PrevButton"));
    const auto cards = At("Shop").GetAllInChildren<FighterIconSlot>();
    ASSERT_EQ(cards.size(), CharacterRoster::Instance()->All().size());
    std::size_t mostFightersDrawn = 0;
    // Looks at the previews at every draw rather than after each tap, because two fighters
    // standing in one another for a single frame would be missed otherwise.
    engine->OnDraw.Subscribe(this, [&] {
        const auto previews = At("ShopPreviewPoint").Children();
        mostFightersDrawn = std::max<std::size_t>(
            mostFightersDrawn,
            std::ranges::count_if(previews, [](const auto& child) { return child->IsActiveSelf(); }));
    });

    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Gives the stat bars and the shelf time to arrive before they are measured.
        RunSeconds(0.6f);
        EXPECT_EQ(cards[i]->Character, &Fighter(i));
        EXPECT_EQ(TextAt("Shop/Name"), Fighter(i).CharacterName);
        // 350 health or 60 attack fills a bar. The result is clamped, so a fighter with 700 health
        // would still show 1.
        EXPECT_FLOAT_EQ(At("Shop/Health/Fill").Get<Image>()->FillAmount(), Clamp01(Fighter(i).MaxHealth / 350));
        EXPECT_FLOAT_EQ(At("Shop/Attack/Fill").Get<Image>()->FillAmount(), Clamp01(Fighter(i).AttackDamage / 60));
        // A fighter without a preview prefab leaves the stand empty, and must clear away the one
        // before it.
        EXPECT_EQ(At("ShopPreviewPoint").Children().size(), Fighter(i).PreviewPrefab ? 1 : 0);
        if (!Fighter(i).IsOwned) {
            EXPECT_EQ(TextAt("Shop/BuyButton"), Format::N0(Fighter(i).Price));
            EXPECT_TRUE(CanPress("Shop/BuyButton"));
        }

        const Rect card = UISystem::Current().Layout().Find(&cards[i]->Object())->ScreenRect();
        // The chosen card has to lie within the screen's width, so the shelf must have followed
        // the arrows.
        EXPECT_TRUE(card.min.x >= 0 && card.max.x <= Screen::Size().x) << Fighter(i).CharacterName;
        // On the last card this tap finds a locked button and changes nothing, which the check
        // after the loop confirms.
        Tap("NextButton");
    }
    EXPECT_FALSE(CanPress("Shop/NextButton"));
    EXPECT_EQ(mostFightersDrawn, 1u) << "the fighter that an arrow leaves is not drawn inside the next";

    Tap("CloseButton");
    EXPECT_TRUE(At("ShopPreviewPoint").Children().empty());
    // The handler refers to locals of this test, so it is removed before they go out of scope.
    engine->OnDraw.Unsubscribe(this);
}

TEST_F(ShopPanelTest, TheStatBarsAndTheShelfMoveAtThePaceAndEaseThatTheShopAssetGives) {
    WriteAsset("scenes/SlowBars.json", R"({"extends": "scenes/Gameplay", "patch": {"Shop": {"components": {
        "ShopPanel": {"_statBarFillDuration": 2, "_statBarFillEase": "Linear",
                      "_scrollCenterDuration": 2, "_scrollCenterEase": "Linear"}}}}})");
    Open("SlowBars");
    Tap("ShopButton");
    // Waits out the slow 2 s fill for the first fighter, so that the next one starts from a
    // settled value.
    RunSeconds(2.1f);
    const auto fill = [] { return At("Shop/Health/Fill").Get<Image>()->FillAmount(); };
    const float from = Clamp01(Fighter(0).MaxHealth / 350), to = Clamp01(Fighter(1).MaxHealth / 350);
    ASSERT_FLOAT_EQ(fill(), from);

    Tap("NextButton");
    RunSeconds(1);
    // Linear easing puts the bar midway after 1 s of 2 s. The tolerance is a twentieth of the
    // distance, whichever way the bar moves.
    EXPECT_NEAR(fill(), (from + to) / 2, 0.05f * std::abs(to - from));
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(fill(), to);

    // One card further along, the shelf slides to bring it to the middle.
    const auto shelf = [] { return At("Shop/Shelf/Cards").LocalPosition().x; };
    const float shelfFrom = shelf();
    Tap("NextButton");
    RunSeconds(1);
    const float halfway = shelf();
    RunSeconds(1.1f);
    // The shelf must have travelled a good way to the left, or the halfway check would pass on a
    // shelf that hardly moved.
    ASSERT_LT(shelf(), shelfFrom - 50);
    EXPECT_NEAR(halfway, (shelfFrom + shelf()) / 2, 0.05f * (shelfFrom - shelf()));
}

TEST_F(ShopPanelTest, ItsAssetMayWrapTheArrowsRoundAndNameThePanelForAShortfall) {
    WriteAsset("scenes/WrappingShop.json", R"({"extends": "scenes/Gameplay", "patch": {"Shop": {"components": {
        "ShopPanel": {"_wrapAround": true, "_notEnoughCoinsID": "DailyReward"}}}}})");
    Open("WrappingShop");
    Tap("ShopButton");
    const std::size_t last = CharacterRoster::Instance()->All().size() - 1;
    ASSERT_TRUE(CanPress("Shop/PrevButton"));
    // From the first fighter back to the last and the one before, then forward twice, over the end
    // and round to the first.
    Tap("PrevButton");
    EXPECT_EQ(TextAt("Shop/Name"), Fighter(last).CharacterName);
    Tap("PrevButton");
    EXPECT_EQ(TextAt("Shop/Name"), Fighter(last - 1).CharacterName);
    Tap("NextButton");
    Tap("NextButton");
    EXPECT_EQ(TextAt("Shop/Name"), Fighter(0).CharacterName);

    // On to the second fighter, who cannot be paid for with the empty purse. The panel named in
    // the scene opens in place of the usual one.
    Tap("NextButton");
    Tap("BuyButton");
    EXPECT_TRUE(IsShown("DailyReward"));
    EXPECT_FALSE(IsShown("NotEnoughCoins"));
}

TEST_F(ShopPanelTest, AnArrowTappedWhileTheShelfGlidesStopsTheGlideWithItsCardCentred) {
    RunSeconds(0.6f);
    const Vec2 shelf = *UISystem::Current().Locate("Shelf");
    Pointer::Current().Post({PointerEvent::Kind::Down, shelf});
    RunFrames(1);
    // Three moves of 20 pixels in successive frames, so that the shelf is still gliding when it is
    // let go.
    for (const float dx : {-20.0f, -40.0f, -60.0f}) {
        Pointer::Current().Post({PointerEvent::Kind::Move, shelf + Vec2(dx, 0)});
        RunFrames(1);
    }
    Pointer::Current().Post({PointerEvent::Kind::Up, shelf + Vec2(-60, 0)});
    RunFrames(1);
    // Tapped one frame after the release, while the glide is running. The 2 s that follow are
    // enough for a glide that was not stopped to carry the card away from the middle.
    Tap("NextButton");
    RunSeconds(2);

    EXPECT_EQ(TextAt("Shop/Name"), Fighter(1).CharacterName);
    const SceneObject& card = At("Shop").GetAllInChildren<FighterIconSlot>()[1]->Object();
    // Compares the shelf with the position that the scroll rect itself gives for centring this
    // card, to within one unit.
    EXPECT_NEAR(At("Shop/Cards").LocalPosition().x, At("Shelf").Get<ScrollRect>()->PositionCentering(card).x, 1);
}

TEST_F(ShopPanelTest, EachOpeningHighlightsJustTheChosenCardAndUnlocksAFighterWonMeanwhile) {
    Tap("NextButton");
    EXPECT_TRUE(At("RoccoCard/Highlight").IsActiveSelf());
    EXPECT_FALSE(At("KaiCard/Highlight").IsActiveSelf());
    Tap("CloseButton");
    ASSERT_FALSE(Fighter(2).IsOwned);
    CharacterRoster::Instance()->Unlock(&Fighter(2));  // as a hero unlocked after a level is

    Tap("ShopButton");
    // Gathers the names of all highlighted cards instead of checking one, so a highlight left on
    // RoccoCard, where the last visit ended, would fail as well.
    std::vector<std::string> highlighted;
    for (const FighterIconSlot* card : At("Shop").GetAllInChildren<FighterIconSlot>()) {
        if (card->Object().Find("Highlight")->IsActiveSelf()) highlighted.push_back(card->Object().Name());
        // The lock and the ownership must be opposites: an owned card without its lock, or a
        // locked card that is not owned.
        EXPECT_NE(card->Object().Find("Locked")->IsActiveSelf(), card->Character->IsOwned) << card->Object().Name();
    }
    EXPECT_EQ(highlighted, std::vector<std::string>{"KageCard"});
}

TEST_F(ShopPanelTest, ItsCoinsFollowTheBalanceWhileOpenAndAtEachOpening) {
    PlayerCurrencyService::Instance()->Add(1250);
    EXPECT_EQ(TextAt("Shop/CoinText"), "1,250");
    Tap("CloseButton");
    // Paid while the shop is closed, so the total of 2,000 can appear only if opening reads the
    // balance afresh.
    PlayerCurrencyService::Instance()->Add(750);
    Tap("ShopButton");
    EXPECT_EQ(TextAt("Shop/CoinText"), "2,000");
}

TEST_F(ShopPanelTest, OneCoinShortBuysNothingAndTheExactPriceBuysAndSelects) {
    const auto coins = PlayerCurrencyService::Instance();
    // One coin below the price, to test the comparison at its edge; the single coin added later
    // must be enough.
    coins->Add(Fighter(1).Price - 1);
    Tap("NextButton");
    Tap("BuyButton");
    EXPECT_TRUE(IsShown("You need 1 more coins!"));
    EXPECT_EQ(TextAt("NotEnoughCoins/AddCoinsButton"), "+500") << "what its video pays";
    EXPECT_FALSE(Fighter(1).IsOwned);
    EXPECT_TRUE(At("RoccoCard/Locked").IsActiveSelf());

    // No advertisements were started in this test, so the button yields a toast and the balance
    // does not move.
    Tap("AddCoinsButton");
    EXPECT_EQ(device.toasts.size(), 1) << "no advertisement is ready";
    EXPECT_EQ(coins->Balance(), Fighter(1).Price - 1);

    // Dismisses the notice, and leaves the shop below it on the same fighter, ready for the second
    // try.
    Tap("CloseButton");
    coins->Add(1);
    Tap("BuyButton");
    EXPECT_EQ(CharacterRoster::Instance()->SelectedCharacter(), &Fighter(1));
    // The exact price was taken, leaving nothing.
    EXPECT_EQ(TextAt("Shop/CoinText"), "0");
    EXPECT_EQ(TextAt("Shop/SelectButton"), "Selected");
    EXPECT_FALSE(CanPress("Shop/SelectButton"));
    EXPECT_FALSE(IsShown("BuyButton"));
    EXPECT_FALSE(At("RoccoCard/Locked").IsActiveSelf()) << "its card has lost its lock";

    // Back to the first fighter, who is owned but no longer chosen.
    Tap("PrevButton");
    EXPECT_EQ(TextAt("Shop/SelectButton"), "Select");
    Tap("SelectButton");
    EXPECT_EQ(CharacterRoster::Instance()->SelectedCharacter(), &Fighter(0));
    EXPECT_EQ(TextAt("Shop/SelectButton"), "Selected");
    EXPECT_FALSE(CanPress("Shop/SelectButton"));
}

TEST_F(ShopPanelTest, ACardTappedPunchesAsFarAndAsLongAsItsAssetSays) {
    // A card on its own, with a punch of half its size for 0.4 s, so its movement can be measured
    // apart from the shop's.
    SceneObject& card = Spawn(R"({"components": {"FighterIconSlot": {
        "_punchScale": 0.5, "_punchDuration": 0.4, "_punchVibrato": 1}}})");
    card.Get<FighterIconSlot>()->PlayClickAnimation();
    float farthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        farthest = std::max(farthest, std::abs(card.LocalScale().x - 1));
    }
    // The scale must stray well towards the 0.5 asked for, which a punch of a smaller fixed size
    // would not do.
    EXPECT_GT(farthest, 0.3f);
    RunSeconds(0.2f);
    EXPECT_NEAR(card.LocalScale().x, 1, 1e-4f) << "back at rest after its 0.4 s";

    card.Get<FighterIconSlot>()->PlayClickAnimation();
    RunFrames(3);
    // Interrupts the first punch while the card is out of shape. If the second took that scale as
    // its rest, the card would settle there and not at 1.
    card.Get<FighterIconSlot>()->PlayClickAnimation();
    RunSeconds(0.6f);
    EXPECT_NEAR(card.LocalScale().x, 1, 1e-4f) << "a tap in the middle of a punch punches again from rest";
}

TEST_F(ShopPanelTest, ATappedCardPunchesAndShowsItsFighter) {
    RunSeconds(0.6f);
    const SceneObject& card = At("Shop/RoccoCard");
    Tap("RoccoCard");
    // Follows the largest departure from rest over the frames, since a punch swings back and a
    // single reading could fall where it crosses 1.
    float farthest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1);
        farthest = std::max(farthest, std::abs(card.LocalScale().x - 1));
    }
    EXPECT_GT(farthest, 0.02f);
    EXPECT_EQ(TextAt("Shop/Name"), Fighter(1).CharacterName);
}

TEST_F(ShopPanelTest, AShopMadeWithoutItsShelfOrItsBarsStillOpensAndCloses) {
    // None of the panel's references are set, so showing and hiding must each cope without a
    // shelf, bars or cards.
    auto& bare = *Spawn(R"({"components": {"ShopPanel": {}}})").Get<ShopPanel>();
    bare.Show();
    RunFrames(1);
    bare.Hide();
    RunFrames(1);
    EXPECT_FALSE(bare.IsVisible());
}

}  // namespace
}  // namespace vantor
