/*
 * Drags, flicks and wheels a column of cards inside a shorter window and checks where the content
 * comes to rest and which cards were clicked. The content is 4 * 300 = 1200 high and the window
 * 400, so it scrolls from 0 to 800. Speed comes from how far the finger moves per frame, which is
 * why the tests choose the number of frames of a drag and lift the finger themselves.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/RectTransform.h"

namespace vantor {
namespace {

using Kind = PointerEvent::Kind;

/// A window 400 high on four cards of 300 each.
class ScrollRectTest : public InterfaceTest {
protected:
    ScrollRectTest() {
        SpawnCanvas(R"({"Window": {
            "components": {"Rect": {"anchor": "TopLeft", "size": [300, 400]}, "ScrollRect": {"content": "Cards"}},
            "children": {"Cards": {
                "components": {"Rect": {"anchor": "Top"}, "GridLayout": {"cell": [300, 300], "columns": 1}},
                "children": {"A": {}, "B": {}, "C": {}, "D": {}}}}}})");
        // Each click adds the card's name, so the string shows which cards were clicked, in what
        // order and how often.
        for (const auto& card : Named("Cards").Children()) {
            card->Add<Button>().OnClick.Subscribe(this, [this, name = card->Name()] { clicked += name; });
        }
    }

    // Content moves up, to a negative y, as it is scrolled towards its end.
    static float Scrolled() { return -Named("Cards").LocalPosition().y; }

    // Leaves the finger down at toY; the caller sends the Up, or more moves before it.
    void Drag(float fromY, float toY, int frames) {
        Send(Kind::Down, {150, fromY});
        for (int i = 1; i <= frames; ++i) Send(Kind::Move, {150, Lerp(fromY, toY, static_cast<float>(i) / frames)});
    }

    std::string clicked;
};

TEST_F(ScrollRectTest, ADragScrollsWithoutClickingAndGlidesOn) {
    Drag(250, 100, 5);
    EXPECT_NEAR(Scrolled(), 150, 0.1f);
    Send(Kind::Up, {150, 100});
    RunSeconds(3);
    EXPECT_GT(Scrolled(), 300);
    EXPECT_LT(Scrolled(), 700) << "as far as the drag's own speed carries it, short of the end at 800";
    EXPECT_EQ(clicked, "");
}

TEST_F(ScrollRectTest, AFlickGlidesTheWayOfItsOwnFingerWhateverTheLastOneLeft) {
    Drag(300, 270, 1);
    Pointer::Current().Post({Kind::Move, {150, 190}});  // lifted in the frame of its last move
    Send(Kind::Up, {150, 190});
    RunSeconds(3);
    const float rest = Scrolled();
    ASSERT_GT(rest, 200);

    // The finger moves 35 pixels the other way. Ending more than 100 back takes a glide in the new
    // direction, with nothing left of the upward flick.
    Drag(300, 330, 1);
    Send(Kind::Move, {150, 335});
    Send(Kind::Up, {150, 335});
    RunSeconds(3);
    EXPECT_LT(Scrolled(), rest - 100);

    // Caught while it still glides fast. The press goes to a card, so only the drag itself stops the glide.
    Drag(300, 220, 1);
    Send(Kind::Up, {150, 220});
    RunFrames(3);
    const float caught = Scrolled();
    Drag(300, 330, 1);
    Send(Kind::Move, {150, 335});
    Send(Kind::Up, {150, 335});
    RunSeconds(3);
    EXPECT_LT(Scrolled(), caught - 100);
}

TEST_F(ScrollRectTest, AFrameThatTakesNoTimeLeavesTheDragAndItsGlideAsTheyWere) {
    // The finger covers 100 pixels in all, the first 50 in a frame of no length. Resting beyond
    // 100 shows that a glide followed; stopping short of 800 shows that the empty frame did not
    // give it a boundless speed.
    Send(Kind::Down, {150, 250});
    Pointer::Current().Post({Kind::Move, {150, 200}});
    RunFrames(1, 0);
    Send(Kind::Move, {150, 150});
    Send(Kind::Up, {150, 150});
    RunFrames(1, 0);
    RunSeconds(3);
    EXPECT_GT(Scrolled(), 100);
    EXPECT_LT(Scrolled(), 800);
}

TEST_F(ScrollRectTest, ItResistsBeyondAnEndAndSpringsBack) {
    Drag(50, 350, 5);
    // The finger pulls 300 pixels past the start, and the content follows by less than half of
    // that.
    EXPECT_LT(Scrolled(), 0);
    EXPECT_GT(Scrolled(), -150);
    Send(Kind::Up, {150, 350});
    RunSeconds(2);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollRectTest, TheWheelStopsAtTheEndAndWhatIsClippedTakesNoTap) {
    // Card B reaches from 300 to 600, but the window ends at 400, so this tap falls on its clipped
    // part.
    TapAt({150, 500});
    const Tween centring = Tweens::Move(Named("Cards"), {0, -100, 0}, 5);
    // The wheel must end the tween, which would otherwise pull the cards away from where the wheel
    // put them.
    Send(Kind::Wheel, {150, 100}, -50);
    EXPECT_FALSE(centring.IsActive());
    EXPECT_NEAR(Scrolled(), 800, 0.1f);
    // At a scroll of 800 this is 1100 down the content, inside D, which spans 900 to 1200.
    TapAt({150, 300});
    EXPECT_EQ(clicked, "D");
}

TEST_F(ScrollRectTest, TheWheelStopsAGlide) {
    Drag(350, 150, 4);
    Send(Kind::Up, {150, 150});
    RunFrames(2);
    Send(Kind::Wheel, {150, 100}, 1);
    const float placed = Scrolled();
    RunSeconds(2);
    EXPECT_EQ(Scrolled(), placed);
}

TEST_F(ScrollRectTest, ATapBesideTheCardsStopsAGlide) {
    // The cards stay 300 wide and centred, from 50 to 350, so a tap at 375 meets the window and no
    // card.
    Named("Window").Get<RectTransform>()->SetSize({400, 400});
    Named("Window").Add<Image>();
    Drag(350, 150, 4);
    Send(Kind::Up, {150, 150});
    RunFrames(2);
    TapAt({375, 200});
    const float placed = Scrolled();
    RunSeconds(2);
    EXPECT_EQ(Scrolled(), placed);
    EXPECT_EQ(clicked, "");
}

TEST_F(ScrollRectTest, CentresACardAsFarAsTheEndsAllow) {
    const ScrollRect& scroll = *Named("Window").Get<ScrollRect>();
    Named("Cards").SetLocalPosition({0, -120, 0});
    // A card is centred at its middle less half the window: A gives 150 - 200 = -50, held at 0; B
    // gives 450 - 200 = 250; D gives 1050 - 200 = 850, held at 800. The present scroll of 120
    // plays no part.
    EXPECT_EQ(scroll.PositionCentering(Named("A")), Vec3(0));
    EXPECT_EQ(scroll.PositionCentering(Named("B")), Vec3(0, -250, 0));
    EXPECT_EQ(scroll.PositionCentering(Named("D")), Vec3(0, -800, 0));
}

}  // namespace
}  // namespace vantor
