/*
 * Names the places and sizes of banners and MRecs, and maps both kinds of position to the AdAnchor
 * that the ad services use. The MRec mapping reuses the banner one through a cast, so the shared
 * enumerators must keep equal numbers.
 */
#pragma once

#include "services/AdKind.h"

namespace vantor {

enum class BannerPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center };

/// Those of a banner, under the same numbers, and two more.
enum class MRecPosition { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight, Center, CenterLeft, CenterRight };

enum class BannerSize { Adaptive, Simple_320x50 };

constexpr AdAnchor ToAnchor(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top: return AdAnchor::TopCenter;
        case BannerPosition::TopLeft: return AdAnchor::TopLeft;
        case BannerPosition::TopRight: return AdAnchor::TopRight;
        case BannerPosition::BottomLeft: return AdAnchor::BottomLeft;
        case BannerPosition::BottomRight: return AdAnchor::BottomRight;
        case BannerPosition::Center: return AdAnchor::Centered;
        // Bottom arrives here, as does a number outside the enum.
        default: return AdAnchor::BottomCenter;
    }
}

constexpr AdAnchor ToAnchor(MRecPosition position) {
    // CenterLeft is 7 and CenterRight 8, which no BannerPosition has; cast, they would end up at
    // BottomCenter. Bottom is 3 in both enums, so it can be cast.
    if (position == MRecPosition::CenterLeft) return AdAnchor::CenterLeft;
    if (position == MRecPosition::CenterRight) return AdAnchor::CenterRight;
    return ToAnchor(static_cast<BannerPosition>(position));
}

}  // namespace vantor
