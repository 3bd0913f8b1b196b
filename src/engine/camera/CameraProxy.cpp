/*
 * Picks the point at which the camera takes an object to be: the object's own position, or that of
 * its body plus an offset once the body hangs elsewhere.
 */
#include "engine/camera/CameraProxy.h"

#include "engine/assets/Fields.h"

namespace vantor {

void CameraProxy::Describe(Fields& fields) {
    fields("body", _body)("offset", _offset);
}

Vec3 CameraProxy::PositionOf(const SceneObject& object) {
    const auto* proxy = object.Get<CameraProxy>();
    if (!proxy || !proxy->_body) return object.Position();
    // Climbs from the body to the root; meeting `object` on the way, or at once, means the body is
    // still attached.
    for (const SceneObject* above = proxy->_body.Get(); above; above = above->Parent()) {
        if (above == &object) return object.Position();
    }
    return proxy->_body->Position() + proxy->_offset;
}

}  // namespace vantor
