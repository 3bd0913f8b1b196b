#pragma once

#include "engine/core/Color.h"

class btConvexShape;
class btTransform;

namespace vantor {

class Gizmos;

/// Draws a Bullet shape's wireframe into the debug view.
void OutlineShape(Gizmos& gizmos, const btConvexShape& shape, const btTransform& pose, Color color);

}  // namespace vantor
