/*
 * Arranges short texts with a made-up font of simple proportions, so that each pen position, line
 * break and font size can be worked out by hand. At size 20 a letter is 10 wide and a capital 10
 * high, and a line spacing of 1 sets baselines 20 apart. The tests change the style, arrange a
 * text in a room, and compare the glyphs, bounds and icon that the layout then holds.
 */
#include "engine/ui/TextLayout.h"

#include <gmock/gmock.h>

#include "engine/ui/Sprite.h"

namespace vantor {
namespace {

/// Letters half as wide as the font size, and capitals half as high; an A before a V is kerned to a quarter.
struct EvenFont final : IFontMetrics {
    // Both measures are shares of the font size. Kerning depends on the order of the pair: A
    // before V is narrow, V before A is not.
    float Advance(Font, char32_t letter, char32_t next) override { return letter == 'A' && next == 'V' ? 0.25f : 0.5f; }
    float CapitalHeight(Font) override { return 0.5f; }
};

class TextLayoutTest : public testing::Test {
protected:
    /// The letters as placed, with a bar between lines.
    std::u32string Arrange(std::string_view text, Vec2 room) {
        layout.Arrange(text, style, room, font);
        std::u32string lines;
        // A new line is told by a change of baseline. Blanks and line ends are not glyphs, so they
        // are missing from the result, and an empty line leaves no bar.
        for (const TextLayout::Glyph* last = nullptr; const auto& glyph : layout.Glyphs()) {
            if (last && last->pen.y != glyph.pen.y) lines += U'|';
            lines += glyph.letter;
            last = &glyph;
        }
        return lines;
    }

    EvenFont font;
    TextStyle style{.size = 20, .outline = 0, .lineSpacing = 1};
    TextLayout layout;
};

TEST_F(TextLayoutTest, AlignsByTheCapitals) {
    Arrange("ab", {100, 50});
    // The text is 20 wide: (100 - 20) / 2 = 40. The capitals' middle lies at 25, so the baseline
    // is at 25 + 5 = 30. At the bottom right, the baseline is the room's lower edge.
    EXPECT_EQ(layout.Glyphs()[0].pen, Vec2(40, 30));
    style.align = Anchor::BottomRight;
    Arrange("ab", {100, 50});
    EXPECT_EQ(layout.Glyphs()[0].pen, Vec2(80, 50));
}

TEST_F(TextLayoutTest, AlignsEachLineByItsOwnWidthInsideTheOutline) {
    // Lines of 40, 20 and 30 pixels, with their baselines 25 apart, in a block 60 high from the capitals' top. An
    // outline of 0.25 keeps 5 pixels clear all round.
    style.lineSpacing = 1.25f;
    struct Case {
        Anchor align;
        float outline;
        std::array<Vec2, 3> starts;  // of the lines, on their baselines
    };
    // For the centred case the block's top is (100 - 60) / 2 = 20, and the first baseline lies a
    // capital's height lower, at 30.
    const Case cases[] = {
        {Anchor::Left, 0, {Vec2(0, 30), Vec2(0, 55), Vec2(0, 80)}},
        {Anchor::Center, 0, {Vec2(30, 30), Vec2(40, 55), Vec2(35, 80)}},
        {Anchor::BottomRight, 0, {Vec2(60, 50), Vec2(80, 75), Vec2(70, 100)}},
        {Anchor::TopLeft, 0.25f, {Vec2(5, 15), Vec2(5, 40), Vec2(5, 65)}},
        {Anchor::BottomRight, 0.25f, {Vec2(55, 45), Vec2(75, 70), Vec2(65, 95)}},
    };
    for (const auto& [align, outline, starts] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(align) << " outlined " << outline);
        style.align = align;
        style.outline = outline;
        EXPECT_EQ(Arrange("abcd\nab\nabc", {100, 100}), U"abcd|ab|abc");
        std::vector<Vec2> found;
        for (const TextLayout::Glyph* last = nullptr; const auto& glyph : layout.Glyphs()) {
            if (!last || last->pen.y != glyph.pen.y) found.push_back(glyph.pen);
            last = &glyph;
        }
        EXPECT_THAT(found, testing::ElementsAreArray(starts));
        // The bounds run from the top of the first line's capitals to the last baseline and across
        // the widest line; the outline is not counted in.
        EXPECT_EQ(layout.Bounds().min, Vec2(std::min({starts[0].x, starts[1].x, starts[2].x}), starts[0].y - 10));
        EXPECT_EQ(layout.Bounds().max,
                  Vec2(std::max({starts[0].x + 40, starts[1].x + 20, starts[2].x + 30}), starts[2].y));
    }
}

TEST_F(TextLayoutTest, AnIconLeadsTheFirstLineAndIsCentredWithIt) {
    const Sprite icon;
    style.icon = &icon;  // 24 pixels wide, and 4 from the letters
    EXPECT_EQ(Arrange("ab\nab", {100, 100}), U"ab|ab");
    // The first line is 24 + 4 + 20 = 48 wide and starts at (100 - 48) / 2 = 26, its letters at
    // 54. The capitals' middle is at 40, so the icon spans 28 to 52. The second line is centred
    // without regard to the icon.
    EXPECT_EQ(layout.IconRect().min, Vec2(26, 28));
    EXPECT_EQ(layout.IconRect().max, Vec2(50, 52));
    EXPECT_EQ(layout.Glyphs()[0].pen, Vec2(54, 45));
    EXPECT_EQ(layout.Glyphs()[2].pen, Vec2(40, 65));

    Arrange("", {100, 100});
    // With no letters the gap is dropped too, and the icon alone is centred: 50 - 12 = 38.
    EXPECT_EQ(layout.IconRect().min, Vec2(38, 38));
}

TEST_F(TextLayoutTest, KernsEachPairOnEveryLine) {
    EXPECT_EQ(Arrange("AVA\nAV", {100, 100}), U"AVA|AV");
    const auto glyphs = layout.Glyphs();
    EXPECT_FLOAT_EQ(glyphs[1].pen.x - glyphs[0].pen.x, 5);
    EXPECT_FLOAT_EQ(glyphs[2].pen.x - glyphs[1].pen.x, 10);
    EXPECT_FLOAT_EQ(glyphs[4].pen.x - glyphs[3].pen.x, 5);
}

TEST_F(TextLayoutTest, BreaksAtBlanksAndLineEnds) {
    style.wrap = true;
    style.shrink = false;
    // Five letters' width fits in 55, so "aa bb" stays together and "cc" goes down. A word wider
    // than the room keeps a line to itself, uncut, as shrinking is off.
    EXPECT_EQ(Arrange("aa bb cc d\nee toolongword f", {55, 500}), U"aabb|ccd|ee|toolongword|f");
    EXPECT_EQ(Arrange("\ntoolongword f", {55, 500}), U"toolongword|f");
    EXPECT_EQ(Arrange("", {55, 500}), U"");
}

TEST_F(TextLayoutTest, ShrinksUntilItFits) {
    Arrange("0123456789", {50, 50});
    // Ten letters take 5 times the font size, which fits 50 at size 10.
    EXPECT_FLOAT_EQ(layout.FontSize(), 10);

    style.wrap = true;
    // Two lines need 3.5 times the size across and 1.5 times down, so the size ends near 17, where
    // 60 / 3.5 is the tighter limit.
    EXPECT_EQ(Arrange("one two three", {60, 26}), U"onetwo|three");
    EXPECT_LE(layout.Bounds().Size().x, 60);
    EXPECT_LE(layout.Bounds().Size().y, 26);

    Arrange("no room at all", {0, 0});
    EXPECT_GT(layout.FontSize(), 0);
}

TEST_F(TextLayoutTest, ReadsUtf8AndSurvivesWhatIsNot) {
    // The stray byte in the middle and the unfinished sequence at the end each become one
    // replacement character.
    EXPECT_EQ(Arrange("é✓\xF0\x9F\x8E\xAE\x80z\xE2\x9C", {500, 50}), U"é✓\U0001F3AE\uFFFDz\uFFFD");
    EXPECT_EQ(Arrange("\xC3z", {500, 50}), U"\uFFFDz") << "a sequence cut short keeps the letter that cut it";
}

}  // namespace
}  // namespace vantor
