#pragma once

#include <span>

namespace vantor {

class Fields;

/// A stretch of the multiplier wheel, in degrees, with both its ends.
struct MultiplierZone {
    void Describe(Fields& fields);

    int Multiplier = 2;
    float MinAngle = -60;
    float MaxAngle = -36;
};

/// The multiplier of the first zone that holds the angle; 1 when none does.
int MultiplierAt(std::span<const MultiplierZone> zones, float angle);

}  // namespace vantor
