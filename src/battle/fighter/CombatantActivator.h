#pragma once

#include "engine/core/Component.h"

namespace vantor {

class EnemyAI;
class LineFollower;

/// The switch that lets a fighter fight, or holds it still while it stays on show.
class CombatantActivator final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Switches the follower and the AI; for a fighter without AI, the drawing input instead.
    void SetActive(bool active);

    bool IsEnemy = false;

private:
    Handle<LineFollower> _lineFollower;
    Handle<EnemyAI> _enemyAI;
};

}  // namespace vantor
