/*
 * Looks up the CombatController beside it once, on creation, and keeps it as the fighter's
 * ICombatant.
 */
#include "battle/fighter/CombatantBody.h"

#include "battle/fighter/CombatController.h"
#include "engine/core/Log.h"

namespace vantor {

void CombatantBody::OnCreate() {
    _combatant = Sibling<CombatController>();
    if (!_combatant) Log::Error("[CombatantBody] No CombatController found on {}!", Object().Name());
}

}  // namespace vantor
