/*
 * Reduces the composite types to simpler transfers, so that reader and writer need not know them:
 * vectors become runs of floats, rotations become angles in degrees and layer masks become lists
 * of names.
 */
#include "engine/assets/Fields.h"

#include <fmt/core.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace vantor {

void Fields::RejectRange(std::string_view name, double min, double max) {
    Reject(name, fmt::format("must be from {:g} to {:g}", min, max));
}

void Fields::Transfer(Vec2& value) {
    Numbers({glm::value_ptr(value), 2});
}

void Fields::Transfer(Vec3& value) {
    Numbers({glm::value_ptr(value), 3});
}

void Fields::Transfer(Vec4& value) {
    Numbers({glm::value_ptr(value), 4});
}

void Fields::Transfer(Quat& value) {
    Vec3 radians{0};
    if (!IsLoading()) glm::extractEulerAngleYXZ(glm::mat4_cast(value), radians.y, radians.x, radians.z);
    Vec3 degrees = glm::degrees(radians);
    Transfer(degrees);
    // Not assigned while writing, so the trip through angles cannot alter the rotation.
    if (IsLoading()) value = FromEuler(degrees);
}

void Fields::Transfer(LayerMask& value) {
    std::vector<Layer> layers;
    for (std::size_t i = 0; i < NamesOf<Layer>().size(); ++i) {
        if (value.Contains(static_cast<Layer>(i))) layers.push_back(static_cast<Layer>(i));
    }
    Transfer(layers);
    // Rebuilt from nothing, so an empty list in the file clears the default layers. While writing,
    // the list comes back unchanged and gives the same layers.
    value = {};
    for (Layer layer : layers) value.Add(layer);
}

}  // namespace vantor
