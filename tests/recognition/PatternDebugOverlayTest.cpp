/*
 * Checks the overlay by running a frame and reading its draw list back. Three fixed items come
 * first, so entries start at index 3, oldest first, and a size of 3 means that there are none.
 * Recognitions are raised straight on the recognizer's shared event, so only the status test
 * spawns a classifier.
 */
#include "recognition/PatternDebugOverlay.h"

#include <gmock/gmock.h>

#include "ClassifierFixture.h"
#include "engine/core/Guard.h"
#include "engine/core/Screen.h"
#include "engine/ui/Gui.h"
#include "recognition/LinePatternRecognizer.h"

namespace vantor {
namespace {

using testing::EndsWith;

class PatternDebugOverlayTest : public ClassifierFixture {
protected:
    /// What the next frame shows: the background, the title, the separator and the entries.
    UIDrawList Shown() {
        RunFrames(1);
        UIDrawList list;
        Gui::Current().Draw(list);
        return list;
    }

    static TextRun TextOf(const UIDrawItem& item) { return std::get<TextRun>(item.content); }

    static void Announce(std::string_view name, float confidence, bool wasML) {
        LinePatternRecognizer::OnPatternRecognized().Raise(name, confidence, wasML);
    }

    PatternDebugOverlay& overlay = NewObject().Add<PatternDebugOverlay>();
};

TEST_F(PatternDebugOverlayTest, ListsTheLastSixRecognitionsAndFadesThemInRealTime) {
    Screen::SetSize({1000, 2000});
    // With game time stopped, the entries can fade only if the overlay counts real time.
    Time::SetScale(0);
    Announce("Diagonal", 1, true);
    Announce("Oval", 0.873f, true);
    // Seven recognitions for six places: Diagonal drops out, so Oval is at index 3 and the last
    // none at index 8.
    for (int i = 0; i < 5; ++i) Announce("none", 0.2f, false);
    // Shown() runs the missing frame, so the entries are drawn at an age of two seconds, half
    // faded.
    RunSeconds(2 - FRAME);

    const UIDrawList shown = Shown();
    ASSERT_EQ(shown.size(), 3u + 6u);
    EXPECT_EQ(shown[0].frame.size, Vec2(936, 320));
    EXPECT_EQ(TextOf(shown[3]).text, "[ML]  Oval  (87%)");
    EXPECT_EQ(TextOf(shown[3]).style.color.WithAlpha(1), (Color{0, 1, 0, 1}));
    EXPECT_NEAR(TextOf(shown[3]).style.color.a, 0.5f, 1e-3);
    EXPECT_EQ(TextOf(shown[8]).text, "[Heuristic]  none  (20%)");
    EXPECT_EQ(TextOf(shown[8]).style.color.WithAlpha(1), (Color{1, 0, 0, 1}));
}

TEST_F(PatternDebugOverlayTest, ShowsTheClassifiersStatus) {
    const UIDrawList shown = Shown();
    EXPECT_EQ(TextOf(shown[1]).text, "[Pattern Debug]  RAM: 3000 MB  |  ML ✗ NULL");
    EXPECT_EQ(TextOf(shown[1]).style.font, Font::Black) << "the title stands out in the heaviest face";
    EXPECT_NE(TextOf(shown[2]).style.font, Font::Black);
    SpawnClassifier();
    // Each Shown() runs one frame, so the order counts: the first frame after the spawn finds the
    // classifier not ready, the next one ready.
    EXPECT_THAT(TextOf(Shown()[1]).text, EndsWith("ML ✗ NOT READY"));
    EXPECT_THAT(TextOf(Shown()[1]).text, EndsWith("ML ✓ READY"));
}

TEST_F(PatternDebugOverlayTest, NeitherDrawsNorListensWhileDisabled) {
    overlay.SetEnabled(false);
    // An entry kept from here would appear as a fourth item once the overlay is enabled again.
    Announce("Oval", 1, true);
    EXPECT_TRUE(Shown().empty());
    overlay.SetEnabled(true);
    EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(PatternDebugOverlayTest, RefusesASizeOrAFadeThatIsNotPositive) {
    for (const char* field : {"_fontSize", "_entryFadeTime"}) {
        EXPECT_THAT([&] { Spawn(fmt::format(R"({{"components": {{"PatternDebugOverlay": {{"{}": 0}}}}}})", field)); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(std::string(field) + ": must be positive")));
    }
}

}  // namespace
}  // namespace vantor
