#pragma once

#include "battle/fighter/ICombatant.h"
#include "engine/core/Component.h"

namespace vantor {

/// Marks a fighter's root object, so that a bone can find it by looking upwards.
class CombatantBody final : public Component {
public:
    /// Empty, and reported as an error, on an object without a `CombatController`.
    Handle<ICombatant> Combatant() const { return _combatant; }

private:
    void OnCreate() override;

    Handle<ICombatant> _combatant;
};

}  // namespace vantor
