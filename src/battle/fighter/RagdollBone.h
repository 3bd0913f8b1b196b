#pragma once

#include "battle/fighter/ICombatant.h"
#include "engine/core/Component.h"

namespace vantor {

/// Marks a bone that hits, is hit and falls with the ragdoll.
class RagdollBone final : public Component {
public:
    Handle<ICombatant> Owner;  // set by the fighter's `CombatController`
};

}  // namespace vantor
