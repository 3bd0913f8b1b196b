/*
 * Describes wheel zones and looks up the multiplier for an angle.
 */
#include "progression/MultiplierZone.h"

#include "engine/assets/Fields.h"

namespace vantor {

void MultiplierZone::Describe(Fields& fields) {
    fields("Multiplier", Multiplier)("MinAngle", MinAngle)("MaxAngle", MaxAngle);
}

int MultiplierAt(std::span<const MultiplierZone> zones, float angle) {
    for (const MultiplierZone& zone : zones) {
        // Where zones -60 to -36 and -36 to -12 meet, -36 belongs to whichever is listed first.
        if (zone.MinAngle <= angle && angle <= zone.MaxAngle) return zone.Multiplier;
    }
    return 1;
}

}  // namespace vantor
