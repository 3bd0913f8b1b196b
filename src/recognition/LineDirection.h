#pragma once

namespace vantor {

/// Where a stroke leads. `Forward` is towards the side that the fighter faces.
enum class LineDirection { None, Forward, Backward, Up, Down };

}  // namespace vantor
