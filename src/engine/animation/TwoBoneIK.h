#pragma once

#include "engine/core/Math.h"

namespace vantor {

/// An arm or a leg to be solved: two bones that hang down their own -y, joined by a hinge about their x.
struct TwoBoneChain {
    Vec3 root{0};  // the shoulder or the hip
    float upperLength = 0;
    float lowerLength = 0;
    bool jointLeads = false;  // a hanging leg bends with its knee to the front, an arm with its elbow to the back
    Quat body = NO_ROTATION;  // the hinge lies as near to the body's x as the target allows
    float swivel = 0;         // degrees from there, about the line to the target; positive moves the joint to +x
};

/// The rotations of the two bones, in the space that the chain was given in.
struct TwoBoneSolution {
    Quat upper;
    Quat lower;
    Vec3 end;  // the target, if it could be reached
};

/// Bends the chain so that it ends at `target`, or as near to it as it can. The hinge never bends the wrong way.
TwoBoneSolution SolveTwoBoneIK(const TwoBoneChain& chain, Vec3 target);

}  // namespace vantor
