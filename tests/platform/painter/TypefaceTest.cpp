#include "platform/painter/Typeface.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

constexpr int LARGE = 64;

struct Ink {
    float share = 0;   // of the square of the font size
    float height = 0;  // of its middle above the baseline, in shares of the font size
};

Ink InkOf(const Typeface::Shape& shape, int size) {
    float sum = 0;
    float below = 0;
    for (int y = 0; y < shape.bitmap.Height(); ++y) {
        for (int x = 0; x < shape.bitmap.Width(); ++x) {
            const float cover = shape.bitmap.Data()[y * shape.bitmap.Width() + x].a / 255.0f;
            sum += cover;
            below += cover * (shape.corner.y + y + 0.5f);
        }
    }
    return {sum / (size * size), -below / sum / size};
}

class TypefaceTest : public EngineTest {};

// A glyph's box is kept in shares of the font size, so a letter drawn small has to be the large one scaled down, and
// not one that is snapped to the pixels, which would sit higher or lower and be bolder or fainter at each size.
TEST_F(TypefaceTest, ALetterKeepsItsWeightAndHeightAtEverySize) {
    for (const char* font :
         {"fonts/LeagueSpartan-Black.otf", "fonts/LeagueSpartan-Bold.otf", "fonts/DejaVuSans-Bold.ttf"}) {
        Typeface face(Resources::Load<FileAsset>(font).File());
        for (const char32_t letter : {U'H', U'O', U'a'}) {
            const Ink large = InkOf(face.Rasterise(letter, LARGE, 0), LARGE);
            for (const int size : {9, 10, 11, 12, 13, 14, 16, 19, 23, 27, 32, 45}) {
                SCOPED_TRACE(fmt::format("{} {} at {}", font, static_cast<char>(letter), size));
                const Ink small = InkOf(face.Rasterise(letter, size, 0), size);
                EXPECT_NEAR(small.share / large.share, 1, 0.04f);
                EXPECT_NEAR(small.height, large.height, 0.006f);
            }
        }
    }
}

// The outline is drawn under the letter and as its shadow, so it has to be solid: a ring would let the background show
// between the letter's edge and the outline, and the shadow would be hollow.
TEST_F(TypefaceTest, AnOutlinedLetterCoversTheWholeLetter) {
    Typeface face(Resources::Load<FileAsset>("fonts/LeagueSpartan-Black.otf").File());
    const Typeface::Shape plain = face.Rasterise(U'H', LARGE, 0);
    const Typeface::Shape outlined = face.Rasterise(U'H', LARGE, 3);
    const glm::ivec2 shift(plain.corner - outlined.corner);
    int uncovered = 0;
    for (int y = 0; y < plain.bitmap.Height(); ++y) {
        for (int x = 0; x < plain.bitmap.Width(); ++x) {
            if (plain.bitmap.Data()[y * plain.bitmap.Width() + x].a < 255) continue;
            uncovered += outlined.bitmap.Data()[(y + shift.y) * outlined.bitmap.Width() + x + shift.x].a < 255;
        }
    }
    EXPECT_EQ(uncovered, 0);
}

// Pairs are kerned by shaping them as text of single bytes, which a letter beyond those cannot be: it has to advance by
// its own width, whatever follows it, or a name with an accent would be spaced as if its letter were another.
TEST_F(TypefaceTest, ALetterBeyondTheKernedOnesAdvancesByItsOwnWidthBeforeAnyLetter) {
    Typeface face(Resources::Load<FileAsset>("fonts/DejaVuSans-Bold.ttf").File());
    for (const char32_t letter : {U'\u00e9', U'\u00c9', U'\u2014'}) {
        SCOPED_TRACE(static_cast<int>(letter));
        ASSERT_TRUE(face.Has(letter));
        const float own = face.Advance(letter, 0);
        EXPECT_GT(own, 0.2f);
        for (const char32_t next : {U'a', U'T', U'\u00e9'}) EXPECT_FLOAT_EQ(face.Advance(letter, next), own);
    }
}

}  // namespace
}  // namespace vantor
