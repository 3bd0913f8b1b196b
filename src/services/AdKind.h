#pragma once

namespace vantor {

/// The formats that the ad SDKs serve. The first three take the whole screen; the others are views over the game.
enum class AdKind { Interstitial, Rewarded, AppOpen, Banner, MRec };

/// Where a view sits on the screen, row by row.
enum class AdAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

enum class AdSize {
    Standard,         // 320 x 50
    Adaptive,         // as wide as the screen
    MediumRectangle,  // 300 x 250
};

}  // namespace vantor
