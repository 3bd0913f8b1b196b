#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/painter/PictureAtlas.h"

namespace vantor {

class Sprite;

/// Sprites as pictures, each rasterised once for each size that it is shown at.
class SpriteCache {
public:
    explicit SpriteCache(PictureAtlas& atlas);

    /// Has a worker thread rasterise the sprite, so that `Get` need not wait for it later.
    void Prepare(const Sprite& sprite, float pixelsPerUnit, bool silhouette);

    /// Moves the next prepared sprite into the atlas, if the worker is done with it. For calling once a frame.
    void UploadNext();

    /// A sprite that cannot be read is logged once, and is an empty picture.
    const Picture& Get(const Sprite& sprite, float pixelsPerUnit, bool silhouette);

    /// A white disc of about that radius.
    const Picture& GetDisc(float radiusInPixels);

    void Clear();

private:
    struct Key {
        const Sprite* sprite = nullptr;
        int step = 0;
        bool silhouette = false;

        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        std::shared_future<Bitmap> bitmap;  // deferred: the first thread to wait for it does the work
        std::optional<Picture> picture;
    };

    static Key KeyOf(const Sprite& sprite, float pixelsPerUnit, bool silhouette);
    static std::shared_future<Bitmap> Order(const Key& key);
    const Picture& Upload(const Key& key);
    void Work(std::stop_token stop);

    PictureAtlas& _atlas;
    std::map<Key, Entry> _entries;
    std::deque<Key> _prepared;  // in the order the worker takes them
    std::map<int, Picture> _discs;

    std::mutex _mutex;
    std::condition_variable_any _wakeUp;
    std::deque<std::shared_future<Bitmap>> _backlog;
    std::jthread _worker;
};

}  // namespace vantor
