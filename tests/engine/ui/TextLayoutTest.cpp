#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

/// Letters half as wide as the font size, and capitals half as high.
struct EvenFont final : IFontMetrics {
    float Advance(Font, char32_t, char32_t) override { return 0.5f; }
    float CapitalHeight(Font) override { return 0.5f; }
};

class TextLayoutTest : public testing::Test {
protected:
    /// The letters as placed, with a bar between lines.
    std::u32string Arrange(std::string_view text, Vec2 room) {
        layout.Arrange(text, style, room, font);
        std::u32string lines;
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
    EXPECT_EQ(layout.Glyphs()[0].pen, Vec2(40, 30));
    style.align = Anchor::BottomRight;
    Arrange("ab", {100, 50});
    EXPECT_EQ(layout.Glyphs()[0].pen, Vec2(80, 50));
}

TEST_F(TextLayoutTest, BreaksAtBlanksAndLineEnds) {
    style.wrap = true;
    style.shrink = false;
    EXPECT_EQ(Arrange("aa bb cc d\nee toolongword f", {55, 500}), U"aabb|ccd|ee|toolongword|f");
    EXPECT_EQ(Arrange("", {55, 500}), U"");
}

TEST_F(TextLayoutTest, ShrinksUntilItFits) {
    Arrange("0123456789", {50, 50});
    EXPECT_FLOAT_EQ(layout.FontSize(), 10);

    style.wrap = true;
    EXPECT_EQ(Arrange("one two three", {60, 26}), U"onetwo|three");
    EXPECT_LE(layout.Bounds().Size().x, 60);
    EXPECT_LE(layout.Bounds().Size().y, 26);

    Arrange("no room at all", {0, 0});
    EXPECT_GT(layout.FontSize(), 0);
}

TEST_F(TextLayoutTest, ReadsUtf8AndSurvivesWhatIsNot) {
    EXPECT_EQ(Arrange("é✓\x80z\xE2\x9C", {500, 50}), U"é✓\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace vantor
