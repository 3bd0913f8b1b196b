/*
 * Rasterises sprites on a worker thread or, if they are needed sooner, on the thread that asks.
 * `Prepare` puts a deferred job both into its cache entry and into the worker's backlog;
 * `UploadNext` or `Get` later moves the finished bitmap into the atlas. The worker touches only
 * the backlog, which the mutex guards. Entries, discs and the atlas are used without a lock, so
 * the public methods belong on one thread. Keys hold sprite pointers, so `Clear` must come before
 * the sprites go.
 */
#include "platform/painter/SpriteCache.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace vantor {
namespace {

// Only vector files come out at exactly `size`. Others are halved while both sides stay at least
// as large as asked: 1000 for a wanted 200 goes to 500 and then 250. A file that cannot be read
// gives an empty bitmap.
Bitmap Rasterise(const std::string& file, bool isVector, glm::ivec2 size) {
    if (!isVector) {
        Bitmap bitmap = Bitmap::FromSurface(IMG_Load(file.c_str()));
        while (bitmap.Width() >= 2 * size.x && bitmap.Height() >= 2 * size.y) bitmap = bitmap.Halved();
        return bitmap;
    }
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream) return {};
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, size.x, size.y);
    SDL_RWclose(stream);
    return Bitmap::FromSurface(surface);
}

}  // namespace

SpriteCache::SpriteCache(PictureAtlas& atlas) : _atlas(atlas) {
    IMG_Init(IMG_INIT_PNG);  // not safe to leave to whichever thread comes first
    // Started last, when the members it uses exist. It is also declared last, so destruction stops
    // and joins it before the mutex and the backlog go.
    _worker = std::jthread([this](std::stop_token stop) { Work(stop); });
}

void SpriteCache::Prepare(const Sprite& sprite, float pixelsPerUnit, bool silhouette) {
    const auto [entry, isNew] = _entries.try_emplace(KeyOf(sprite, pixelsPerUnit, silhouette));
    if (!isNew) return;
    entry->second.bitmap = Order(entry->first);
    _prepared.push_back(entry->first);
    const std::lock_guard lock(_mutex);
    _backlog.push_back(entry->second.bitmap);
    _wakeUp.notify_one();
}

void SpriteCache::UploadNext() {
    if (_prepared.empty()) return;
    const Entry& entry = _entries[_prepared.front()];
    // The picture is checked first, because `Get` may have overtaken the worker and moved the
    // future out, and an invalid one must not be waited on. A job that has not started reports
    // `deferred`, not `ready`, so this neither runs it nor blocks.
    if (!entry.picture && entry.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Upload(_prepared.front());
    _prepared.pop_front();
}

const Picture& SpriteCache::Get(const Sprite& sprite, float pixelsPerUnit, bool silhouette) {
    return Upload(KeyOf(sprite, pixelsPerUnit, silhouette));
}

const Picture& SpriteCache::Upload(const Key& key) {
    Entry& entry = _entries[key];
    if (!entry.picture) {
        // Taking the future out of the entry lets the bitmap be freed once the atlas has its
        // pixels. If the worker has not begun the job, `get` runs it here; if it is under way,
        // `get` waits.
        const std::shared_future<Bitmap> bitmap = entry.bitmap.valid() ? std::move(entry.bitmap) : Order(key);
        entry.picture = _atlas.Add(bitmap.get());
        if (bitmap.get().IsEmpty()) Log::Error("[SpriteCache] {}: the picture cannot be read.", key.sprite->Path());
    }
    return *entry.picture;
}

const Picture& SpriteCache::GetDisc(float radiusInPixels) {
    // A radius of 10 pixels gives a disc of 16, which nearby radii share.
    const int radius = static_cast<int>(std::ceil(ScaleOfRasterStep(RasterStepFor(radiusInPixels, 1))));
    const auto [disc, isNew] = _discs.try_emplace(radius);
    if (isNew) disc->second = _atlas.Add(Bitmap::Disc(radius));
    return disc->second;
}

void SpriteCache::Clear() {
    _entries.clear();
    _prepared.clear();
    _discs.clear();
    const std::lock_guard lock(_mutex);
    _backlog.clear();
}

SpriteCache::Key SpriteCache::KeyOf(const Sprite& sprite, float pixelsPerUnit, bool silhouette) {
    // A soft sprite gets the same step at every shown size, and so one entry for each silhouette
    // setting.
    if (sprite.IsSoft()) pixelsPerUnit = 1;
    return {&sprite, RasterStepFor(pixelsPerUnit, std::max(sprite.Size().x, sprite.Size().y)), silhouette};
}

// The job holds no pointer to the sprite, since the worker may outlive the assets.
std::shared_future<Bitmap> SpriteCache::Order(const Key& key) {
    const Sprite& sprite = *key.sprite;
    const glm::ivec2 size = glm::ceil(sprite.Size() * ScaleOfRasterStep(key.step));
    auto job = [file = sprite.File().string(), isVector = sprite.IsVector(), size, silhouette = key.silhouette] {
        Bitmap bitmap = Rasterise(file, isVector, size);
        if (silhouette) bitmap.Whiten();
        return bitmap;
    };
    return std::async(std::launch::deferred, std::move(job));
}

void SpriteCache::Work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // A stop may arrive with jobs still queued. The wait then returns true, so the stop is tested
    // again to leave them undone.
    while (_wakeUp.wait(lock, stop, [this] { return !_backlog.empty(); }) && !stop.stop_requested()) {
        const std::shared_future<Bitmap> job = std::move(_backlog.front());
        _backlog.pop_front();
        // Rasterising without the lock lets `Prepare` and `Clear` go on meanwhile. Should `Clear`
        // run now, this job still finishes on its own copies.
        lock.unlock();
        job.wait();
        lock.lock();
    }
    // SDL keeps the text of a thread's last error, as of a picture that cannot be read, until this frees it. It never
    // learns of the end of a thread that it did not start.
    SDL_TLSCleanup();
}

}  // namespace vantor
