#include "platform/painter/SpriteCache.h"

#include <SDL.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/ui/Sprite.h"
#include "support/EngineTest.h"

namespace vantor {
namespace {

class SpriteCacheTest : public EngineTest {};

TEST_F(SpriteCacheTest, APreparedSpriteIsRasterisedByTheWorkerAndUploadedWithNoOneAskingForIt) {
    WriteAsset("dot.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#f00"/></svg>)");
    const Sprite& dot = Resources::Load<Sprite>("dot.svg");
    ASSERT_EQ(dot.Size().x, 8);
    // Spoilt after loading, so that its upload shows in the log.
    WriteAsset("dot.svg", "no picture at all");
    PictureAtlas atlas;
    SpriteCache cache(atlas);
    SDL_Delay(50);  // by when the worker has nothing to do and sleeps
    cache.Prepare(dot, 1, false);
    for (int waited = 0; waited < 2000 && !Logged("cannot be read"); ++waited) {
        cache.UploadNext();
        SDL_Delay(1);
    }
    EXPECT_EQ(TakeErrors().size(), 1u) << "the worker left the sprite to be rasterised when it is first drawn";
}

// Each size of a picture is read from its file again, as a window that is resized over and over asks for.
TEST_F(SpriteCacheTest, RasterisingAPictureAtManySizesLeavesNoFileOpen) {
    WriteAsset("dot.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#f00"/></svg>)");
    const Sprite& dot = Resources::Load<Sprite>("dot.svg");
    const auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    PictureAtlas atlas;
    SpriteCache cache(atlas);
    const auto before = openFiles();
    for (float pixelsPerUnit = 1; pixelsPerUnit < 64; pixelsPerUnit *= 1.5f) cache.Get(dot, pixelsPerUnit, false);
    EXPECT_EQ(openFiles(), before);
}

// A change of scale clears the atlas and the cache together; a disc asked for after that is laid on the new pages.
TEST_F(SpriteCacheTest, ADiscAskedForAfterTheAtlasIsClearedIsLaidAgain) {
    PictureAtlas atlas;
    SpriteCache cache(atlas);
    const Picture before = cache.GetDisc(10);
    cache.Clear();
    atlas.Clear();
    atlas.Add(Bitmap::Disc(20));  // where the first disc lay
    const Picture after = cache.GetDisc(10);
    EXPECT_NE(after.uv.min, before.uv.min);
}

}  // namespace
}  // namespace vantor
