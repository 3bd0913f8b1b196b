#pragma once

namespace vantor {

/// How a motion spends its time. `Back` and `Elastic` curves overshoot.
enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, InBack, OutBack, OutElastic, OutBounce };

/// The share of the way covered at the share `t` of the time, which is clamped to 0..1. Exact at both ends.
float Eased(Ease ease, float t);

}  // namespace vantor
