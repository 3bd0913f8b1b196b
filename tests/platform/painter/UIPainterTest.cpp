#include "platform/painter/UIPainter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "engine/core/Screen.h"
#include "platform/Window.h"
#include "platform/painter/Bitmap.h"
#include "platform/painter/WindowBlur.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

constexpr glm::ivec2 SIZE{270, 480};  // a pixel to four canvas units
constexpr glm::ivec3 BLANK{0, 0, 0};
constexpr glm::ivec3 RED{255, 0, 0};
constexpr glm::ivec3 BLUE{0, 0, 255};

class UIPainterTest : public EngineTest {
protected:
    UIPainterTest() {
        Screen::SetSize(SIZE);
        WriteAsset("frame.svg", R"(<svg width="120" height="120" data-border="40 40 40 40">
            <rect width="120" height="120" fill="#f00"/><rect x="32" y="32" width="56" height="56" fill="#00f"/></svg>)");
    }

    void Paint(const std::string& children) {
        Spawn(R"({"components": {"Canvas": {}}, "children": )" + children + "}");
        Repaint();
    }

    void Repaint() {
        RenderTarget::BindWindow(SIZE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        painter.Paint();
    }

    static glm::ivec3 PixelAt(int x, int y) {
        std::uint8_t bytes[4];
        glReadPixels(x, SIZE.y - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
        return {bytes[0], bytes[1], bytes[2]};
    }

    /// The rectangle round the pixels of exactly that colour.
    static Rect BoundsOf(glm::ivec3 color) {
        Rect bounds{Vec2(SIZE), Vec2(0)};
        for (int y = 0; y < SIZE.y; ++y) {
            for (int x = 0; x < SIZE.x; ++x) {
                if (PixelAt(x, y) != color) continue;
                bounds = {glm::min(bounds.min, Vec2(x, y)), glm::max(bounds.max, Vec2(x + 1, y + 1))};
            }
        }
        return bounds;
    }

    Window window{SIZE};
    UIPainter painter;
};

TEST_F(UIPainterTest, ASlicedSpriteKeepsItsBordersWhenPartlyFilled) {
    Paint(R"({"Bar": {"components": {"Image": {"sprite": "frame.svg", "fill": 0.5, "fillFrom": "Top"}}}})");
    EXPECT_EQ(PixelAt(4, 100), RED);
    EXPECT_EQ(PixelAt(12, 100), BLUE);
    EXPECT_EQ(PixelAt(135, 236), RED);
    EXPECT_EQ(PixelAt(135, 244), BLANK);
}

TEST_F(UIPainterTest, ASlicedSpriteSmallerThanItsBordersNarrowsThemToItsBox) {
    Paint(R"({"Dot": {"components": {"Rect": {"size": [40, 40]}, "Image": {"sprite": "frame.svg"}}}})");
    // Its borders take half of the box each, so the picture keeps its pattern: a frame round its middle's edge.
    EXPECT_EQ(BoundsOf(RED).min, Vec2(130, 235));
    EXPECT_EQ(BoundsOf(RED).max, Vec2(140, 245));
    for (const auto& corner : {glm::ivec2{130, 235}, {139, 235}, {130, 244}, {139, 244}}) {
        EXPECT_EQ(PixelAt(corner.x, corner.y), RED) << corner.x << ", " << corner.y;
    }
    for (const auto& middle : {glm::ivec2{134, 239}, {135, 240}}) {
        const glm::ivec3 pixel = PixelAt(middle.x, middle.y);
        EXPECT_GT(pixel.b, pixel.r) << "the middle is blue at " << middle.x << ", " << middle.y;
    }
}

// A picture too large to share a page of the atlas gets a texture of its own, and shows as well as a small one.
TEST_F(UIPainterTest, APictureThatFillsTheScreenShows) {
    WriteAsset("wall.svg", R"(<svg width="90" height="160"><rect width="90" height="160" fill="#f00"/></svg>)");
    Paint(R"({"Wall": {"components": {"Rect": {"area": [0, 0, 1, 1]}, "Image": {"sprite": "wall.svg"}}}})");
    EXPECT_EQ(PixelAt(135, 240), RED);
}

TEST_F(UIPainterTest, AnImageShowsWhatLiesBehindItAsFarAsItIsSeeThrough) {
    glDisable(GL_BLEND);
    Paint(R"({"Back": {"components": {"Image": {"color": "#ff0000"}}},
              "Veil": {"components": {"Image": {"color": "#0000ff80"}}}})");
    EXPECT_NEAR(PixelAt(135, 240).r, 127, 2);
    EXPECT_NEAR(PixelAt(135, 240).b, 128, 2);
}

TEST_F(UIPainterTest, AScrollWindowClipsItsContent) {
    Paint(R"({"Window": {
        "components": {"Rect": {"anchor": "TopLeft", "size": [400, 200]}, "ScrollRect": {"content": "Content"}},
        "children": {"Content": {"components": {"Rect": {"size": [4000, 4000]}, "Image": {"color": "#ff0000"}}}}}})");
    EXPECT_EQ(BoundsOf(RED).min, Vec2(0));
    EXPECT_EQ(BoundsOf(RED).max, Vec2(100, 50));
}

TEST_F(UIPainterTest, TextIsCentredWithinAnEvenOutline) {
    Paint(R"({"Word": {"components": {"Text":
        {"text": "HOH", "size": 300, "color": "#ff0000", "outlineColor": "#0000ff", "shadow": 0}}}})");
    EXPECT_LE(glm::distance(BoundsOf(RED).Center(), Vec2(SIZE) / 2.0f), 2);
    EXPECT_LE(glm::distance(BoundsOf(BLUE).Center(), BoundsOf(RED).Center()), 1);
    EXPECT_NEAR(BoundsOf(BLUE).Size().y - BoundsOf(RED).Size().y, 15, 2);
}

TEST_F(UIPainterTest, TextWithoutAnOutlineOrAShadowShowsNoneOfItsOutlineColour) {
    Paint(R"({"Word": {"components": {"Text":
        {"text": "HOH", "size": 300, "color": "#ff0000", "outlineColor": "#0000ff", "outline": 0, "shadow": 0}}}})");
    std::vector<std::uint8_t> bytes(4 * SIZE.x * SIZE.y);
    glReadPixels(0, 0, SIZE.x, SIZE.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    int red = 0, blue = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        red += bytes[i] > 0;
        blue += bytes[i + 2] > 0;
    }
    EXPECT_GT(red, 1000);
    EXPECT_EQ(blue, 0);
}

// A label with nothing to say, as the lesson's feedback between its messages, shows no box.
TEST_F(UIPainterTest, AnEmptyTextShowsNoBackdrop) {
    Paint(R"({"Hint": {"components": {"Text": {"text": "", "size": 100, "backdrop": "#0000ff"}}}})");
    EXPECT_EQ(BoundsOf(BLUE).Size(), Vec2(-SIZE)) << "no pixel of the backdrop";
}

// The pictures of another scale are made afresh, the letters' as well as the images'.
TEST_F(UIPainterTest, TextAndImagesAreWholeAgainAfterTheScreenChangesSizeAndBack) {
    const auto screen = [] {
        std::vector<std::uint8_t> pixels(4 * SIZE.x * SIZE.y);
        glReadPixels(0, 0, SIZE.x, SIZE.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    Paint(R"({"Word": {"components": {"Text": {"text": "HOH", "size": 300, "color": "#ff0000", "shadow": 0}}},
              "Frame": {"components": {"Rect": {"anchor": "TopLeft", "size": [300, 300]}, "Image": {"sprite": "frame.svg"}}}})");
    const auto first = screen();
    for (const glm::ivec2 size : {SIZE * 2, SIZE}) {
        Screen::SetSize(size);
        Repaint();
    }
    EXPECT_TRUE(screen() == first);
}

// Each letter is rasterised twice, as its face and as its outline, so a budget of eight is four letters.
TEST_F(UIPainterTest, ATextIsPreparedABudgetAtATimeAndSaysSoOnlyWhenNoLetterIsMissing) {
    PictureAtlas atlas;
    QuadBatch batch;
    ImagePainter images(atlas, batch);
    TextPainter texts(atlas, batch, images);
    const TextRun run{"ABCDEFGHIJKLMNOPQRST", {}};
    int calls = 0;
    for (bool whole = false; !whole && calls < 10; ++calls) {
        int budget = 8;
        whole = texts.Prepare(UIFrame::OfScreen(1), run, budget);
    }
    EXPECT_EQ(calls, 5);
}

TEST_F(UIPainterTest, ABlurSoftensWhatLiesBehindItAndKeepsItUpright) {
    Paint(R"({"Top": {"components": {"Rect": {"area": [0, 0, 1, 0.5]}, "Image": {"color": "#ff0000"}}},
              "Blur": {"components": {"Rect": {"area": [0, 0, 0.5, 1]}, "BackgroundBlur": {}}}})");
    EXPECT_GT(PixelAt(60, 20).r, 250);
    EXPECT_NEAR(PixelAt(60, 241).r, 100, 50);
    EXPECT_EQ(PixelAt(200, 241), BLANK);
}

// What lies at one edge of the screen is not blurred into the edge across from it.
TEST_F(UIPainterTest, ABlurKeepsEachEdgeOfTheScreenToItself) {
    const std::pair<const char*, glm::ivec2> bands[] = {{"[0.95, 0, 1, 1]", {0, 240}}, {"[0, 0.95, 1, 1]", {135, 0}}};
    for (const auto& [area, across] : bands) {
        SceneObject& canvas = Spawn(fmt::format(R"({{"components": {{"Canvas": {{}}}}, "children": {{
            "Band": {{"components": {{"Rect": {{"area": {}}}, "Image": {{"color": "#ff0000"}}}}}},
            "Blur": {{"components": {{"BackgroundBlur": {{}}}}}}}}}})",
                                                area));
        Repaint();
        EXPECT_EQ(PixelAt(across.x, across.y), BLANK) << area;
        canvas.Destroy();
        RunFrames(1);
    }
}

// A picture file may come in any layout of channels: these two are a PNG without alpha, and a rendered glyph.
TEST(BitmapTest, ReadsAPictureInAnyLayoutOfChannels) {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888}) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, format);
        ASSERT_TRUE(surface);
        const Uint32 pixels[] = {SDL_MapRGBA(surface->format, 255, 0, 0, 255),
                                 SDL_MapRGBA(surface->format, 0, 0, 255, 255)};
        for (int x = 0; x < 2; ++x) {
            std::memcpy(static_cast<Uint8*>(surface->pixels) + x * surface->format->BytesPerPixel, &pixels[x],
                        surface->format->BytesPerPixel);
        }
        const Bitmap bitmap = Bitmap::FromSurface(surface);
        const auto channels = [&](int x) {
            const Bitmap::Pixel& pixel = bitmap.Data()[x];
            return glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
        };
        EXPECT_EQ(channels(0), glm::ivec4(255, 0, 0, 255)) << SDL_GetPixelFormatName(format);
        EXPECT_EQ(channels(1), glm::ivec4(0, 0, 255, 255)) << SDL_GetPixelFormatName(format);
    }
}

// Saved with its colour divided by its alpha again, as a PNG keeps it.
TEST(BitmapTest, ASavedPictureReadsBackAsItWasSeeThroughPartsToo) {
    Bitmap bitmap(3, 1);
    const glm::ivec4 pixels[] = {{255, 0, 0, 255}, {60, 30, 0, 120}, {0, 0, 0, 0}};
    for (int x = 0; x < 3; ++x) {
        const glm::u8vec4 channels(pixels[x]);
        bitmap.Data()[x] = {channels.r, channels.g, channels.b, channels.a};
    }
    const std::filesystem::path file = testing::TempDir() + "saved.png";
    bitmap.SavePng(file);
    const Bitmap read = Bitmap::FromSurface(IMG_Load(file.c_str()));
    ASSERT_EQ(read.Width(), 3);
    for (int x = 0; x < 3; ++x) {
        const Bitmap::Pixel& pixel = read.Data()[x];
        const glm::ivec4 difference = glm::abs(glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a) - pixels[x]);
        EXPECT_LE(std::max({difference.x, difference.y, difference.z, difference.w}), 1) << x;
    }
    std::filesystem::remove(file);
}

// A picture drawn at half its size or less is halved first, each pixel the rounded mean of the four under it.
TEST(BitmapTest, AHalvedPictureTakesTheMeanOfEachSquareOfFour) {
    Bitmap bitmap(4, 2);
    const glm::u8vec4 pixels[] = {{255, 0, 0, 255}, {0, 0, 0, 255}, {10, 20, 30, 0}, {10, 20, 30, 0},
                                  {0, 255, 0, 255}, {1, 0, 0, 255}, {10, 20, 30, 0}, {11, 21, 31, 255}};
    for (int i = 0; i < 8; ++i) bitmap.Data()[i] = {pixels[i].r, pixels[i].g, pixels[i].b, pixels[i].a};
    const Bitmap half = bitmap.Halved();
    ASSERT_EQ(glm::ivec2(half.Width(), half.Height()), glm::ivec2(2, 1));
    const glm::ivec4 expected[] = {{64, 64, 0, 255}, {10, 20, 30, 64}};
    for (int x = 0; x < 2; ++x) {
        const Bitmap::Pixel& pixel = half.Data()[x];
        EXPECT_EQ(glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a), expected[x]) << x;
    }
}

// A portrait is drawn twice, on black and on white: where the white shows through, the subject is see-through.
TEST(BitmapTest, ACutOutIsSeeThroughAsFarAsTheWhiteBackgroundShowsThrough) {
    const auto picture = [](std::initializer_list<glm::ivec3> colors) {
        Bitmap bitmap(static_cast<int>(colors.size()), 1);
        Bitmap::Pixel* pixel = bitmap.Data();
        for (const glm::u8vec3 color : colors) *pixel++ = {color.r, color.g, color.b, 255};
        return bitmap;
    };
    // A solid red, a grey that lets half the background through, and the background alone.
    const Bitmap cutOut = Bitmap::CutOut(picture({{200, 0, 0}, {40, 40, 40}, {0, 0, 0}}),
                                         picture({{200, 0, 0}, {168, 168, 168}, {255, 255, 255}}));
    ASSERT_EQ(cutOut.Width(), 3);
    const glm::ivec4 expected[] = {{200, 0, 0, 255}, {40, 40, 40, 127}, {0, 0, 0, 0}};
    for (int x = 0; x < 3; ++x) {
        const Bitmap::Pixel& pixel = cutOut.Data()[x];
        EXPECT_EQ(glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a), expected[x]) << x;
    }
}

TEST_F(UIPainterTest, ABlurTakesInTheWholeScreenAfterAClippedWindow) {
    Paint(R"({"Top": {"components": {"Rect": {"area": [0, 0, 1, 0.5]}, "Image": {"color": "#ff0000"}}},
              "Window": {
                  "components": {"Rect": {"anchor": "BottomRight", "size": [200, 200]}, "ScrollRect": {"content": "Content"}},
                  "children": {"Content": {"components": {"Rect": {"size": [4000, 4000]}, "Image": {"color": "#0000ff"}}}}},
              "Blur": {"components": {"BackgroundBlur": {}}}})");
    EXPECT_GT(PixelAt(60, 20).r, 250);
    EXPECT_GT(PixelAt(240, 460).b, 250);
    EXPECT_NEAR(PixelAt(60, 241).r, 100, 50);
}

// The copy keeps to a few canvas units a texel, so a window that turns or changes its size needs a copy of its own
// shape: one kept from before would blur the new window more one way than the other.
TEST_F(UIPainterTest, ABlurredCopyTakesTheShapeOfAResizedWindow) {
    WindowBlur blur;
    Screen::SetSize({270, 240});
    EXPECT_EQ(blur.Capture().Size(), glm::ivec2(270, 240));
    Screen::SetSize(SIZE);
    EXPECT_EQ(blur.Capture().Size(), SIZE / 2);
}

}  // namespace
}  // namespace vantor
