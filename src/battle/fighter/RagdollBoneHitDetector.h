#pragma once

#include "engine/core/Component.h"

namespace vantor {

class Collider;
class RagdollBone;

/// Decides who hits whom when its bone enters another fighter's: the higher effective priority, then the earlier hit
/// window. Windows opened at the same moment trade hits. Each window lands at most once.
class RagdollBoneHitDetector final : public Component {
private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other);

    Handle<RagdollBone> _bone;
};

}  // namespace vantor
