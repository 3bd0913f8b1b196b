#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace vantor {

/// A picture for the interface: an SVG file, which is sharp at any size, or a PNG file.
///
/// An SVG gives its natural size as `width` and `height`. With `data-border="left top right bottom"` beside them it is
/// sliced: stretching it leaves those borders as they are. With `data-soft="1"` it has no edges to keep sharp, and is
/// always rasterised at its natural size. The questions throw `AssetError` for a broken file.
class Sprite final : public FileAsset {
public:
    /// In canvas units.
    Vec2 Size() const { return Header().size; }
    Vec4 Border() const { return Header().border; }
    bool IsSliced() const { return Border() != Vec4(0); }
    bool IsVector() const { return Header().isVector; }
    bool IsSoft() const { return Header().isSoft; }

private:
    struct Facts {
        Vec2 size{0};
        Vec4 border{0};
        bool isVector = false;
        bool isSoft = false;
    };

    const Facts& Header() const;

    mutable std::optional<Facts> _header;
};

}  // namespace vantor
