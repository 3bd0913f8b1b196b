#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace vantor {

class Fields;

/// Where a shape stands in its parent's space, and how it is multiplied there. The multipliers combine, in the order
/// of their declaration: a scatter of 1 within a grid jitters each cell.
struct Placement {
    struct Pose : Transform {
        void Describe(Fields& fields);
    };

    /// Copies at seeded random places about the shape's position, each turned and scaled about its own.
    struct Scatter {
        void Describe(Fields& fields);

        int count = 1;
        Vec3 area{0};   // the size of the box that they fall in
        Vec2 clear{0};  // the width and depth of a patch in its middle that stays free
        Vec3 turn{0};   // the most degrees either way
        Vec2 scale{1};  // least and greatest
        int seed = 0;
    };

    /// A lattice centred on the shape's position.
    struct Grid {
        void Describe(Fields& fields);

        Vec3 count{1};
        Vec3 step{1};
    };

    /// Each copy is the last one scaled and turned about the parent's origin, then moved.
    struct Repeat {
        void Describe(Fields& fields);

        int count = 1;
        Vec3 step{0};
        Quat turn = NO_ROTATION;
        float scale = 1;
    };

    struct Copy {
        Mat4 matrix;
        bool mirrored;
    };

    void Describe(Fields& fields);

    double CopyCount() const;
    std::vector<Copy> Copies(std::uint64_t seed) const;

    Pose pose;
    Scatter scatter;
    Grid grid;
    Repeat repeat;
    std::vector<Pose> copies;  // placed by hand, as if each were a parent
    bool mirror = false;       // adds the image across x = 0, in which "Left" and "Right" bones change places

private:
    Transform Scattered(std::uint64_t seed) const;
};

}  // namespace vantor
