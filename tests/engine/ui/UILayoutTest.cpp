/*
 * Spawns canvases from JSON and checks the interface that comes of them: where rectangles land,
 * what rows and grids do with their children, and how transitions, idle motions, toasts, buttons
 * and sprites are drawn. Places are read with EdgesOf, the picture from the layout's draw list;
 * the two differ while something is animated. Many tests take the front item of that list, so they
 * keep a single picture on the screen. Several set the time scale to nought to show that the
 * interface moves on real time.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/core/Guard.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace vantor {
namespace {

using UILayoutTest = InterfaceTest;

TEST_F(UILayoutTest, PlacesRectanglesByAnchorSizeAndMargin) {
    // A size below nought is taken off the parent's: 1080 - 80 = 1000 wide. An area is a share of
    // the parent, here 540 to 1080 across, with the margin taken off inside it. An anchor is also
    // the point of the box that is put there: 0.25 * 1080 = 270, less 0.25 * 80, gives 250.
    const std::pair<std::string, Edges> cases[] = {
        {R"({})", {0, 0, 1080, 1920}},
        {R"({"size": [100, 200]})", {490, 860, 590, 1060}},
        {R"({"anchor": "TopRight", "at": [-40, 30], "size": [100, 50]})", {940, 30, 1040, 80}},
        {R"({"anchor": "Bottom", "size": [-80, 120]})", {40, 1800, 1040, 1920}},
        {R"({"area": [0.5, 0, 1, 0.5], "margin": [10, 20, 30, 40]})", {550, 20, 1050, 920}},
        {R"({"anchor": [0.25, 0], "size": [80, 10]})", {250, 0, 330, 10}},
    };
    for (const auto& [rect, edges] : cases) {
        SceneObject& canvas = SpawnCanvas(R"({"Box": {"components": {"Rect": )" + rect + "}}}");
        EXPECT_EQ(EdgesOf("Box"), edges) << rect;
        // The old canvas is gone before the next one comes, as each case looks up its object under
        // the same name.
        canvas.Destroy();
        RunFrames(1);
    }
}

TEST_F(UILayoutTest, KeepsTheReferenceAreaInsideAnyScreen) {
    SpawnCanvas(R"({"Box": {"components": {"Rect": {"size": [1080, 1920]}}}})");
    Screen::SetSize({450, 1000});
    // The smaller of the two scales counts: 450 / 1080 makes the box 800 high, with 100 left over
    // above and below. On the wide screen 720 / 1920 makes it 405 across, starting at (1281 - 405)
    // / 2 = 438.
    EXPECT_EQ(EdgesOf("Box"), (Edges{0, 100, 450, 900}));
    Screen::SetSize({1281, 720});
    EXPECT_EQ(EdgesOf("Box"), (Edges{438, 0, 843, 720}));
}

TEST_F(UILayoutTest, AppliesTheObjectsTransformAboutThePivotAndHandsItDown) {
    SpawnCanvas(R"({"Arm": {"rotation": [0, 0, 90], "scale": [2, 2, 2],
        "components": {"Rect": {"anchor": "TopLeft", "at": [100, 100], "size": [20, 100], "pivot": "Bottom"}},
        "children": {"Tip": {"components": {"Rect": {"anchor": "Top", "size": [10, 10]}}}}}})");
    // The arm turns about the middle of its bottom edge, at (110, 200). The tip's centre lies 95
    // above that; doubled to 190 and turned by 90 degrees it comes to lie to the right, at (300,
    // 200), and the tip is drawn 20 wide.
    EXPECT_EQ(EdgesOf("Tip"), (Edges{290, 190, 310, 210}));

    // The position is given in screen pixels, so the arm's turn and scale have to be undone to
    // find the local one.
    Named("Tip").Get<RectTransform>()->SetScreenPosition({500, 600});
    EXPECT_EQ(EdgesOf("Tip"), (Edges{490, 590, 510, 610}));

    // Hidden, it has no place on the screen to move from, and stays where it is.
    Named("Tip").SetActive(false);
    RunFrames(1);
    const Vec3 before = Named("Tip").LocalPosition();
    Named("Tip").Get<RectTransform>()->SetScreenPosition({0, 0});
    EXPECT_EQ(Named("Tip").LocalPosition(), before);
}

TEST_F(UILayoutTest, ARowSharesWhatItsFixedChildrenLeave) {
    SpawnCanvas(
        R"({"Row": {"components": {"Rect": {"anchor": "TopLeft", "size": [520, 40]}, "RowLayout": {"spacing": 10}},
        "children": {"A": {}, "Hidden": {"active": false}, "B": {"components": {"Rect": {"size": [100, 20]}}}, "C": {}}}})");
    // The fixed child takes 100 and two gaps take 20, which leaves 400 for A and C to share. The
    // hidden child gets neither room nor a gap. B keeps its own height of 20 and is centred in the
    // row's 40.
    EXPECT_EQ(EdgesOf("A"), (Edges{0, 0, 200, 40}));
    EXPECT_EQ(EdgesOf("B"), (Edges{210, 10, 310, 30}));
    EXPECT_EQ(EdgesOf("C"), (Edges{320, 0, 520, 40}));

    Named("A").SetActive(false);
    Named("C").Destroy();
    // (520 - 100) / 2 = 210, the same place that it had between the others.
    EXPECT_EQ(EdgesOf("B"), (Edges{210, 10, 310, 30})) << "alone, it is centred";
}

TEST_F(UILayoutTest, AGridWrapsAndGrows) {
    SpawnCanvas(R"({"Grid": {"components": {"Rect": {"anchor": "TopLeft", "size": [310, 50]},
        "GridLayout": {"cell": [100, 80], "spacing": [10, 20], "padding": 5, "columns": 2}},
        "children": {"A": {}, "B": {}, "C": {}}}})");
    // Two columns and their gap are 210 wide and centred in 310, so they start at 50. The lone
    // cell of the second row keeps to the first column, at 5 + 80 + 20 = 105 down.
    EXPECT_EQ(EdgesOf("B"), (Edges{160, 5, 260, 85}));
    EXPECT_EQ(EdgesOf("C"), (Edges{50, 105, 150, 185}));
    // The height of 50 gives way to what the rows need: 5 + 80 + 20 + 80 + 5 = 190.
    EXPECT_EQ(EdgesOf("Grid"), (Edges{0, 0, 310, 190}));
    EXPECT_THAT([&] { SpawnCanvas(R"({"Flat": {"components": {"Rect": {}, "GridLayout": {"columns": 0}}}})"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("columns")));
}

TEST_F(UILayoutTest, ATransitionMovesThePictureOnRealTimeAndLeavesThePlace) {
    SpawnCanvas(R"({"Box": {"components": {"Image": {}, "Transition": {"offset": [300, 0], "duration": 0.5}}}})");
    const auto frame = [] { return UISystem::Current().Layout().DrawList().front().frame; };
    EXPECT_EQ(frame().toScreen.origin.x, 300);
    EXPECT_EQ(frame().alpha, 0);
    // Only the picture is shifted; the rectangle is already in its final place.
    EXPECT_EQ(EdgesOf("Box")[0], 0);

    Time::SetScale(0);
    RunSeconds(0.6f);
    EXPECT_EQ(frame().toScreen.origin.x, 0);
    EXPECT_EQ(frame().alpha, 1);

    // Hiding and showing again starts the transition from its beginning, even though it had
    // finished.
    Named("Box").SetActive(false);
    Named("Box").SetActive(true);
    EXPECT_EQ(frame().alpha, 0);

    for (const char* duration : {"0", "-1"}) {
        EXPECT_THAT(
            [&] {
                SpawnCanvas(
                    fmt::format(R"({{"Box": {{"components": {{"Transition": {{"duration": {}}}}}}}}})", duration));
            },
            testing::ThrowsMessage<AssetError>(testing::HasSubstr("duration")))
            << duration;
    }
}

TEST_F(UILayoutTest, ATransitionWaitsHiddenOnlyWhenAskedAndOnlyForItsDelay) {
    // Going out, a transition starts from its place in full view, and is half faded halfway.
    for (const auto& [waitHidden, duringDelay] : {std::pair{"true", 0.0f}, {"false", 1.0f}}) {
        SCOPED_TRACE(waitHidden);
        SceneObject& canvas = SpawnCanvas(fmt::format(
            R"({{"Box": {{"components": {{"Image": {{}}, "Transition": {{"out": true, "waitHidden": {}, "delay": 0.2,
            "duration": 0.4, "ease": "Linear"}}}}}}}})",
            waitHidden));
        const auto alpha = [] { return UISystem::Current().Layout().DrawList().front().frame.alpha; };
        Time::SetScale(0);
        RunSeconds(0.1f);
        // At 0.1 s the delay of 0.2 s still runs, so waitHidden alone decides between nothing and
        // full view.
        EXPECT_NEAR(alpha(), duringDelay, 0.01f);
        RunSeconds(0.3f);
        // At 0.4 s the transition is 0.2 s into its 0.4 s. The wide tolerance leaves room for a
        // frame or two either way.
        EXPECT_NEAR(alpha(), 0.5f, 0.1f);
        canvas.Destroy();
        RunFrames(1);
    }
}

TEST_F(UILayoutTest, ACanvasInsideAnotherIsLaidOutOnceAsACanvasOfItsOwn) {
    SpawnCanvas(R"({"Inner": {"components": {"Canvas": {"order": 1}, "Image": {}}}})");
    // The inner canvas must not be drawn a second time as a child of the outer one.
    EXPECT_EQ(UISystem::Current().Layout().DrawList().size(), 1u);
}

TEST_F(UILayoutTest, AnIdleMotionNeedsAPeriodAndStartsAtRestEachTimeItIsShown) {
    SpawnCanvas(R"({"Box": {"components": {"Image": {}, "IdleMotion": {"bob": [0, 100], "period": 1}}}})");
    const auto height = [] { return UISystem::Current().Layout().DrawList().front().frame.toScreen.origin.y; };
    const float rest = height();
    Time::SetScale(0);
    RunSeconds(0.25f);
    // A quarter of the period brings the motion to its full reach of 100, in whichever direction
    // it goes first.
    EXPECT_NEAR(std::abs(height() - rest), 100, 5);

    Named("Box").SetActive(false);
    Named("Box").SetActive(true);
    EXPECT_NEAR(height(), rest, 1);

    EXPECT_THAT([&] { SpawnCanvas(R"({"Still": {"components": {"IdleMotion": {"period": 0}}}})"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("period: must be positive")));
}

TEST_F(UILayoutTest, LocatesTheTopmostObjectThenTextsAndToastsInTurn) {
    // Cut off in the middle of the position, so that each canvas below can finish it with its own.
    const std::string ok = R"({"Ok": {"components": {"Text": {"text": "Got it"}, "Rect": {"size": [10, 10], "at": )";
    SceneObject& upper = SpawnCanvas(ok + "[100, 0]}}}}", 5);
    SpawnCanvas(ok + "[0, 0]}}}}");
    UISystem& ui = UISystem::Current();
    // Both objects are called Ok; the one on the canvas of order 5 wins, 100 to the right of the
    // screen's middle at 540.
    EXPECT_EQ(ui.Locate("Ok"), Vec2(640, 960));
    upper.SetActive(false);
    // No object bears this name, so it is found as a part of the remaining text.
    EXPECT_EQ(ui.Locate("Got"), Vec2(540, 960));
    SpawnCanvas(R"({"Faded": {"components": {"Text": {"text": "Gone by", "color": "#ffffff00"}}}})");
    EXPECT_FALSE(ui.Locate("Gone by")) << "a text that has faded away is not there to find";

    // The repeated message gets no turn of its own: Second is up one toast's length after First
    // was seen, and nothing follows it.
    for (const char* message : {"First", "First", "Second"}) Toasts::Current().Show(message);
    RunSeconds(1);
    EXPECT_TRUE(ui.Locate("First") && !ui.Locate("Second"));
    RunSeconds(Toasts::SHORT_SECONDS);
    EXPECT_TRUE(!ui.Locate("First") && ui.Locate("Second"));
    RunSeconds(Toasts::SHORT_SECONDS);
    EXPECT_FALSE(ui.Locate("Second"));
}

TEST_F(UILayoutTest, AToastRunsItsCourseOverAHeldGame) {
    engine->Hold();
    Toasts::Current().Show("Offline");
    RunSeconds(1);
    // Frames go on while the engine is held, and the toast must come and go within them.
    EXPECT_TRUE(UISystem::Current().Locate("Offline"));
    RunSeconds(Toasts::SHORT_SECONDS);
    EXPECT_FALSE(UISystem::Current().Locate("Offline"));
    engine->Release();
}

TEST_F(UILayoutTest, AToastFadesInAndOutAndIsWhollyThereBetween) {
    Toasts toasts;
    toasts.Show("Saved");
    // Calls add up, since each advances the same toasts: the three checks fall at 0.1 s, at 1 s
    // and 0.1 s before the end. A result of -1 means that nothing was drawn.
    const auto alphaAfter = [&](float seconds) {
        toasts.Advance(seconds);
        UIDrawList list;
        toasts.Draw(list);
        return list.empty() ? -1.0f : list.back().frame.alpha;
    };
    EXPECT_NEAR(alphaAfter(0.1f), 0.5f, 0.01f) << "fading in";
    EXPECT_FLOAT_EQ(alphaAfter(0.9f), 1) << "between";
    EXPECT_NEAR(alphaAfter(Toasts::SHORT_SECONDS - 1.1f), 0.5f, 0.01f) << "fading out";

    UIDrawList list;
    toasts.Draw(list);
    const auto* run = std::get_if<TextRun>(&list.back().content);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->style.font, Font::Bold);
    EXPECT_LT(run->style.size, TextStyle().size) << "smaller than the interface's own texts";
    EXPECT_EQ(run->style.outline, 0) << "bare text on its dark backdrop";
    EXPECT_EQ(run->style.shadow, 0);
    EXPECT_GT(run->style.backdrop.a, 0.9f);
    EXPECT_TRUE(run->style.wrap) << "a message wider than its box goes on to a second line";
}

TEST_F(UILayoutTest, AHiddenPictureIsSurveyedAndANewOneCallsForAnotherSurvey) {
    // Gathers the sprites of the surveyed pictures, with null for an image that has none.
    const auto surveyed = [] {
        std::vector<const Sprite*> sprites;
        for (const UIDrawItem& item : UISystem::Current().Survey()) {
            if (const auto* image = std::get_if<ImageStyle>(&item.content)) sprites.push_back(image->sprite);
        }
        return sprites;
    };
    const Sprite& coin = Resources::Load<Sprite>("art/icons/coin.svg");
    const Sprite& gift = Resources::Load<Sprite>("art/icons/gift.svg");
    UISystem& ui = UISystem::Current();
    int revision = ui.Revision();
    SpawnCanvas(R"({"Panel": {"active": false, "children": {"Icon": {"components": {"Image": {}}}}}})");
    EXPECT_NE(ui.Revision(), revision) << "a canvas came";
    // Here the canvas itself is inactive, not just a panel on it, and its picture is surveyed all
    // the same.
    Spawn(R"({"active": false, "components": {"Canvas": {}},
              "children": {"Badge": {"components": {"Image": {"sprite": "art/icons/gift.svg"}}}}})");
    EXPECT_THAT(surveyed(), testing::UnorderedElementsAre(nullptr, &gift));

    Image& icon = *Named("Icon").Get<Image>();
    // Setting coin twice must leave the revision alone the second time. The cast gives the list
    // one element type, which a bare nullptr would not let the compiler deduce.
    for (const Sprite* sprite : {&coin, &coin, &gift, static_cast<const Sprite*>(nullptr)}) {
        // Has to be asked before the sprite is set, or it would be false each time.
        const bool isNew = icon.GetSprite() != sprite;
        revision = ui.Revision();
        icon.SetSprite(sprite);
        EXPECT_EQ(ui.Revision() != revision, isNew);
        EXPECT_THAT(surveyed(), testing::UnorderedElementsAre(sprite, &gift));
    }
}

TEST_F(UILayoutTest, AButtonTintsItsFaceWhilePressedUntilLetGoAndShowsItsOwnPictureOutOfUse) {
    SpawnCanvas(R"({"Face": {"components": {"Image": {"sprite": "art/icons/coin.svg", "color": "#80c0ff"},
        "Button": {"normalColor": "#ff8080", "pressedColor": "#404040", "disabledSprite": "art/icons/gift.svg"}}}})");
    const auto face = [] { return std::get<ImageStyle>(UISystem::Current().Layout().DrawList().front().content); };
    const Color own = *Color::Parse("#80c0ff");
    const Color normal = *Color::Parse("#ff8080");
    const Sprite* coin = &Resources::Load<Sprite>("art/icons/coin.svg");
    // The image's colour and the button's are multiplied. While pressed a third factor joins in,
    // so red goes from about 0.50 * 1 to 0.50 * 1 * 0.25, or 0.13.
    EXPECT_EQ(face().color, own * normal);
    EXPECT_EQ(face().sprite, coin);

    Send(PointerEvent::Kind::Down, {540, 960});
    EXPECT_EQ(face().color, own * (normal * *Color::Parse("#404040")));
    EXPECT_EQ(face().sprite, coin);
    Send(PointerEvent::Kind::Up, {540, 960});
    EXPECT_EQ(face().color, own * normal);
    Send(PointerEvent::Kind::Down, {540, 960});
    const auto input = EventSystem::Current();
    // Switched off in the middle of a press, with no Up ever sent.
    input->SetEnabled(false);
    EXPECT_EQ(face().color, own * normal) << "a button is let go when the input that pressed it goes";
    input->SetEnabled(true);

    Named("Face").Get<Button>()->SetInteractable(false);
    // Out of use, the button's normal colour no longer tints the face, and the other sprite is
    // shown in place of the image's own without being stored in it.
    EXPECT_EQ(face().color, own);
    EXPECT_EQ(face().sprite, &Resources::Load<Sprite>("art/icons/gift.svg"));
    EXPECT_EQ(Named("Face").Get<Image>()->GetSprite(), coin) << "its own stays for when it is back in use";

    // The shop turns its button back to use and green together, as it goes from the chosen fighter to another.
    Named("Face").Get<Button>()->SetInteractable(true);
    Named("Face").Get<Button>()->SetNormalColor(*Color::Parse("#5fd92f"));
    EXPECT_EQ(face().color, own * *Color::Parse("#5fd92f"));
    EXPECT_EQ(face().sprite, coin);
}

TEST_F(UILayoutTest, APressedButtonSinksAndSpringsBackEachTimeAndIsShownAgainUpright) {
    SpawnCanvas(R"({"Face": {"components": {"Rect": {"size": [200, 100]}, "Image": {}, "Button": {}}}})");
    // Height as drawn: the length of the frame's vertical axis carries the button's scale, which
    // the size by itself does not.
    const auto height = [] {
        const UIFrame& frame = UISystem::Current().Layout().DrawList().front().frame;
        return frame.size.y * glm::length(frame.toScreen.y);
    };
    // A second press must sink to 91 again. If it started from a height that had not fully sprung
    // back, or took the sunk size for its rest, the result would drift, towards 100 * 0.91 * 0.91
    // = 82.8 for instance.
    for (int press = 0; press < 2; ++press) {
        Send(PointerEvent::Kind::Down, {540, 960});
        RunSeconds(0.1f);
        EXPECT_NEAR(height(), 91, 0.5f) << press;
        Send(PointerEvent::Kind::Up, {540, 960});
        RunSeconds(1);
        EXPECT_NEAR(height(), 100, 0.01f) << press;
    }
    Send(PointerEvent::Kind::Down, {540, 960});
    RunSeconds(0.1f);
    // The button is hidden before the finger lifts, so the spring back has no chance to run while
    // it can be seen.
    Named("Face").SetActive(false);
    Send(PointerEvent::Kind::Up, {540, 960});
    Named("Face").SetActive(true);
    EXPECT_NEAR(height(), 100, 0.01f) << "hidden while pressed, it is shown again upright";
    Send(PointerEvent::Kind::Down, {540, 960});
    RunSeconds(0.1f);
    EXPECT_NEAR(height(), 91, 0.5f) << "and sinks again at the next press";
    Send(PointerEvent::Kind::Up, {540, 960});
    RunSeconds(1);

    Send(PointerEvent::Kind::Down, {540, 960});
    RunSeconds(0.1f);
    Send(PointerEvent::Kind::Up, {540, 960});
    RunSeconds(0.1f);
    Named("Face").SetActive(false);
    Named("Face").SetActive(true);
    // One frame more shows that no leftover of the spring moves the button after it is shown
    // again.
    RunFrames(1);
    EXPECT_NEAR(height(), 100, 0.01f) << "hidden while it springs back, it is shown again at rest";

    Named("Face").Get<Button>()->SetInteractable(false);
    RunSeconds(1);
    EXPECT_NEAR(height(), 100, 0.01f) << "put out of use, it stays upright";
}

TEST_F(UILayoutTest, ASpriteTellsItsSizeAndBordersOrNamesItsFile) {
    // The stroke-width stands before the width on purpose: a search for the bare word would read 3
    // as the size.
    WriteAsset("a.svg", R"(<svg stroke-width="3" width="160" height="140.5" data-border="1 2 3 4"><g/></svg>)");
    EXPECT_EQ(Resources::Load<Sprite>("a.svg").Size(), Vec2(160, 140.5f));
    EXPECT_EQ(Resources::Load<Sprite>("a.svg").Border(), Vec4(1, 2, 3, 4));
    WriteAsset("dot.svg", R"(<svg width="1" height="1"><g/></svg>)");
    EXPECT_EQ(Resources::Load<Sprite>("dot.svg").Size(), Vec2(1, 1)) << "the smallest picture";

    // Cut short before its size and after it, damaged, and less than a pixel high.
    using namespace std::string_literals;
    // The s suffix makes strings that know their length, so the zero bytes in the last one are
    // written to the file; a plain literal turned into a string would end at the first of them.
    for (const std::string& content :
         {R"(<svg wid)"s, R"(<svg width="160" height="140"><g)"s, R"(<svg width="160" height="0.5"><g/></svg>)"s,
          "<svg width=\"160\" height=\"140\"><g/>\0\0</svg>"s}) {
        WriteAsset("cut.svg", content);
        EXPECT_THROW(Spawn(R"({"components": {"Image": {"sprite": "cut.svg"}}})"), AssetError) << content;
    }
}

}  // namespace
}  // namespace vantor
