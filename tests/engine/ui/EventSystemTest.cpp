/*
 * Sends pointer events at a canvas with one button and checks who gets them: the interface,
 * counted in clicks, or the game behind it, counted in strokes. Where a press goes down settles
 * which of the two has it until it is lifted, and the tests vary what lies under that point:
 * popups, groups, sliders and immediate-mode controls. Events posted through Send are handled one
 * to a frame, so the state after each can be checked before the next.
 */
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Slider.h"

namespace vantor {
namespace {

using Kind = PointerEvent::Kind;

// The button is 200 by 100 in the middle of a 1080 by 1920 screen, so it spans 440 to 640 across
// and 910 to 1010 down. The first point is its centre, the second well clear of it.
constexpr Vec2 ON_BUTTON{540, 960};
constexpr Vec2 ELSEWHERE{100, 100};

class EventSystemTest : public InterfaceTest {
protected:
    EventSystemTest() {
        SpawnCanvas(R"({"Decoration": {"components": {"Image": {}}},
            "Go": {"components": {"Rect": {"size": [200, 100]}, "Button": {}},
                   "children": {"Label": {"components": {"Text": {"text": "Go"}}}}}})");
        Go().OnClick.Subscribe(this, [this] { ++clicks; });
        Pointer::Current().OnPressed.Subscribe(this, [this] { ++strokes; });
    }

    static Button& Go() { return *Named("Go").Get<Button>(); }

    // A press that the interface takes must leave strokes alone, even when it ends in no click.
    int clicks = 0;
    int strokes = 0;
};

TEST_F(EventSystemTest, APressOnAButtonNeverStartsAStroke) {
    TapAt(ON_BUTTON);
    EXPECT_EQ(clicks, 1);

    // Three presses that come to nothing: lifted away from the button, cancelled on it, and made
    // while it is out of use. The last is still taken by the button, so it does not fall through
    // as a stroke.
    Send(Kind::Down, ON_BUTTON);
    Send(Kind::Move, ELSEWHERE);
    Send(Kind::Up, ELSEWHERE);
    Send(Kind::Down, ON_BUTTON);
    Send(Kind::Cancel, ON_BUTTON);
    Go().SetInteractable(false);
    TapAt(ON_BUTTON);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(strokes, 0);
}

TEST_F(EventSystemTest, AStrokePassesDecorationAndMayEndOnAButton) {
    // The press began beside the button, so lifting it on the button does not click.
    Send(Kind::Down, ELSEWHERE);
    Send(Kind::Move, ON_BUTTON);
    Send(Kind::Up, ON_BUTTON);
    EXPECT_EQ(strokes, 1);
    EXPECT_EQ(clicks, 0);

    // A press that comes before the last one was lifted ends it: the button is let go and not clicked.
    Send(Kind::Down, ON_BUTTON);
    Send(Kind::Down, ELSEWHERE);
    Send(Kind::Up, ON_BUTTON);
    EXPECT_EQ(strokes, 2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, APopupBlocksFromTheMomentItShows) {
    SceneObject& popup =
        SpawnCanvas(R"({"Dim": {"components": {"Image": {"blocks": true}, "Transition": {"scale": 0}}}})", 1);
    popup.SetActive(false);
    Go().OnClick.Subscribe(this, [&popup] { popup.SetActive(true); });

    // The first tap opens the popup from inside the click handler. The second, aimed at the same
    // button, and the third, beside it, must both land on the popup, although its picture starts
    // from a scale of 0.
    PostTap("Go");
    PostTap("Go");
    TapAt(ELSEWHERE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(strokes, 0);
}

TEST_F(EventSystemTest, AButtonThatGoesAwayUnderTheFingerIsNotClicked) {
    Send(Kind::Down, ON_BUTTON);
    // Bringing the button back after the lift must not revive the old press. The second half does
    // the same with a button destroyed while it is held.
    Named("Go").SetActive(false);
    Send(Kind::Up, ON_BUTTON);
    Named("Go").SetActive(true);
    Send(Kind::Down, ON_BUTTON);
    Named("Go").Destroy();
    RunFrames(1);
    Send(Kind::Up, ON_BUTTON);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, AGroupPutsItsButtonsOutOfUseOrLetsPressesThrough) {
    // A later canvas of the same order lies on top, and a button without a Rect fills it, so Top
    // covers Go. Out of use, it still takes the press: neither button is clicked.
    SceneObject& locked =
        SpawnCanvas(R"({"Top": {"components": {"CanvasGroup": {"interactable": false}, "Button": {}}}})");
    Named("Top").Get<Button>()->OnClick.Subscribe(this, [] { FAIL(); });
    TapAt(ON_BUTTON);
    EXPECT_EQ(clicks, 0);

    // Top has to go first, or the press that Ghost lets through would stop there instead of
    // reaching Go.
    locked.SetActive(false);
    SpawnCanvas(R"({"Ghost": {"components": {"CanvasGroup": {"blocks": false}, "Button": {}}}})");
    TapAt(ON_BUTTON);
    EXPECT_EQ(clicks, 1);

    // One that says neither keeps its buttons in use and takes the press.
    bool plainClicked = false;
    SpawnCanvas(R"({"Plain": {"components": {"CanvasGroup": {}, "Button": {}}}})");
    Named("Plain").Get<Button>()->OnClick.Subscribe(this, [&] { plainClicked = true; });
    TapAt(ON_BUTTON);
    EXPECT_TRUE(plainClicked);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WhileHeldOnlyWhatRunsWhileHeldTakesInput) {
    SpawnCanvas(R"({"Close": {"components": {"Rect": {"anchor": "TopLeft", "size": [200, 200]}, "Button": {}}}})")
        .RunWhileHeld();
    Named("Close").Get<Button>()->OnClick.Subscribe(this, [this] { engine->Release(); });
    // From here on the button in the middle is deaf, while Close, whose canvas runs while held,
    // covers ELSEWHERE and releases the engine when tapped.
    engine->Hold();
    TapAt(ON_BUTTON);
    EXPECT_EQ(clicks, 0);
    TapAt(ELSEWHERE);
    EXPECT_FALSE(engine->IsHeld());
}

TEST_F(EventSystemTest, ASliderShowsItsValueAndFollowsTheFingerUnlessOutOfUse) {
    SpawnCanvas(R"({"Volume": {
        "components": {"Rect": {"anchor": "TopLeft", "size": [400, 200]}, "Slider": {"knob": "Knob", "value": 0.75}},
        "children": {"Knob": {"components": {"Rect": {"size": [40, 40]}}}}}})");
    Slider& slider = *Named("Volume").Get<Slider>();
    std::vector<float> told;
    slider.OnValueChanged.Subscribe(this, [&told](float value) { told.push_back(value); });
    RunFrames(1);
    // The knob's left edge travels 400 - 40 = 360 pixels, so a value of 0.75 puts it at 270.
    EXPECT_EQ(EdgesOf("Knob"), (Edges{270, 80, 310, 120})) << "as its asset says, before any touch";
    // The finger is measured against the full width: 100 / 400 = 0.25. Later, at 900, it is past
    // the right end and the value stops at 1, though the finger has also left the slider
    // downwards.
    Send(Kind::Down, {100, 50});
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    Send(Kind::Move, {900, 700});
    Send(Kind::Up, {900, 700});
    EXPECT_EQ(EdgesOf("Knob"), (Edges{360, 80, 400, 120}));

    slider.SetInteractable(false);
    TapAt({100, 50});
    EXPECT_EQ(slider.Value(), 1);
    // Setting the value it already has tells nobody, and neither does the quiet setter, so the
    // list still ends at 1.
    slider.SetValue(1);
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_EQ(told, (std::vector{0.25f, 1.0f})) << "each change, and only a change";
}

TEST_F(EventSystemTest, AnImmediateButtonReportsEachClickOnce) {
    int presses = 0;
    Gui::Current().OnPass.Subscribe(this, [&presses](Gui& gui) {
        presses += gui.Button({{50, 50}, {150, 150}}, "Logs");
    });
    // One frame goes first so that the immediate button has been laid out before it is tapped. The
    // three frames later on would show up a click that was reported more than once.
    RunFrames(1);
    TapAt(ELSEWHERE);
    PostTap("Logs");
    RunFrames(3);
    TapAt(ON_BUTTON);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(strokes, 0);
}

// An overlay of labels, such as the recogniser's, lies over the fight without taking its strokes.
TEST_F(EventSystemTest, APressOnAnImmediateLabelOrBoxReachesTheGame) {
    Gui::Current().OnPass.Subscribe(this, [](Gui& gui) {
        // Both rectangles enclose ELSEWHERE, where the tap is made.
        gui.Box({{40, 40}, {160, 160}}, WHITE.WithAlpha(0.5f));
        gui.Label({{50, 50}, {150, 150}}, "Scores", 14, WHITE);
    });
    RunFrames(1);
    TapAt(ELSEWHERE);
    EXPECT_EQ(strokes, 1);
}

TEST_F(EventSystemTest, AnImmediateLabelOrButtonIsBareTextInItsOwnFont) {
    Gui::Current().OnPass.Subscribe(this, [](Gui& gui) {
        gui.Label({{0, 0}, {100, 20}}, "Coins", 14, WHITE, true);
        gui.Button({{0, 40}, {100, 80}}, "Add");
    });
    RunFrames(1);
    UIDrawList list;
    Gui::Current().Draw(list);

    std::vector<std::pair<std::string_view, TextStyle>> texts;
    for (const UIDrawItem& item : list) {
        if (const auto* run = std::get_if<TextRun>(&item.content)) texts.emplace_back(run->text, run->style);
    }
    // Stops here if a text is missing, since the lines below index both.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].first, "Coins");
    EXPECT_EQ(texts[0].second.font, Font::Black);
    EXPECT_EQ(texts[0].second.align, Anchor::Left);
    EXPECT_EQ(texts[1].first, "Add");
    EXPECT_EQ(texts[1].second.font, Font::Plain);
    EXPECT_EQ(texts[1].second.align, Anchor::Center);
    for (const auto& [text, style] : texts) {
        EXPECT_EQ(style.outline, 0) << text;
        EXPECT_EQ(style.shadow, 0) << text;
    }
}

}  // namespace
}  // namespace vantor
