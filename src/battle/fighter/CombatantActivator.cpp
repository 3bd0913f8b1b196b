/*
 * Turns a fighter's path follower and its AI on or off together. Both are looked up on the same
 * object at the first call that finds them unset, and kept for later calls.
 */
#include "battle/fighter/CombatantActivator.h"

#include "battle/enemy/EnemyAI.h"
#include "battle/line/DrawManager.h"
#include "battle/line/LineFollower.h"
#include "engine/assets/Fields.h"

namespace vantor {

void CombatantActivator::Describe(Fields& fields) {
    fields("_lineFollower", _lineFollower)("_enemyAI", _enemyAI)("IsEnemy", IsEnemy);
}

void CombatantActivator::SetActive(bool active) {
    if (!_lineFollower) _lineFollower = Sibling<LineFollower>();
    if (!_enemyAI) _enemyAI = Sibling<EnemyAI>();

    if (_lineFollower) _lineFollower->SetEnabled(active);
    // Without an EnemyAI the fighter is taken to be steered by drawing, so the shared DrawManager
    // is switched instead.
    if (_enemyAI) {
        _enemyAI->SetEnabled(active);
    } else if (const auto drawing = DrawManager::Instance()) {
        drawing->SetEnabled(active);
    }
}

}  // namespace vantor
