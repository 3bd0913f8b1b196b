#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

namespace vantor {

class EnemyFacer;

/// Points the player's `EnemyFacer` at the nearest live enemy; of two equally near, at the one added first.
/// The newest player is the instance.
class PlayerFacer final : public Component, public Singleton<PlayerFacer> {
public:
    /// Ignores an empty handle and an enemy already listed. Destroyed enemies drop out by themselves.
    void AddEnemy(Handle<SceneObject> enemy);
    void RemoveEnemy(Handle<SceneObject> enemy);
    void ClearEnemies();

    /// In the order they were added. One that was destroyed this frame reads as empty.
    std::span<const Handle<SceneObject>> LiveEnemies() const { return _liveEnemies; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<SceneObject> FindNearest();
    void SetTarget(Handle<SceneObject> target);

    Handle<EnemyFacer> _enemyFacer;
    std::vector<Handle<SceneObject>> _liveEnemies;
    Handle<SceneObject> _currentTarget;
};

}  // namespace vantor
